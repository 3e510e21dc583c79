#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace engine {
class ScrollView;
}

class TweenExtensions {
public:
    /// Hops in arcs, and lands exactly on `endValue`.
    static engine::Tween DoJump(engine::Ref<engine::SceneObject> target, engine::Vec3 endValue, float jumpPower,
                                int numJumps, float duration, bool snapping = false);
    /// Nudges a list and brings it back, to show that it scrolls. Without a target, by a quarter of its height.
    static engine::Tween DoShowContent(engine::Ref<engine::ScrollView> scrollView,
                                       std::optional<engine::Vec2> anchoredContentTarget, float duration);
};

/// How the tappable items of the mission games are picked up, held, put down and poked.
class TransformUtils {
public:
    /// Any component that has a `StartScale`.
    struct Item {
        template <class Pointer>
        Item(const Pointer& item) : object(item->Owner()), startScale(item->StartScale) {}

        engine::Ref<engine::SceneObject> object;
        engine::Vec3 startScale;
    };

    /// Shrinks and vanishes. With `particle`, hearts pop after `delay`, from the sorting order `layer` up.
    static engine::Tween TakeItem(Item item, float duration, bool particle, float delay, int layer);
    /// Appears in a hand, and grows to `scale` in world terms.
    static engine::Tween ShowInLimb(Item item, engine::Ref<engine::SceneObject> limb, float duration, float scale);
    /// Shrinks, and then lies loose at `position`.
    static engine::Tween PutItemToPos(Item item, engine::Vec3 position, engine::Vec3 rotationEuler, float duration,
                                      bool particle, float delay);
    /// Always takes the same short time.
    static engine::Tween ShowInPos(Item item, float = 0.f);
    static engine::Tween PunchScale(Item item, float multiplier);
};
