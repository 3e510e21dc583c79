/*
 * Keeps the time left as a fraction of the full time, drains it in a routine at the fixed step,
 * and draws it as a filled image and, if there is one, a turning arrow. Stopping ends the routine
 * but leaves the fraction, so StartTimer() can go on from it. A bonus is tweened into the same
 * fraction.
 */
#include "game/missions/framework/timer.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

using namespace engine;

ENGINE_COMPONENT(Timer);

namespace {
constexpr float kSlideSeconds = 1.f;
constexpr float kRefillSeconds = 1.f;
/// The arrow is drawn pointing down.
constexpr float kArrowAtNoon = 180.f;
}  // namespace

void Timer::Describe(Fields& fields) {
    fields.Required("m_ProgressImage", m_ProgressImage);
    fields.Optional("m_ArrowTransform", m_ArrowTransform);
    fields.Optional("m_ShowYPosition", m_ShowYPosition);
    fields.Method("WaitAddTime", this, &Timer::WaitAddTime);
    fields.Method("AddTime", this, &Timer::AddTime);
}

void Timer::Awake() {
    instance = this;
    m_Transform = RectTransform::Of(Owner());
    m_StartPosition = m_Transform->AnchoredPosition();
}

Timer& Timer::Show() {
    m_CurrentFill = 1.f;
    ShowFill();
    tween::AnchorPos(m_Transform, {m_StartPosition.x, m_ShowYPosition}, kSlideSeconds);
    return *this;
}

Timer& Timer::Hide() {
    tween::AnchorPos(m_Transform, m_StartPosition, kSlideSeconds);
    return *this;
}

Timer& Timer::StartTimer(float seconds, float currentSecond) {
    m_MaxTime = seconds;
    // StartTimer(60, 15) begins at 0.25, and StartTimer(60, 0) at 1.
    m_CurrentFill = currentSecond == 0.f ? 1.f : currentSecond / seconds;
    m_TimeStep = Time::kFixedDelta / m_MaxTime;
    m_EndReported = false;
    // A routine still running has to go first, or StartTimer() would see it and start none.
    return StopTimer().StartTimer();
}

Timer& Timer::StartTimer() {
    // A clock that was stopped in the very step that emptied it still owes the game its end.
    if (!m_Countdown && (IsWork() || !m_EndReported)) m_Countdown = StartRoutine(CountDown());
    return *this;
}

Timer& Timer::StopTimer() {
    m_Countdown.Stop();
    m_Countdown = nullptr;
    return *this;
}

Timer& Timer::OnComplete(Callback callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

void Timer::AddTime(float seconds) {
    // With 60 s in all and a fill of 0.5, a bonus of 15 s leads to 0.75; whatever exceeds 30 s is
    // cut off at 1.
    const float target = std::min(m_CurrentFill + seconds / m_MaxTime, 1.f);
    tween::Value(this, m_CurrentFill, target, kRefillSeconds, [this](float fill) {
        m_CurrentFill = fill;
        // A running countdown draws the fill itself.
        if (!m_Countdown) ShowFill();
    }).OnComplete([this, seconds] {
        if (seconds > 0.f) m_WaitAddTime = false;
    });
}

Routine Timer::CountDown() {
    while (true) {
        co_await FixedStep();
        if (IsWork()) {
            m_CurrentFill -= m_TimeStep;
            ShowFill();
        } else if (!m_WaitAddTime) {
            break;
        }
    }
    // Set before the callback, so that a countdown started there is not marked as reported
    // afterwards.
    m_EndReported = true;
    m_OnComplete();
}

void Timer::ShowFill() {
    m_ProgressImage->SetFillAmount(m_CurrentFill);
    if (m_ArrowTransform) m_ArrowTransform->SetEulerAngles({0.f, 0.f, m_CurrentFill * 360.f + kArrowAtNoon});
}
