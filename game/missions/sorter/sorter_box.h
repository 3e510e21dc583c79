#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace Nimbra::Sorter {

/// Waits open for a sorted toy, then shuts, hops onto the belt and rides away.
class Box : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { m_StartScale = Owner()->LocalScale(); }

    void Spawn(engine::Vec3 point, float duration);
    engine::Tween Jump(engine::Vec3 target);
    engine::Tween Move(engine::Vec3 target);
    engine::Tween JumpAndMove(engine::Vec3 jumpTarget, engine::Vec3 moveTarget);
    bool IsWaiting() const { return Active && !IsMove; }

    /// Waiting or riding.
    bool Active = false;
    bool IsMove = false;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> m_Sprites;
    engine::Ref<engine::SceneObject> m_Cover;
    engine::Vec3 m_StartScale{1.f};
};

}  // namespace Nimbra::Sorter
