/*
 * Runs small visual effects: a looping slide, a colour flash, a heartbeat, and the sampling of a
 * curve. The slide and the heartbeat are routines started in OnEnable, and their OnDisable must
 * stop both the routine and its tween before putting the object back. The flash is driven by a
 * button's event instead.
 */
#include "game/interaction/visuals/effects.h"

#include "core/runtime/pause_manager.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/house/common/mathematics.h"
#include "game/house/switching/scene_switch_buttons.h"

using namespace engine;

ENGINE_COMPONENT(SlideEffect);
ENGINE_COMPONENT(SpriteColorEffect);
ENGINE_COMPONENT(PulsePauseManager);
ENGINE_COMPONENT(BezierCurve);

namespace {
constexpr float kPulseWaitSeconds = 1.f;
constexpr std::array kHeartbeat{1.2f, 1.f, 1.1f, 1.f};
constexpr float kBeatSeconds = 0.2f;
constexpr float kRestSeconds = 2.f;
}  // namespace

void SlideEffect::Describe(Fields& fields) {
    fields.Required("rectToMove", rectToMove);
    fields.Optional("startAnchoredPosition", startAnchoredPosition);
    fields.Optional("endAnchoredPosition", endAnchoredPosition);
    fields.Optional("startDelay", startDelay);
    fields.Optional("duration", duration);
    fields.Optional("loopDelay", loopDelay);
}

void SlideEffect::OnEnable() {
    StartRoutine(Slide());
}

void SlideEffect::OnDisable() {
    // The routine goes first, or it could start another slide. The tween is killed next, since it
    // would move the element away from the start position set below.
    StopAllRoutines();
    if (!rectToMove) return;
    tween::Kill(rectToMove->Owner());
    rectToMove->SetAnchoredPosition(startAnchoredPosition);
}

Routine SlideEffect::Slide() {
    for (;;) {
        // Each pass begins by jumping back, so startDelay is spent at the start position and
        // loopDelay, in whole seconds, at the end position.
        rectToMove->SetAnchoredPosition(startAnchoredPosition);
        co_await Seconds(startDelay);
        const Tween slide = tween::AnchorPos(rectToMove, endAnchoredPosition, duration).SetEase(Ease::Linear);
        co_await slide.Completion();
        co_await Seconds(float(loopDelay));
    }
}

void SpriteColorEffect::Describe(Fields& fields) {
    fields.Required("_sceneSwitcher", _sceneSwitcher);
    fields.Optional("_spriteRenderer", _spriteRenderer);
    fields.Optional("_grayColor", _grayColor);
    fields.Optional("_effectDuration", _effectDuration);
    fields.Optional("_transitionDuration", _transitionDuration);
}

void SpriteColorEffect::OnEnable() {
    _sceneSwitcher->OnClick += {this, &SpriteColorEffect::Flash};
}

void SpriteColorEffect::Start() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
    // Read once, before any flash from this component's normal running, so that a flash cut short
    // by the next press still ends in the true colour and not in a half-grey one.
    if (_spriteRenderer) originalColor = _spriteRenderer->color;
}

void SpriteColorEffect::OnDisable() {
    if (_sceneSwitcher) _sceneSwitcher->OnClick -= {this, &SpriteColorEffect::Flash};
}

void SpriteColorEffect::Flash() {
    if (!_spriteRenderer) return;
    // A new press restarts the flash. With the defaults it takes 0.2 + 0.5 + 0.2 = 0.9 seconds.
    _flash.Kill();
    _flash = tween::Sequence(_spriteRenderer)
                 .Append(tween::Tint(_spriteRenderer, _grayColor, _transitionDuration).SetEase(Ease::Linear))
                 .AppendInterval(_effectDuration)
                 .Append(tween::Tint(_spriteRenderer, originalColor, _transitionDuration).SetEase(Ease::Linear));
}

void PulsePauseManager::OnEnable() {
    StartRoutine(Pulse());
}

void PulsePauseManager::OnDisable() {
    StopAllRoutines();
    // Without a pulse the wait had not ended yet, and the scale was never touched.
    if (!_pulse) return;
    _pulse.Kill();
    Owner()->SetLocalScale(_scale);
}

Routine PulsePauseManager::Pulse() {
    const float due = Time::UnscaledNow() + kPulseWaitSeconds;
    // Ends at once if the game is paused, and otherwise after a second. Unscaled time keeps the
    // wait independent of the game's time scale.
    co_await Until([due] { return PauseManager::IsPaused() || Time::UnscaledNow() >= due; });
    _pulse = tween::Sequence(this).SetUnscaled();
    // Sizes are multiples of _scale and the last is 1, so the button rests at its normal size. One
    // round lasts 4 × 0.2 + 2 = 2.8 seconds.
    for (const float size : kHeartbeat) _pulse.Append(tween::Scale(Owner(), _scale * size, kBeatSeconds));
    _pulse.AppendInterval(kRestSeconds).SetLoops(-1);
    if (!PauseManager::IsPaused()) Log::Info("Show Tooltip now.");
}

void BezierCurve::Describe(Fields& fields) {
    fields.Required("m_points", m_points);
    fields.Optional("Curve", Curve);
    fields.Optional("m_OnDrawGizmosSelected", m_OnDrawGizmosSelected);
}

std::vector<Vec3> BezierCurve::GetPath(int points) const {
    // The helper takes both ends before the two controls, while m_points runs along the curve;
    // hence the order 0, 3, 1, 2.
    return Mathematics::BezierCurve(points, m_points[0]->Position(), m_points[3]->Position(), m_points[1]->Position(),
                                    m_points[2]->Position());
}
