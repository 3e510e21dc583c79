#include "core/startup/awake_static.h"

#include "core/startup/settings.h"

namespace {

const AwakeStaticAttribute kPlaySplashFirst("SplashMovie::Play", SplashMovie::Play);

}  // namespace

void AwakeStatic::Done(const std::type_info&) {
    if (!enabled) throw SkipAwakeStatic();
}

void AwakeStatic::Run(const char* name, void (*method)()) {
    try {
        method();
    } catch (const SkipAwakeStatic& skip) {
        engine::Log::Warning(fmt::format("{}: SkipAwakeStatic {}", name, skip.what()));
    }
}

// Reading the settings here also sets the start-up switch before any method consults it.
void SplashMovie::Play() {
    const std::string& path = WEQSettings::settings().splash_video_path;
    if (!path.empty()) engine::Log::Warning("The splash movie " + path + " is skipped: this build has no movie player");
}
