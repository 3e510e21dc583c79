#pragma once

// Dolls stay where the child left them, floor by floor, while the remote switch for it is on.

#include <string>

#include "engine/scene/component.h"
#include "game/flow/scenes/scenes.h"

namespace engine {
class Text;
}
namespace Game::Character::StateMachine {
class CharacterDrag;
}
class FallingCharacterOnFloor;
class IPersistentProgressService;
class ISaveLoadService;
class RandomCharacter;
struct InteriorSceneSaved;

/// Writes its doll's place to disk each time she is let go or lands, and forgets it when she goes back on her card.
class CharacterPositionSaver : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Save();
    /// For a doll on her way onto a seat.
    void SaveAt(engine::Vec3 position);
    void EnterInPanel(engine::Ref<RandomCharacter> character);

private:
    void Construct(engine::Ref<IPersistentProgressService> progressService,
                   engine::Ref<ISaveLoadService> saveLoadService);
    /// Looked up each time, because records move when others are added. Null in a scene that has none.
    InteriorSceneSaved* SceneRecord() const;
    void SaveProgressFile();

    engine::Ref<RandomCharacter> _character;
    engine::Ref<Game::Character::StateMachine::CharacterDrag> _characterDrag;
    engine::Ref<FallingCharacterOnFloor> _fallingController;
    engine::Ref<IPersistentProgressService> _persistentProgressService;
    engine::Ref<ISaveLoadService> _saveLoadService;
    Scenes _scene = Scenes::None;
};

/// Settles a doll who has been put back from the save on to the floor below her.
class CharacterInitialAction : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void PerformInitialPlacement();

private:
    /// One who was left on a seat or in bed takes her place again instead.
    engine::Routine ReturnToSeat(engine::Vec2 position);

    engine::Ref<FallingCharacterOnFloor> _fallingController;
};

/// A plate on a floor's button that shows how many dolls are there, if any.
class SceneCharacterCounter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Construct(engine::Ref<IPersistentProgressService> progressService);

    Scenes _scene = Scenes::None;
    engine::Ref<engine::SceneObject> _counterPlate;
    engine::Ref<engine::Text> _counterText;
};
