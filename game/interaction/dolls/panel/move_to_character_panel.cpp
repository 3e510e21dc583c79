/*
 * Pans the camera from one active doll to the next and shows her place in the count. Initialize
 * has to run before the buttons can work, as it fetches the camera controller. A step picks an
 * index and Move starts the pan; _isMoving then turns further steps away until FinishMove clears
 * it.
 */
#include "game/interaction/dolls/panel/move_to_character_panel.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/contexts/providers.h"
#include "game/house/camera/camera_controller.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"

using namespace engine;
using Zelvaro::Map::CameraController;

ENGINE_COMPONENT(MoveToCharacterPanel);

namespace {

constexpr float kPanSeconds = 1.f;

/// Centred on a doll who stands by the end wall, the camera would look past it and then jump back.
float KeepViewInside(const CameraController& camera, float x) {
    // With walls at -10 and 10 and half a view of 4, a doll at 9 gives 6 and one at -9 gives -6.
    // The left limit is applied last, so it wins in a room narrower than the view.
    const float halfView = camera.GetComponent<Camera>()->WorldRect().Extents().x;
    return std::max(std::min(x, camera.rightBorder()->Position().x - halfView),
                    camera.leftBorder()->Position().x + halfView);
}

}  // namespace

void MoveToCharacterPanel::Describe(Fields& fields) {
    fields.Required("_leftButton", _leftButton);
    fields.Required("_rightButton", _rightButton);
    fields.Required("_characterCounter", _characterCounter);
    fields.Inject(this, &MoveToCharacterPanel::Construct);
}

void MoveToCharacterPanel::Construct(Ref<ICharacterProvider> characterProvider, Ref<ICameraProvider> cameraProvider) {
    _characterProvider = characterProvider;
    _cameraProvider = cameraProvider;
}

void MoveToCharacterPanel::OnEnable() {
    _leftButton->onClick += {this, &MoveToCharacterPanel::ShowPrevious};
    _rightButton->onClick += {this, &MoveToCharacterPanel::ShowNext};
    // The provider may not be there yet on the first enable; Initialize then does this instead.
    if (_characterProvider) FollowDollCount();
}

void MoveToCharacterPanel::OnDisable() {
    _leftButton->onClick -= {this, &MoveToCharacterPanel::ShowPrevious};
    _rightButton->onClick -= {this, &MoveToCharacterPanel::ShowNext};
    if (_characterProvider) _characterProvider->CharacterCountChanged -= {this, &MoveToCharacterPanel::Recount};
}

void MoveToCharacterPanel::Initialize() {
    _currentIndex = 0;
    FollowDollCount();
    _cameraController = _cameraProvider->GetCamera()->GetComponent<CameraController>();
    Move();
}

void MoveToCharacterPanel::FollowDollCount() {
    const Callback recount{this, &MoveToCharacterPanel::Recount};
    Event<>& countChanged = _characterProvider->CharacterCountChanged;
    // Both OnEnable and Initialize come through here, so the listener is added only if it is not
    // there yet.
    if (!countChanged.Contains(recount)) countChanged += recount;
    Recount();
}

void MoveToCharacterPanel::Recount() {
    _characterCount = _characterProvider->CountActiveCharacters(true);
    // Keeps the index valid when dolls leave: on the last of three, losing one moves it from 2 to
    // 1 and the text reads 2/2. With none left it stays 0 and the text reads 0/0.
    _currentIndex = std::clamp(_currentIndex, 0, std::max(_characterCount - 1, 0));
    _characterCounter->SetText(fmt::format("{}/{}", std::min(_currentIndex + 1, _characterCount), _characterCount));
}

void MoveToCharacterPanel::Step(int direction) {
    if (_isMoving) return;
    // Refreshes the count first, as the wrap below divides by it.
    Recount();
    if (_characterCount == 0) return;
    // Adding the count keeps the sum from going negative, which % would not wrap: from index 0 of
    // 3, a step of -1 gives 2.
    _currentIndex = (_currentIndex + direction + _characterCount) % _characterCount;
    Move();
}

void MoveToCharacterPanel::Move() {
    const Ref<RandomCharacter> doll = _characterProvider->GetActiveCharacter(_currentIndex);
    // With no doll at the index nothing is locked, so the camera stays free.
    if (_isMoving || !doll) return;

    _isMoving = true;
    // The player's control of the camera is suspended for the pan, and FinishMove gives it back.
    _cameraController->SetInteractiveFalse();
    _cameraController->SetDragItemStaus(CameraState::NonMovable);
    Vec3 destination = _cameraController->Owner()->Position();
    // Only x changes; height and depth stay as they are.
    destination.x = KeepViewInside(*_cameraController, doll->Owner()->Position().x);
    _cameraController->MoveTo(destination, kPanSeconds).OnComplete({this, &MoveToCharacterPanel::FinishMove});
    // The index may have changed since the last count, so the text is written again.
    Recount();
}

void MoveToCharacterPanel::FinishMove() {
    _cameraController->SetDragItemStaus(CameraState::Movable);
    _isMoving = false;
    _cameraController->SetInteractiveTrue();
}
