#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/flow/progress/saved_progress.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

/// A room's wallpaper.
class Wall : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetWall(int wallIndex, std::shared_ptr<engine::Sprite> sprite);

    int WallIndex = 0;

private:
    engine::Ref<engine::SpriteRenderer> _backWall;
    std::vector<engine::Ref<engine::SpriteRenderer>> _sideWalls;
};

/// A room's floor: one picture, tinted.
class Floor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void SetFloor(engine::Color color, int index);

    engine::Color FloorColor;
    int FloorIndex = 0;

private:
    engine::Ref<engine::SpriteRenderer> _floorSprite;
};

/// A room of the player's house, which remembers the wallpaper and floor that the child chose.
class Room : public engine::Component, public ISavedProgress {
public:
    void Describe(engine::Fields& fields) override;

    int RoomIndex() const { return _roomIndex; }
    engine::Ref<Wall> GetWall() const { return _wall; }
    engine::Ref<Floor> GetFloor() const { return _floor; }

    /// Only updates a record: which rooms a floor has is settled by the default interior.
    void UpdateProgress(Progress& progress) override;
    void LoadProgress(Progress&) override {}

private:
    int _roomIndex = 0;
    engine::Ref<Wall> _wall;
    engine::Ref<Floor> _floor;
};

/// The rooms of the current scene.
class IInteriorRoomProvider : public IService, public IDispose {
public:
    virtual void AddRoom(engine::Ref<Room> room) = 0;
    virtual engine::Ref<Room> GetRoomByIndex(int roomIndex) const = 0;
    virtual const std::vector<engine::Ref<Room>>& GetRooms() const = 0;
};

class InteriorRoomProvider : public IInteriorRoomProvider {
public:
    void AddRoom(engine::Ref<Room> room) override { _roms.push_back(room); }
    engine::Ref<Room> GetRoomByIndex(int roomIndex) const override;
    const std::vector<engine::Ref<Room>>& GetRooms() const override { return _roms; }
    void Dispose() override { _roms.clear(); }

private:
    std::vector<engine::Ref<Room>> _roms;
};
