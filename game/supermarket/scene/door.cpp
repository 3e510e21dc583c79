/*
 * Each tap on the door flips its state, swaps the two pictures and shows or hides the button that
 * loads the map.
 */
#include "game/supermarket/scene/door.h"

#include "engine/assets/fields.h"
#include "game/house/switching/scene_switcher.h"

using namespace engine;

ENGINE_COMPONENT(DoorButton);
ENGINE_COMPONENT(Zelvaro::Supermarket::Door);

namespace {
constexpr float kGrowSeconds = 1.f;
}

void DoorButton::Enable() {
    Owner()->SetActive(true);
    _growing = tween::Scale(Owner(), 1.f, kGrowSeconds);
}

void DoorButton::Disable() {
    // A growth still under way would overwrite the zero scale set next. That zero is also what the
    // next Enable grows from, as its tween only names the final size.
    _growing.Kill();
    Owner()->SetLocalScale(Vec3(0.f));
    Owner()->SetActive(false);
}

void DoorButton::OnPointerClick(PointerEvent&) {
    SceneSwitcher::LoadScene(Scenes::Map);
}

void Zelvaro::Supermarket::Door::Describe(Fields& fields) {
    fields.Required("_openPicture", _openPicture);
    fields.Required("_closedPicture", _closedPicture);
    fields.Required("_doorButton", _doorButton);
    fields.Optional("_isOpen", _isOpen);
}

void Zelvaro::Supermarket::Door::OnPointerClick(PointerEvent&) {
    _isOpen = !_isOpen;
    _openPicture->SetActive(_isOpen);
    _closedPicture->SetActive(!_isOpen);
    if (_isOpen) {
        _doorButton->Enable();
    } else {
        _doorButton->Disable();
    }
}
