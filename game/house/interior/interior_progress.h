#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "game/flow/progress/vector3_data.h"

/// The kinds of furniture. Saves hold these numbers.
ENGINE_ENUM(TypeInteriorItem, None, ArmChair, Bed, BedsideTable, Closet, DoubleBeed, Fridge, KitchenCabinet, Stove,
            KitchenWallCabinet, KitchenWallShelve, Bath, Mirror, ShowerCabin, ShowerCurtain, Toilet, WashStand, Rug,
            RackHanger, WallShelf, KitchenTable, Chair, Sofa, Fireplace, Table, Window, WallClock, BigFlower, Painting,
            Lamp, Decor = 99, Wall = 100, Floor = 101, Other = 200);

/// One placed piece of furniture. `Type` and `Index` name its catalogue row.
struct InteriorItemSavedData {
    std::string UniqueId;
    Vector3Data Position;
    TypeInteriorItem Type = TypeInteriorItem::None;
    int Index = 0;

    void Describe(engine::Fields& fields);
};

/// The floor and wallpaper of one room, by their catalogue indices.
struct RoomData {
    int IndexRoom = 0;
    int FloorIndex = 0;
    int WallIndex = 0;

    void Describe(engine::Fields& fields);
};

/// Where a doll was left.
struct CharacterData {
    int UniqueId = 0;
    Vector3Data Position;

    void Describe(engine::Fields& fields);
};

/// One floor of a house as the child left it.
struct InteriorSceneSaved {
    /// Only a damaged save holds more: a furnished floor has a few dozen pieces, and this is a few hundred floors'
    /// worth. A floor sets out its first so many records and leaves the rest in the save.
    static constexpr std::size_t kMostPieces = 10'000;

    InteriorSceneSaved() = default;
    explicit InteriorSceneSaved(std::string sceneName) : SceneName(std::move(sceneName)) {}

    std::string SceneName;
    std::vector<InteriorItemSavedData> DataItems;
    std::vector<::RoomData> RoomData;
    std::vector<::CharacterData> CharacterData;
    Vector3Data CameraPosition;

    void Describe(engine::Fields& fields);
    void AddElement(InteriorItemSavedData item) { DataItems.push_back(std::move(item)); }
    void Clear() { DataItems.clear(); }
    /// Null when that doll is not on this floor.
    const ::CharacterData* FindCharacter(int uniqueId) const;
};

/// The saved houses. What the finders return is only good until a record is added.
struct InteriorProgress {
    std::vector<::InteriorSceneSaved> InteriorSceneSaved;

    void Describe(engine::Fields& fields);
    ::InteriorSceneSaved* Find(std::string_view sceneName);
    ::InteriorSceneSaved& FindOrAdd(std::string_view sceneName);
    /// The house as a new game furnishes it.
    static InteriorProgress NewGame();
    /// The record that holds the current scene's furniture, rooms and camera; null outside the player's house.
    ::InteriorSceneSaved* FindFurnishedScene();
};

/// A list of room looks on its own.
struct WallsData {
    std::vector<RoomData> Rooms;

    void Describe(engine::Fields& fields);
};
