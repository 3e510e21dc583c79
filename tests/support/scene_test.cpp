/*
 * Lets a test build objects from template text, step the engine by fixed frames and collect the
 * log meanwhile. Captures share one counter, which IsActive reads.
 */
#include "tests/support/scene_test.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/scene/application.h"

namespace test {
namespace {

int activeCaptures = 0;

}  // namespace

engine::Ref<engine::SceneObject> Spawn(const std::string& yaml, engine::Ref<engine::SceneObject> parent) {
    static int count = 0;
    // The number gives each call a resource name of its own: Test1/Object, then Test2/Object.
    const std::string name = fmt::format("Test{}/Object", ++count);
    engine::Content::AddResource(name, yaml);
    return engine::Instantiate(engine::Resources::LoadTemplate(name), parent);
}

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::Application::RunFrame(kFrameSeconds);
}

void RunSeconds(float seconds) {
    // Rounds, because a quotient just under a whole number would lose a frame if cut off.
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

LogCapture::LogCapture() {
    ++activeCaptures;
    // The listener holds `this`, so the destructor has to remove it.
    _listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
        _lines.emplace_back(message);
        if (level >= engine::LogLevel::Fault) ++_faults;
    });
}

LogCapture::~LogCapture() {
    --activeCaptures;
    engine::Log::RemoveListener(_listener);
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

bool LogCapture::IsActive() {
    return activeCaptures > 0;
}

}  // namespace test
