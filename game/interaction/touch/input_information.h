#pragma once

#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interection.h"

/// Hears everything that a finger does to an object, and has an event for each.
class IInputInformation : public engine::IDrag,
                          public engine::IBeginDrag,
                          public engine::IEndDrag,
                          public engine::IPointerDown,
                          public engine::IPointerClick,
                          public engine::IPointerUp {
public:
    engine::Event<> OnClick;
    engine::Event<> OnHandUp;
    engine::Event<> OnHandDown;
    engine::Event<> OnStartDrag;
    engine::Event<> OnDragging;
    engine::Event<> OnStopDrag;
};

/// Relays pointer events. Press and release always get through; the rest only while it is switched on.
class BaseInputInformationItem : public engine::Component, public IInputInformation, public IInteraction {
public:
    bool IsInteraction() const override { return _isInteraction; }
    void Interact(bool value) override { _isInteraction = value; }

    void OnBeginDrag(engine::PointerEvent&) override { Relay(OnStartDrag); }
    void OnDrag(engine::PointerEvent&) override { Relay(OnDragging); }
    void OnEndDrag(engine::PointerEvent&) override { Relay(OnStopDrag); }
    void OnPointerClick(engine::PointerEvent&) override { Relay(OnClick); }
    void OnPointerDown(engine::PointerEvent&) override { OnHandDown(); }
    void OnPointerUp(engine::PointerEvent&) override { OnHandUp(); }

private:
    void Relay(const engine::Event<>& event) const;

    bool _isInteraction = true;
};

namespace Zelvaro {

/// Follows the finger at the depth it woke at, and does nothing else.
class Drag : public BaseInputInformationItem {
public:
    void Awake() override;
    void OnDrag(engine::PointerEvent& event) override;
    /// There is nothing to set up or to undo: the input layer alone starts and ends this drag.
    void StartDrag() {}
    void StopDrag() {}

private:
    void MoveTo(engine::Vec2 screenPoint);

    engine::Ref<engine::Camera> _cameraMain;
    engine::Vec3 _startPosition{};
};

}  // namespace Zelvaro
