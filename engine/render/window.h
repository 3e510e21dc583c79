#pragma once

#include <filesystem>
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
    };

    /// Throws a sentence for the player when there is no display or no OpenGL ES 3.
    static void Open(const Options& options);
    /// Runs frames on the real clock until the window is closed or the game quits. None run while it is minimised.
    static void Run();
    static void Close();
    /// From now on the screen neither dims nor sleeps.
    static void KeepScreenAwake();

    /// How many pictures have been handed to the display so far.
    static long PresentedFrames();

    /// Without an open window, makes a hidden context that needs no display.
    static void EnsureContext();
};

}  // namespace engine
