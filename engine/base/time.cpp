/*
 * Advances a scaled game clock and an unscaled one by the length given to BeginFrame.
 * BeginFixedStep then lets a third clock catch up with game time in equal steps, while the
 * calendar follows either the system or the unscaled clock.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

using CalendarClock = std::chrono::system_clock;

// The clocks are doubles so that short frames still add up precisely after hours of play; they are
// narrowed to float only when read.
double now = 0.0;
double unscaledNow = 0.0;
double fixedNow = 0.0;
double sceneLoadedAt = 0.0;
float delta = 0.f;
float unscaledDelta = 0.f;
float scale = 1.f;
bool inFixedStep = false;
std::int64_t frameCount = 0;
/// What the calendar read when the unscaled clock was at zero.
std::optional<CalendarClock::time_point> simulatedStart;

CalendarClock::duration SinceStart() {
    return std::chrono::duration_cast<CalendarClock::duration>(std::chrono::duration<double>(unscaledNow));
}

}  // namespace

float Time::Delta() {
    return inFixedStep ? kFixedDelta : delta;
}

float Time::UnscaledDelta() {
    return unscaledDelta;
}

float Time::Now() {
    return static_cast<float>(now);
}

float Time::UnscaledNow() {
    return static_cast<float>(unscaledNow);
}

float Time::SinceSceneLoad() {
    return static_cast<float>(now - sceneLoadedAt);
}

std::int64_t Time::FrameCount() {
    return frameCount;
}

float Time::Scale() {
    return scale;
}

void Time::SetScale(float newScale) {
    scale = std::max(newScale, 0.f);
}

CalendarClock::time_point Time::Calendar() {
    return simulatedStart ? *simulatedStart + SinceStart() : CalendarClock::now();
}

void Time::SimulateCalendar(CalendarClock::time_point moment) {
    // Subtracting the time already elapsed makes Calendar read `moment` now and advance from
    // there.
    simulatedStart = moment - SinceStart();
}

void Time::BeginFrame(float seconds) {
    ++frameCount;
    unscaledDelta = seconds;
    delta = seconds * scale;
    unscaledNow += unscaledDelta;
    now += delta;
}

bool Time::BeginFixedStep() {
    // Call this until it returns false, which also switches Delta back to the frame's length. A
    // first frame of 0.05 seconds allows steps to 0.02 and 0.04; the remaining 0.01 counts towards
    // the next frame.
    inFixedStep = fixedNow + kFixedDelta <= now;
    if (inFixedStep) fixedNow += kFixedDelta;
    return inFixedStep;
}

void Time::MarkSceneLoad() {
    sceneLoadedAt = now;
}

}  // namespace engine
