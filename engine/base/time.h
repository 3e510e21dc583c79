#pragma once

// The game's clocks. Whoever runs the loop supplies each frame's length, so a test can play an hour in a second.

#include <chrono>
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kFixedDelta = 1.f / 50.f;

    /// Game seconds in this frame: 0 while paused, and the fixed step's length inside a fixed step.
    static float Delta();
    static float UnscaledDelta();
    /// Game seconds since the start.
    static float Now();
    static float UnscaledNow();
    static float SinceSceneLoad();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// The date and time of day. It follows the frames once SimulateCalendar has been called.
    static std::chrono::system_clock::time_point Calendar();
    static void SimulateCalendar(std::chrono::system_clock::time_point now);

private:
    friend class Application;
    friend class SceneManager;
    static void BeginFrame(float seconds);
    static bool BeginFixedStep();
    static void MarkSceneLoad();
};

}  // namespace engine
