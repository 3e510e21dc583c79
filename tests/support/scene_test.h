#pragma once

// For tests of a few components, without booting the game. Whole scenes are played with the play driver.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace test {

inline constexpr float kFrameSeconds = 1.f / 60.f;

/// Builds and wakes one object, written as in a template.
engine::Ref<engine::SceneObject> Spawn(const std::string& yaml, engine::Ref<engine::SceneObject> parent = nullptr);
void RunFrames(int count = 1);
void RunSeconds(float seconds);

/// Collects the log. While one exists, faults and missing content are expected and do not fail the test.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines hold this text.
    int Count(std::string_view text) const;
    int Faults() const { return _faults; }
    static bool IsActive();

private:
    int _listener;
    int _faults = 0;
    std::vector<std::string> _lines;
};

}  // namespace test
