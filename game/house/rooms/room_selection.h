#pragma once

// Picking a room on the cut-away of a house: the room tells its floor, and the floor tells the house.

#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/flow/scenes/scenes.h"
#include "game/interaction/touch/interection.h"

class SceneSwitcher;
class Wall;

/// The number and the wall of one room.
class RoomController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    int IndexRoom() const { return _indexRoom; }
    engine::Ref<::Wall> Wall() const { return _wall; }

private:
    int _indexRoom = 0;
    engine::Ref<::Wall> _wall;
};

/// A room that can be pressed once.
class ButtonRoomSelect : public Interection, public engine::IPointerDown {
public:
    engine::Event<engine::Ref<ButtonRoomSelect>, int> OnRoomSelect;

    void Describe(engine::Fields& fields) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    /// For a UI button: reports however often it has been pressed.
    void Click();

private:
    int _indexRoom = 0;
};

/// A row of rooms, and the scene that they lead to.
class FloorChanger : public engine::Component {
public:
    engine::Event<int, Scenes> OnRoomSelect;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectRoom(engine::Ref<ButtonRoomSelect> button, int index);

    Scenes _targetScene = Scenes::None;
    std::vector<engine::Ref<ButtonRoomSelect>> _buttonsRoomSelect;
};

/// Remembers the room that was picked and goes to its floor.
class ControllerFloorRoomSelect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectRoom(int index, Scenes scene);

    std::vector<engine::Ref<FloorChanger>> _buttonsRoomSelect;
    engine::Ref<SceneSwitcher> _sceneSwitcher;
};
