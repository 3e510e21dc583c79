#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"

/// Grows in the open doorway, and leads out to the map.
class DoorButton : public engine::Component, public engine::IPointerClick {
public:
    void Enable();
    void Disable();
    void OnPointerClick(engine::PointerEvent&) override;

private:
    engine::Tween _growing;
};

namespace Zelvaro::Supermarket {

/// The shop's door. A tap opens or shuts it; leaving takes a second one, on the button behind it.
class Door : public engine::Component, public engine::IPointerClick {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override;

private:
    engine::Ref<engine::SceneObject> _openPicture, _closedPicture;
    engine::Ref<DoorButton> _doorButton;
    bool _isOpen = false;
};

}  // namespace Zelvaro::Supermarket
