/*
 * Makes a blob of foam wobble by scaling it to one random size after another. Subclasses start
 * Breathe, whose loop has no end of its own, and can reach the tween in progress through _tween.
 */
#include "game/salon/care/foam.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {
constexpr float kShortestBreath = 0.1f;
constexpr float kLongestBreath = 0.5f;
}  // namespace

void Foam::Describe(Fields& fields) {
    fields.Optional("_minScaleKoef", _minScaleKoef);
    fields.Optional("_maxScaleKoef", _maxScaleKoef);
}

Routine Foam::Breathe(float smallest, float largest) {
    for (;;) {
        // With the default factors, a call with 1 and 2 gives scales from 0.9 to 2.2. Width and
        // height are drawn separately, so the blob also changes shape.
        const float xScale = Random::Range(smallest * _minScaleKoef, largest * _maxScaleKoef);
        const float yScale = Random::Range(smallest * _minScaleKoef, largest * _maxScaleKoef);
        const float seconds = Random::Range(kShortestBreath, kLongestBreath);
        _tween = tween::Scale(Owner(), Vec3(xScale, yScale, 0.f), seconds).SetEase(Ease::Linear);
        // The wait is as long as the tween, so the next one takes over as this one ends.
        co_await Seconds(seconds);
    }
}

void Foam::SetVisible(bool visible) {
    // Only the renderer is switched, so the object itself stays active.
    GetComponent<SpriteRenderer>()->SetEnabled(visible);
}
