/*
 * Remembers between visits where the dolls and the camera were. Doll records live in one file, and
 * each change reads the whole list, edits it and writes it back. The loader replays that list into
 * the room and drops a doll's record when she returns to the panel. The camera's x is stored
 * apart, in the preferences: saved on disable and restored on start.
 */
#include "game/salon/hub/saved_positions.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/prefs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/camera/camera_controller.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/panel/character_loader.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/storage/data_saver.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::BeautySalonRework::CharacterLoader);
ENGINE_COMPONENT(CameraPositionSaver);

void BeautySalonCharacterPosition::Describe(Fields& fields) {
    fields.Optional("_uniqID", _uniqID);
    fields.Optional("_x", _x);
    fields.Optional("_y", _y);
    fields.Optional("_z", _z);
    fields.Optional("_animation", _animation);
}

namespace SalonPositions {
namespace {

using Saver = DataSaver<BeautySalonCharacterPosition>;
constexpr const char* kFileName = "BeautySalonCharacterPosition";

void Erase(Saver::List& list, int uniqID) {
    std::erase_if(list, [uniqID](const auto& record) { return record.UniqID() == uniqID; });
}

}  // namespace

std::vector<BeautySalonCharacterPosition> Read() {
    // A missing file reads as an empty list. Remove has to tell the two apart, so it reads the
    // file itself.
    return Saver().ReadFile(kFileName).value_or(Saver::List());
}

void Put(const BeautySalonCharacterPosition& record) {
    auto list = Read();
    // Erasing before adding keeps one record per doll. Her new one goes last: with dolls 3 and 5
    // stored, putting 3 leaves 5, 3.
    Erase(list, record.UniqID());
    list.push_back(record);
    Saver().WriteFile(std::move(list), kFileName);
}

bool Remove(int uniqID) {
    auto list = Saver().ReadFile(kFileName);
    if (!list) return false;
    Erase(*list, uniqID);
    Saver().WriteFile(std::move(*list), kFileName);
    // True says that there was a file, not that the doll had a record in it.
    return true;
}

}  // namespace SalonPositions

namespace Zelvaro::BeautySalonRework {

void CharacterLoader::Describe(Fields& fields) {
    fields.Optional("_characterLoader", _characterLoader);
    fields.Inject(this, &CharacterLoader::Construct);
}

void CharacterLoader::OnEnable() {
    // The event is static and outlives this component, so OnDisable must remove the very same
    // pair.
    Dressing::CharacterLoader::OnMoveCharacterToPanel +=
        {this, &CharacterLoader::CharacterLoader_OnMoveCharacterToPanel};
}

void CharacterLoader::OnDisable() {
    Dressing::CharacterLoader::OnMoveCharacterToPanel -=
        {this, &CharacterLoader::CharacterLoader_OnMoveCharacterToPanel};
}

void CharacterLoader::CharacterLoader_OnMoveCharacterToPanel(Ref<RandomCharacter> doll) {
    Log::Info("CharacterLoader_OnMoveCharacterToPanel");
    // Once the file exists, the provider is told to drop the doll even if she had no record.
    if (SalonPositions::Remove(doll->UniqID())) Dolls()->RemoveCharacter(doll->UniqID());
}

void CharacterLoader::_characterLoader_OnLoadCharacters() {
    Log::Info("_characterLoader_OnLoadCharacters");
    for (const auto& record : SalonPositions::Read()) {
        const auto doll = _characterLoader->MoveCharacterToWorldInstantly(record.UniqID());
        // A record whose doll cannot be fetched is skipped but stays in the file.
        if (!doll) continue;
        Dolls()->AddCharacter(doll);
        // An empty or unknown pose name leaves her pose as it is.
        if (const auto pose = ParseEnum<AnimatorParameters>(record.Animation()))
            doll->CharacterAnimatorController()->SetParameter(*pose);
        doll->Owner()->SetPosition({record.X(), record.Y(), record.Z()});
        doll->Owner()->SetParent(nullptr);
        doll->Owner()->SetActive(true);
        // Comes last because a handler such as SittingItem's compares her final position with its
        // seats and parents her to one; clearing her parent afterwards would undo that.
        OnLoadComplete(doll);
    }
}

Ref<ICharacterProvider> CharacterLoader::Dolls() {
    // Falls back on the service container when nothing has been injected by the time it is needed.
    if (!_characterProvider) _characterProvider = GetService<ICharacterProvider>();
    return _characterProvider;
}

}  // namespace Zelvaro::BeautySalonRework

void CameraPositionSaver::Describe(Fields& fields) {
    fields.Required("cameraController", cameraController);
    fields.Optional("_receptionPosition", _receptionPosition);
    fields.Optional("_receptionLeft", _receptionLeft);
    fields.Optional("_cameraSavedPosition", _cameraSavedPosition);
}

void CameraPositionSaver::Start() {
    _mainCamera = Camera::Main();
    // Until the tutorial is complete the camera is left alone. After that, a first visit with
    // nothing saved opens at the reception.
    if (TutorialKeys::IsComplete()) MoveCamera(Prefs::GetFloat(_cameraSavedPosition, ReceptionPosition()));
}

float CameraPositionSaver::ReceptionPosition() const {
    const Ref<Camera> camera = Camera::Main();
    if (!_receptionLeft || !camera || camera->Aspect() >= kWidescreen) return _receptionPosition;
    // Left mark plus half the width is the centre that puts the view's edge on the mark. With the
    // mark at -10 and the reception at 0, a view 12 wide gives min(0, -4) = -4, while one 24 wide
    // gives min(0, 2) = 0, so the camera only ever shifts left.
    return std::min(_receptionPosition, *_receptionLeft + camera->WorldRect().width * 0.5f);
}

void CameraPositionSaver::OnDisable() {
    // The camera is the one found in Start; without it nothing is written and the earlier value
    // stands.
    if (_mainCamera) Prefs::SetFloat(_cameraSavedPosition, _mainCamera->Owner()->Position().x);
}

void CameraPositionSaver::MoveCamera(float x) {
    const auto camera = cameraController->Owner();
    camera->SetPositionXY({x, camera->Position().y});
    // The controller holds a target of its own, which has to move too or it would still point at
    // the old place.
    cameraController->SetTargetPos(camera->Position());
}
