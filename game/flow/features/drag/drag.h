#pragma once

#include "engine/scene/component.h"

namespace engine {
struct PointerEvent;
}

namespace Game::Features::DragFeature {

/// Lets the drag service pick this object up by its collider. Add-ons on the same object listen to the three events.
class Drag : public engine::Component {
public:
    engine::Event<> OnStartMoving;
    engine::Event<> OnMoving;
    engine::Event<> OnStopMoving;

    virtual void StartMove() { OnStartMoving(); }
    virtual void Move(engine::Vec3 position);
    /// The drag service passes no pointer data.
    virtual void StopMove(engine::PointerEvent* /*eventData*/) { OnStopMoving(); }
    void Moving() { OnMoving(); }
};

}  // namespace Game::Features::DragFeature
