#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// The clock face that the timed games count down on. Its calls chain:
///     Timer::instance->Show().StartTimer(60, 0).OnComplete({this, &Game::EndGame});
class Timer : public engine::Component {
public:
    static inline engine::Ref<Timer> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Slides in, full.
    Timer& Show();
    Timer& Hide();
    /// With `currentSecond` of the `seconds` left; 0 stands for all of them.
    Timer& StartTimer(float seconds, float currentSecond);
    /// Goes on after StopTimer, unless the end has been reported.
    Timer& StartTimer();
    Timer& StopTimer();
    /// Replaces the callback set before.
    Timer& OnComplete(engine::Callback callback);

    /// Keeps the clock from running out until the next bonus has been added.
    void WaitAddTime() { m_WaitAddTime = true; }
    void AddTime(float seconds);

    bool IsWork() const { return m_CurrentFill > 0.f; }
    float Seconds() const { return m_MaxTime * m_CurrentFill; }

private:
    engine::Routine CountDown();
    void ShowFill();

    engine::Ref<engine::Image> m_ProgressImage;
    engine::Ref<engine::SceneObject> m_ArrowTransform;
    float m_ShowYPosition = -80.f;

    engine::Ref<engine::RectTransform> m_Transform;
    engine::Vec2 m_StartPosition{};
    float m_MaxTime = 1.f;
    float m_CurrentFill = 1.f;
    float m_TimeStep = 0.01f;
    bool m_WaitAddTime = false;
    bool m_EndReported = false;
    engine::RoutineHandle m_Countdown;
    engine::Callback m_OnComplete;
};
