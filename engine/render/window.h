#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// The game's window and the loop that runs in it. There is at most one.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280, height = 720;
        bool fullscreen = false;
        /// A PNG that the desktop shows for the window. Without one, or when it cannot be read, the desktop chooses.
        std::filesystem::path icon;
        /// Work that needs nothing of the window, done on a thread of its own while the window opens, which is mostly
        /// the display's and the driver's own work. It starts once SDL has started the process that its first subsystem
        /// may start, since a process started while another thread holds a lock would find that lock held for good, and
        /// it ends before Open returns. It is left undone where no thread can be started, and what it throws is
        /// dropped.
        std::function<void()> meanwhile;
    };

    /// Throws a sentence for the player when there is no display or no OpenGL ES 3.
    static void Open(const Options& options);
    /// Runs frames on the real clock until the window is closed or the game quits. None run while it is minimised.
    static void Run();
    static void Close();
    /// From now on the screen neither dims nor sleeps.
    static void KeepScreenAwake();

    /// How many pictures have been handed to the display since the window opened.
    static long PresentedFrames();

    /// Without an open window, makes a hidden context that needs no display.
    static void EnsureContext();

    /// When the clock paces the frames: when the next frame is due, after one that was due at `due` and began at
    /// `began`. The frames keep to their rate on the whole, as a wake-up that comes late is made up in the frame after
    /// it; one that began more than a frame late counts again from its beginning rather than hurry after it.
    static std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point due,
                                                              std::chrono::steady_clock::time_point began,
                                                              std::chrono::steady_clock::duration frame);
};

}  // namespace engine
