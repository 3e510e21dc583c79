#pragma once

// What the game asks about the machine it runs on. It always takes itself for an Android player.

#include "engine/base/enum.h"

namespace platform {

ENGINE_ENUM(RuntimePlatform, OSXEditor, OSXPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer, Android, LinuxPlayer);

class Device {
public:
    static constexpr int kNeverSleep = -1;

    static RuntimePlatform Platform() { return RuntimePlatform::Android; }
    static bool IsMobile() { return true; }
    /// True for a build with assertions, whose log channels are open by default.
    static bool IsDevelopmentBuild();

    /// Seconds, or kNeverSleep. A desktop keeps its own delay, so only "never" makes a difference here.
    static int SleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// What the program really runs on, whatever the game takes itself for: chosen as it is built, and a test may
    /// pretend to be elsewhere.
    static inline RuntimePlatform host =
#if defined(__ANDROID__)
        RuntimePlatform::Android;
#elif defined(_WIN32)
        RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
        RuntimePlatform::OSXPlayer;
#else
        RuntimePlatform::LinuxPlayer;
#endif
};

}  // namespace platform
