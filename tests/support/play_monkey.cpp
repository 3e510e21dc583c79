/*
 * Plays at random for a while, picking weighted whims and acting them out with the driver's own
 * gestures. The dice are seeded from the run's seed and the frame count, so a repeated run that
 * gets here on the same frame draws the same numbers, while a later call in one run draws others.
 */
#include <random>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer_event.h"
#include "tests/support/play_driver.h"

using namespace engine;

namespace test {

void PlayDriver::Monkey(float seconds) {
    // Dice of its own, so that the game's draws are those of any other run with this seed.
    std::mt19937 dice(_seed + static_cast<std::uint32_t>(Time::FrameCount()));
    // Goes from `min` up to about `max` in ten-thousandths of the range: a draw of 5000 between
    // 0.3 and 1.5 gives 0.9.
    const auto roll = [&](float min, float max) {
        return Lerp(min, max, static_cast<float>(dice() % 10000) / 10000.f);
    };

    // A toddler mostly goes for what looks like something.
    const auto somewhere = [&]() -> Vec2 {
        std::vector<Ref<Component>> things;
        for (const auto& collider : FindAll<Collider>()) things.emplace_back(collider);
        for (const auto& control : FindAll<IPointerClick>()) things.push_back(control.As<Component>());
        // Each of up to three tries goes ahead with a chance of 70%, and a thing whose point is
        // off the screen uses one up. After that, any spot on the screen will do.
        for (int tries = 0; tries < 3 && !things.empty() && roll(0.f, 1.f) < 0.7f; ++tries) {
            const Vec2 point = PointOf(things[dice() % things.size()]);
            if (Rect::FromMinMax({}, Screen::Size()).Contains(point)) return point;
        }
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated and x must take the earlier draw.
        const float x = roll(0.f, 1.f);
        return AtShare(x, roll(0.f, 1.f));
    };
    // Leaves the finger down, so that a whim can go on from mid-drag; the Release at the end of
    // each round lifts it.
    const auto drag = [&] {
        Press(somewhere());
        const Vec2 to = somewhere();
        MoveTo(to, roll(0.05f, 0.7f));
    };
    const auto secondFinger = [&] {
        InputFeed::Press(somewhere(), 1);
        Wait(roll(0.f, 0.2f));
        InputFeed::Move(somewhere(), 1);
        InputFeed::Release(1);
    };

    enum Whim { kTap, kDrag, kHold, kRub, kSecondFinger, kPinch, kBack, kBackMidDrag, kAwayMidDrag };
    // Repeats are the weights: of 25 entries, 10 are taps (40%) and 6 are drags (24%).
    constexpr Whim kWhims[] = {kTap,   kTap,  kTap,         kTap,        kTap,  kTap,          kTap,
                               kTap,   kTap,  kTap,         kDrag,       kDrag, kDrag,         kDrag,
                               kDrag,  kDrag, kHold,        kRub,        kRub,  kSecondFinger, kSecondFinger,
                               kPinch, kBack, kBackMidDrag, kAwayMidDrag};

    // The time is checked only between whims, so the last one may run past the end.
    for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
        switch (kWhims[dice() % std::size(kWhims)]) {
            case kTap:
                Press(somewhere());
                break;
            case kDrag:
                drag();
                break;
            case kHold:
                Press(somewhere());
                Wait(roll(0.3f, 1.5f));
                break;
            case kRub:
                drag();
                Scrub(_finger, roll(0.3f, 1.f));
                break;
            case kSecondFinger:
                drag();
                secondFinger();
                break;
            case kPinch:
                Pinch(AtShare(0.5f, 0.5f), roll(0.4f, 2.f), 45.f);
                break;
            case kBack:
                Back();
                break;
            case kBackMidDrag:
                drag();
                Back();
                break;
            case kAwayMidDrag:
                drag();
                SwitchAway();
                break;
        }
        Release();
        Wait(roll(0.f, 0.4f));
    }
}

}  // namespace test
