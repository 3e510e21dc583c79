/*
 * Each scene's saved record holds a list of doll ids with their positions. Letting a doll go or
 * landing her adds or overwrites her entry, entering the panel erases it, and each change is
 * followed by a write of the interior progress. A doll being settled starts to fall from where she
 * stands, and one frame later the seats are asked in turn whether she belongs to them. The plate
 * reads the length of the same list once, when its services are injected.
 */
#include "game/house/dolls/doll_placement.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/scenes/scene_loader.h"
#include "game/house/furniture/seats.h"
#include "game/interaction/dolls/house/character_drag.h"
#include "game/interaction/dolls/house/character_state_machine.h"
#include "game/interaction/dolls/house/falling_character_on_floor.h"
#include "game/interaction/dolls/random_character.h"
#include "services/remote/remote_config.h"

using namespace engine;

ENGINE_COMPONENT(CharacterPositionSaver);
ENGINE_COMPONENT(CharacterInitialAction);
ENGINE_COMPONENT(SceneCharacterCounter);

void CharacterPositionSaver::Describe(Fields& fields) {
    fields.Required("_character", _character);
    fields.Required("_characterDrag", _characterDrag);
    fields.Required("_fallingController", _fallingController);
    fields.Inject(this, &CharacterPositionSaver::Construct);
}

void CharacterPositionSaver::Construct(Ref<IPersistentProgressService> progressService,
                                       Ref<ISaveLoadService> saveLoadService) {
    _persistentProgressService = progressService;
    _saveLoadService = saveLoadService;
    // The scene is fixed at injection, and its enum name is the key under which the record is
    // looked up.
    _scene = WEQ::SceneLoader::GetCurrentScene();
}

void CharacterPositionSaver::OnEnable() {
    // The switch decides only whether to subscribe. Unsubscribing does not ask it, so a value that
    // changes in between leaves no handler behind.
    if (!FBRemoteConfig::IsOn(ConfigKey::AB_Save_pos)) return;
    _fallingController->OnMoveComplete += {this, &CharacterPositionSaver::Save};
    _characterDrag->OnClickUpCharacterDrag += {this, &CharacterPositionSaver::Save};
    _characterDrag->EnterInPanel += {this, &CharacterPositionSaver::EnterInPanel};
}

void CharacterPositionSaver::OnDisable() {
    _fallingController->OnMoveComplete -= {this, &CharacterPositionSaver::Save};
    _characterDrag->OnClickUpCharacterDrag -= {this, &CharacterPositionSaver::Save};
    _characterDrag->EnterInPanel -= {this, &CharacterPositionSaver::EnterInPanel};
}

void CharacterPositionSaver::Save() {
    SaveAt(Owner()->Position());
}

void CharacterPositionSaver::SaveAt(Vec3 position) {
    InteriorSceneSaved* record = SceneRecord();
    // The switch is asked again because this can be called directly, without the subscriptions
    // above.
    if (!record || !FBRemoteConfig::IsOn(ConfigKey::AB_Save_pos)) return;
    const CharacterData placement{_character->UniqID(), DataExtensions::AsVectorData(position)};
    // A doll has one entry at most, which the plate's count relies on. If she is saved at x 1 and
    // later let go at x 4, the second save replaces the first and the list keeps its length.
    const auto found = std::ranges::find(record->CharacterData, placement.UniqueId, &CharacterData::UniqueId);
    if (found == record->CharacterData.end()) {
        record->CharacterData.push_back(placement);
    } else {
        *found = placement;
    }
    SaveProgressFile();
}

void CharacterPositionSaver::EnterInPanel(Ref<RandomCharacter> character) {
    InteriorSceneSaved* record = SceneRecord();
    // The event brings a character along, and only this saver's own doll may lose her entry.
    if (!record || character->UniqID() != _character->UniqID()) return;
    const auto found = std::ranges::find(record->CharacterData, character->UniqID(), &CharacterData::UniqueId);
    if (found != record->CharacterData.end()) record->CharacterData.erase(found);
    SaveProgressFile();
}

InteriorSceneSaved* CharacterPositionSaver::SceneRecord() const {
    // Null also stands for a progress service that has not been injected, so a caller that has a
    // record may go on to save without testing the service.
    return _persistentProgressService ? _persistentProgressService->Progress().Interior.Find(EnumName(_scene))
                                      : nullptr;
}

void CharacterPositionSaver::SaveProgressFile() {
    _saveLoadService->SaveProgress(_persistentProgressService->Progress().Interior);
}

void CharacterInitialAction::Describe(Fields& fields) {
    fields.Optional("_fallingController", _fallingController);
}

void CharacterInitialAction::PerformInitialPlacement() {
    // Without a falling controller she stays exactly where she was put, and no seat is tried.
    if (!_fallingController) return;
    _fallingController->Interact(true);
    _fallingController->OnStopMovingAction();
    // Her position is copied now, because the fall may have moved her by the next frame, and the
    // seats must be asked about the place where she was left.
    StartRoutine(ReturnToSeat(Owner()->Position()));
}

Routine CharacterInitialAction::ReturnToSeat(Vec2 position) {
    // By then all the furniture is in, and she has started.
    co_await NextFrame();
    for (const auto& seat : FindAll<BaseCharacterPace>()) {
        // The first seat to accept her ends both the search and the fall. If they all refuse, she
        // simply goes on falling.
        if (!seat->TakeBack(GetComponent<CharacterStateMachine>(), position)) continue;
        _fallingController->EndFall();
        break;
    }
}

void SceneCharacterCounter::Describe(Fields& fields) {
    fields.Required("_scene", _scene);
    fields.Required("_counterPlate", _counterPlate);
    fields.Required("_counterText", _counterText);
    fields.Inject(this, &SceneCharacterCounter::Construct);
}

void SceneCharacterCounter::Construct(Ref<IPersistentProgressService> progressService) {
    if (!FBRemoteConfig::IsOn(ConfigKey::AB_Save_pos)) return;
    const InteriorSceneSaved* record = progressService->Progress().Interior.Find(EnumName(_scene));
    // With no record or an empty list the plate is not touched, so it stays as the scene has it
    // and never shows a zero.
    if (!record || record->CharacterData.empty()) return;
    _counterPlate->SetActive(true);
    _counterText->SetText(std::to_string(record->CharacterData.size()));
}
