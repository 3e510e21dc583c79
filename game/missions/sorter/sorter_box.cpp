/*
 * Moves a box through its round: Spawn opens it, JumpAndMove shuts it and carries it off, and at
 * the end of the ride it is free to be spawned again.
 */
#include "game/missions/sorter/sorter_box.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/visuals/tween_utils.h"

using namespace engine;

ENGINE_COMPONENT(Nimbra::Sorter::Box);

namespace Nimbra::Sorter {

constexpr float kSpawnScale = 0.5f;
constexpr float kHopHeight = 0.5f;
constexpr float kHopSeconds = 0.5f;
constexpr float kRideSeconds = 0.5f;

void Box::Describe(Fields& fields) {
    fields.Optional("m_Sprites", m_Sprites);
    fields.Required("m_Cover", m_Cover);
}

// The box counts as waiting at once, even while it grows. A duration of 0 leaves the scale
// untouched.
void Box::Spawn(Vec3 point, float duration) {
    m_Cover->SetActive(false);
    Active = true;
    Owner()->SetPosition(point);
    if (duration == 0.f) return;
    Owner()->SetLocalScale(Vec3(kSpawnScale));
    tween::Scale(Owner(), m_StartScale, duration).SetEase(Ease::OutBack);
}

Tween Box::Jump(Vec3 target) {
    return TweenExtensions::DoJump(Owner(), target, kHopHeight, 1, kHopSeconds);
}

Tween Box::Move(Vec3 target) {
    return tween::Move(Owner(), target, kRideSeconds).SetEase(Ease::Linear);
}

Tween Box::JumpAndMove(Vec3 jumpTarget, Vec3 moveTarget) {
    m_Cover->SetActive(true);
    // Ends the waiting before the hop starts, so no second toy picks this box. Active stays set
    // for the whole second of hop and ride, which keeps it from being spawned meanwhile.
    IsMove = true;
    return tween::Sequence(this).Append(Jump(jumpTarget)).Append(Move(moveTarget)).OnComplete([this] {
        Active = IsMove = false;
    });
}

}  // namespace Nimbra::Sorter
