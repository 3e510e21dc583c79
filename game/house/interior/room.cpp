/*
 * Puts the chosen wallpaper and floor on screen and copies the choice into the saved house.
 * SetWall and SetFloor change look and index together, so Room::UpdateProgress can save the
 * indices without looking at the sprites.
 */
#include "game/house/interior/room.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/progress/progress.h"

using namespace engine;

ENGINE_COMPONENT(Wall);
ENGINE_COMPONENT(Floor);
ENGINE_COMPONENT(Room);

void Wall::Describe(Fields& fields) {
    fields.Required("_backWall", _backWall);
    fields.Optional("_sideWalls", _sideWalls);
    fields.Optional("WallIndex", WallIndex);
}

void Wall::SetWall(int wallIndex, SpritePtr sprite) {
    WallIndex = wallIndex;
    _backWall->sprite = sprite;
    for (const auto& side : _sideWalls) side->sprite = sprite;
}

void Floor::Describe(Fields& fields) {
    fields.Optional("_floorSprite", _floorSprite);
    fields.Optional("FloorColor", FloorColor);
    fields.Optional("FloorIndex", FloorIndex);
}

void Floor::OnEnable() {
    // A floor with no assigned picture falls back on the renderer of its own object, which
    // SetFloor then tints.
    if (!_floorSprite) _floorSprite = GetComponent<SpriteRenderer>();
}

void Floor::SetFloor(Color color, int index) {
    FloorIndex = index;
    FloorColor = color;
    _floorSprite->color = color;
}

void Room::Describe(Fields& fields) {
    fields.Required("_roomIndex", _roomIndex);
    fields.Required("_wall", _wall);
    fields.Required("_floor", _floor);
}

void Room::UpdateProgress(Progress& progress) {
    InteriorSceneSaved* saved = progress.Interior.FindFurnishedScene();
    if (!saved) return;
    const auto look = std::ranges::find(saved->RoomData, _roomIndex, &RoomData::IndexRoom);
    // The values follow the order of RoomData's fields, floor before wall: room 2 with floor 5 and
    // wall 3 is stored as {2, 5, 3}.
    if (look != saved->RoomData.end()) *look = {_roomIndex, _floor->FloorIndex, _wall->WallIndex};
}

Ref<Room> InteriorRoomProvider::GetRoomByIndex(int roomIndex) const {
    for (const auto& room : _roms) {
        // Empty references are skipped, and the first room added wins if two share an index.
        if (room && room->RoomIndex() == roomIndex) return room;
    }
    return nullptr;
}
