#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}
namespace Game::Features::DragFeature::Service {
class IDragService;
}
class DragItem;

/// Sets the animator's "Held" while a finger carries the doll. Her pose cannot tell: it is Idle2 both in the air and
/// where she is first put down.
class DangleWhenCarried : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    using IDragService = Game::Features::DragFeature::Service::IDragService;

    void Construct(engine::Ref<IDragService> dragService);
    bool IsCarried() const;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<DragItem> _dragItem;
    engine::Ref<IDragService> _dragService;
};
