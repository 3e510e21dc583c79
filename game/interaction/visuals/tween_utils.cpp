/*
 * Builds the tweens for jumping, hinting at scrolling, and handling items. Each method returns its
 * tween to the caller, but some changes, such as activating or reparenting an item, happen during
 * the call itself. Steps that must wait for a tween's end are appended to its sequence as
 * callbacks.
 */
#include "game/interaction/visuals/tween_utils.h"

#include "engine/render/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/interaction/visuals/pop_up_particle.h"

using namespace engine;

namespace {
constexpr float kNudgeShare = 0.25f;
constexpr float kNoNudgeSquared = 1e-10f;
constexpr float kTakenScale = 0.5f;
constexpr float kAppearScale = 0.8f;
constexpr float kAppearSeconds = 0.25f;
constexpr float kPunchSquash = -0.3f;
constexpr float kPunchSeconds = 0.3f;
}  // namespace

Tween TweenExtensions::DoJump(Ref<SceneObject> target, Vec3 endValue, float jumpPower, int numJumps, float duration,
                              bool snapping) {
    const float jumps = float(std::max(numJumps, 1));
    // Filled at the first update, so the jump starts from where the target is then, not where it
    // was when the tween was made. It is shared because copies of the callback must see the same
    // start.
    const auto start = std::make_shared<std::optional<Vec3>>();
    const auto fly = [=](float share) {
        if (!*start) *start = target->Position();
        Vec3 position = Lerp(**start, endValue, share);
        // From 0 on the ground to 1 at the top of each hop, and back.
        const float hop = 1.f - std::abs(2.f * Repeat(share * jumps, 1.f) - 1.f);
        // x and z move evenly, while the ground line for y is eased. With two jumps, a share of
        // 0.25 is the top of the first hop, a full `jumpPower` above that line; at a share of 1
        // the hop is 0 again.
        position.y = Lerp((*start)->y, endValue.y, Eased(Ease::OutQuad, share)) + jumpPower * Eased(Ease::OutQuad, hop);
        target->SetPosition(snapping ? glm::round(position) : position);
    };
    // The inner tween is linear so that the default ease, set on the whole sequence, is applied
    // only once.
    return tween::Sequence(target)
        .Append(tween::Value(target, 0.f, 1.f, duration, fly).SetEase(Ease::Linear))
        .SetEase(kDefaultEase);
}

Tween TweenExtensions::DoShowContent(Ref<ScrollView> scrollView, std::optional<Vec2> anchoredContentTarget,
                                     float duration) {
    const auto content = scrollView->content;
    const float half = duration / 2.f;
    const auto nudge = [content, half, to = anchoredContentTarget.value_or(Vec2(0.f))] {
        // A target of practically zero counts as none. The content's height is read when the
        // sequence plays: 800 gives a nudge of (0, 200).
        const bool isGiven = glm::dot(to, to) >= kNoNudgeSquared;
        tween::AnchorPos(content, isGiven ? to : Vec2(0.f, content->Size().y * kNudgeShare), half);
    };
    // With a duration of 1, the nudge runs for the first half second as a tween of its own, and
    // the inserted one then brings the content back to zero.
    return tween::Sequence(content).AppendCallback(nudge).Insert(half, tween::AnchorPos(content, Vec2(0.f), half));
}

Tween TransformUtils::TakeItem(Item item, float duration, bool particle, float delay, int layer) {
    if (particle) LayerController::SetOrderInLayer(PopUpParticle::Play(item.object->Position(), delay)->Owner(), layer);
    // A sequence, so that the caller's own completion callback does not replace this one.
    return tween::Sequence(item.object)
        .Append(tween::Scale(item.object, item.startScale.x * kTakenScale, duration).SetEase(Ease::InCirc))
        .AppendCallback([item] { item.object->SetActive(false); });
}

Tween TransformUtils::ShowInLimb(Item item, Ref<SceneObject> limb, float duration, float scale) {
    item.object->SetActive(true);
    item.object->SetParent(limb);
    item.object->SetLocalPosition(Vec3(0.f));
    const float worldScale = item.object->WorldScale().x;
    // Reparenting comes first because this ratio depends on the limb's scale. A local scale of 0.5
    // that is 0.25 in the world needs 2 to reach a world scale of 1. A world scale of zero cannot
    // be divided by, so `scale` is used directly.
    const Vec3 to = worldScale == 0.f ? Vec3(scale) : item.object->LocalScale() / worldScale * scale;
    return tween::Scale(item.object, to, duration).SetEase(Ease::OutCirc);
}

Tween TransformUtils::PutItemToPos(Item item, Vec3 position, Vec3 rotationEuler, float duration, bool particle,
                                   float delay) {
    // The hearts pop at the destination, which the item itself reaches only after shrinking.
    if (particle) PopUpParticle::Play(position, delay);
    const auto object = item.object;
    return tween::Sequence(object)
        .Append(tween::Scale(object, object->WorldScale().x * kTakenScale, duration).SetEase(Ease::InCirc))
        .AppendCallback([=] {
            object->SetParent(nullptr);
            object->SetEulerAngles(rotationEuler);
            object->SetPosition(position);
        });
}

Tween TransformUtils::ShowInPos(Item item, float) {
    item.object->SetLocalScale(item.startScale * kAppearScale);
    return tween::Scale(item.object, item.startScale.x, kAppearSeconds).SetEase(Ease::OutCirc);
}

Tween TransformUtils::PunchScale(Item item, float multiplier) {
    const float x = item.object->LocalScale().x;
    // Widens and flattens at once: a scale of 2 with a multiplier of 0.5 punches by (1, -0.6, 0).
    return tween::PunchScale(item.object, {x * multiplier, x * kPunchSquash, 0.f}, kPunchSeconds, 1, 1.f);
}
