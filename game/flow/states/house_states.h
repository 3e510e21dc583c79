#pragma once

#include <set>

#include "game/flow/scenes/scenes.h"
#include "game/flow/states/doll_placing_state.h"

class IContentProgressService;
class IInteriorItemFactory;
class IInteriorRoomProvider;

/// Rebuilds a floor of the player's house from its saved interior: the furniture, and each room's wall and floor.
class LoadEnvironment : public IState {
public:
    explicit LoadEnvironment(DiContainer& container);

    void Enter() override { GenerateInterior(); }
    void Load() { GenerateInterior(); }

private:
    void GenerateInterior();

    engine::Ref<IPersistentProgressService> _progress;
    engine::Ref<IInteriorItemFactory> _itemFactory;
    engine::Ref<IContentProgressService> _contentProgress;
    engine::Ref<IInteriorRoomProvider> _rooms;
};

/// Brings the dolls into a floor of a house. When the remote settings say to remember them, each stands where she was
/// left, and one who is on another floor is not here at all; the others wait as cards.
class LoadHouseDollsState : public DollPlacingState {
public:
    using DollPlacingState::DollPlacingState;
    void Enter() override;

private:
    void InitializeCharacters(CharacterPanel& panel);
    void InitializeCharactersAB(CharacterPanel& panel);
    std::set<int> DollsOnOtherFloors(Scenes scene) const;
    engine::Ref<engine::SceneObject> CreateDoll(const CharacterContainer& saved);
};

class LoadTibloHouseState : public LoadHouseDollsState {
public:
    using LoadHouseDollsState::LoadHouseDollsState;
};

class LoadPlayerHouseState : public LoadHouseDollsState {
public:
    using LoadHouseDollsState::LoadHouseDollsState;
};
