#include "engine/render/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/sdl_input.h"
#include "engine/render/frame_showing.h"
#include "engine/render/gpu.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<float>;

/// After a hitch the game slows down for a moment rather than jumping ahead.
constexpr float kLongestFrame = 0.1f;
/// Once nothing has been shown anew and nothing heard for this long, a frame comes only every kStillSlowing frames'
/// time, until a picture changes or an event comes in. What moves is drawn at the whole rate, after a first frame that
/// comes at most that much later.
constexpr Duration kStillFor{0.5f};
constexpr int kStillSlowing = 3;
constexpr int kSmallestWidth = 320, kSmallestHeight = 240;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
/// The context is the hidden one made for drawing with no window open, on a driver that shows nothing.
bool hiddenContext = false;
bool running = false, inBackground = false;
/// How the frames are shown and paced, and whether this frame had a swap.
FrameShowing showing;
bool swapped = false;
/// The window may have lost its picture, so the next frame shows all of it.
bool showAll = true;
/// The window's size changed since the last frame.
bool resized = false;
long presentedFrames = 0;
/// TIBLO_DRAW_WHOLE draws and swaps the whole picture every frame, keeping nothing from one frame to the next, as the
/// game did before it kept its picture: the figure to measure the redrawing of only what changed against. Read as the
/// window opens.
bool drawsWhole = false;

/// Where the window system can show a part of the back buffer without a swap and the clock paces the frames, only what
/// changed is shown, and as the back buffer is then never swapped it keeps its picture, so that the changes are drawn
/// straight into it.
struct PartialShowing {
    using CurrentContext = void* (*)();
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void*, int);
    using CopyPart = void (*)(void*, unsigned long, int, int, int, int);

    CurrentDisplay display = nullptr;
    CurrentDrawable drawable = nullptr;
    CopyPart copy = nullptr;

    /// Only for a context made through X's own interface, which offers the copy. SDL may have made it through EGL
    /// instead, whose library hands out a stub that returns nothing meaningful for any name that starts with "gl"; so
    /// the functions are taken from X's own library, where it is loaded, and only while a context of its is current.
    void Find() {
        copy = nullptr;
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        void* loaded = nullptr;
        for (const char* name : {"libGLX.so.0", "libGL.so.1"})
            if (!loaded) loaded = dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
        if (!loaded) return;
        // The handle only counts the library's users up; SDL keeps it loaded in any case.
        const std::unique_ptr<void, int (*)(void*)> library(loaded, dlclose);
        const auto function = [&](const char* name) { return dlsym(library.get(), name); };
        const auto context = reinterpret_cast<CurrentContext>(function("glXGetCurrentContext"));
        display = reinterpret_cast<CurrentDisplay>(function("glXGetCurrentDisplay"));
        drawable = reinterpret_cast<CurrentDrawable>(function("glXGetCurrentDrawable"));
        const auto extensions = reinterpret_cast<Extensions>(function("glXQueryExtensionsString"));
        if (!context || !display || !drawable || !extensions || !context() || !display() || !drawable()) return;
        const char* offered = extensions(display(), 0);
        if (offered && std::string_view(offered).find("GLX_MESA_copy_sub_buffer") != std::string_view::npos)
            copy = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }

    void Show(const std::vector<DrawList::Clip>& parts) const {
        for (const DrawList::Clip& part : parts) {
            const int left = std::lround(part.left), bottom = std::lround(part.bottom);
            copy(display(), drawable(), left, bottom, std::lround(part.right) - left, std::lround(part.top) - bottom);
        }
    }
} partialShowing;

/// Opening a window on Mesa spends much of its time loading the driver: one library for all its devices, with the
/// compiler that the software renderer is built on. A thread loads it while SDL connects to the display, and Mesa then
/// finds it loaded. Where the drawing goes through another driver, or Mesa was told where to look for its own, nothing
/// is loaded, and where Mesa did not take up what was loaded, it is let go again once the window is open; only the
/// compiler stays, as the system keeps a C++ library that holds process-wide symbols for good. Loading holds the lock
/// of all loading, so whatever SDL loads has to be loaded before the thread starts.
class DriverPreload {
public:
    DriverPreload() {
        if (SDL_getenv("LIBGL_DRIVERS_PATH")) return;
        try {
            thread = std::thread(&DriverPreload::Load, this);
        } catch (const std::system_error&) {
            // Without a thread the window opens as quickly as it always did.
        }
    }
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;
    ~DriverPreload() {
        if (!thread.joinable()) return;
        thread.join();
        for (void* const library : {driver, mesa})
            if (library) dlclose(library);
    }

private:
    /// Mesa keeps its drivers in "dri" beside its own library, and loads them with these flags.
    void Load() {
        mesa = dlopen("libGLX_mesa.so.0", RTLD_LAZY);
        char folder[4096] = {};
        if (!mesa || dlinfo(mesa, RTLD_DI_ORIGIN, folder) != 0) return;
        driver = dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL);
    }

    void* mesa = nullptr;
    void* driver = nullptr;
    std::thread thread;
};

/// Runs the options' work beside the window's opening, until it goes out of scope.
class Meanwhile {
public:
    explicit Meanwhile(const std::function<void()>& work) {
        if (!work) return;
        try {
            thread = std::thread([work] {
                try {
                    work();
                } catch (...) {
                    // The work is one that may be left undone.
                }
            });
        } catch (const std::system_error&) {
            // Without a thread it is left undone.
        }
    }
    Meanwhile(const Meanwhile&) = delete;
    Meanwhile& operator=(const Meanwhile&) = delete;
    ~Meanwhile() {
        if (thread.joinable()) thread.join();
    }

private:
    std::thread thread;
};

void CreateWindow(const Window::Options& options, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw std::runtime_error(std::string("The game needs OpenGL ES 3, which could not be started (") +
                                 SDL_GetError() + ").");
}

void SetIcon(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels) {
        Log::Warning("The window's icon " + file.string() + " cannot be read.");
        return;
    }
    SDL_Surface* const icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

/// With no display to be found, SDL falls back on a driver that shows nothing.
bool HasDisplay(bool driverWasChosen) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driverWasChosen || (driver != "offscreen" && driver != "dummy");
}

/// Without a socket to look for, Wayland can only fail, and its library would say so on the terminal before the game
/// had its say.
void PassOverUnreachableWayland() {
    if (SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("WAYLAND_SOCKET") || SDL_getenv("XDG_RUNTIME_DIR")) return;
    std::string others;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver != "wayland") others += std::string(others.empty() ? "" : ",") + std::string(driver);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

void MeasureScreen() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

void SetInBackground(bool hidden) {
    if (hidden == inBackground) return;
    inBackground = hidden;
    Application::SetPaused(hidden);
}

void Handle(const SDL_Event& event) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    FeedSdlEvent(event, Vec2(width, height), Screen::WindowSize(), Screen::View());

    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) SetInBackground(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) SetInBackground(false);
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            showAll = resized = true;
            return MeasureScreen();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
            showAll = true;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            showAll = true;
            return SetInBackground(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Application::SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetInBackground(false);
            return Application::SetFocused(true);
    }
}

/// The display's swaps a second, or the game's own rate where it gives none.
int RefreshRate() {
    SDL_DisplayMode mode{};
    return SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate
                                                                                 : Application::targetFrameRate;
}

/// A picture like the last is neither drawn nor shown again.
void DrawWindow() {
    swapped = false;
    if (!running) return;
    if (drawsWhole) {
        ScenePainter::Shared().PaintScreenWhole(nullptr);
        SDL_GL_SwapWindow(window);
        swapped = true;
        ++presentedFrames;
        return;
    }
    // Once the frames stop swapping for copying, the picture kept for the swaps is let go and the first frame is
    // drawn whole into the back buffer, which may hold anything after the last swap.
    const bool partly = showing.HowShown() == FrameShowing::Way::CopyParts;
    // The driver fits the back buffer to a new size of the window only at a swap, and a buffer of the old size would
    // show rows of the old picture, or fail outright when a part of the larger window is copied from it. One swap
    // makes it anew, and as it may then hold anything the picture is drawn whole into it. Frames that swap anyway
    // need no such swap, nor one left over for when they stop.
    if (std::exchange(resized, false) && partly) {
        SDL_GL_SwapWindow(window);
        ScenePainter::Shared().ForgetWindowPicture();
    }
    const std::vector<DrawList::Clip> changed = ScenePainter::Shared().PaintWindow(partly, showAll);
    if (changed.empty()) return;
    if (partly) {
        partialShowing.Show(changed);
    } else {
        SDL_GL_SwapWindow(window);
        swapped = true;
    }
    showAll = false;
    ++presentedFrames;
}

}  // namespace

ENGINE_FRAME_STEP(Draw, DrawWindow);

void Window::Open(const Options& options) {
    // What was drawn before with no window open goes with its hidden context, and the window opens on the display as if
    // that had never been.
    if (hiddenContext) {
        Close();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    // The first subsystem to start connects SDL to the session bus, which loads a library. Should it fail, so does the
    // display below, and says so. The display holds the events for as long as it is open, so that closing it lets SDL
    // go as it was found, with no event of this window left for the next.
    const bool eventsStarted = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    const DriverPreload driver;
    const Meanwhile work(options.meanwhile);
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverWasChosen) PassOverUnreachableWayland();
    const bool displayStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && HasDisplay(driverWasChosen);
    if (eventsStarted) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    if (!displayStarted) throw std::runtime_error("The game needs a display to open its window on, and there is none.");
    CreateWindow(options, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                              (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    if (!options.icon.empty()) SetIcon(options.icon);
    const bool intervalTaken = SDL_GL_SetSwapInterval(1) == 0;
    partialShowing.Find();
    // A window opened after another in the same process starts as the first did: nothing of the last one's showing,
    // its count of frames, its pictures or the quit that closed it is carried over.
    drawsWhole = SDL_getenv("TIBLO_DRAW_WHOLE") != nullptr;
    // Drawn whole, every frame is swapped however it could be shown.
    showing = FrameShowing(intervalTaken, partialShowing.copy != nullptr && !drawsWhole);
    showAll = true;
    resized = swapped = inBackground = false;
    presentedFrames = 0;
    ScenePainter::Shared().ForgetKeptPictures();
    Application::BeginRun();
    MeasureScreen();
}

void Window::Run() {
    running = true;
    Clock::time_point lastFrame = Clock::now(), lastChange = lastFrame, due = lastFrame;
    bool heard = false;
    while (!Application::IsQuitRequested()) {
        SDL_Event event;
        if (inBackground && SDL_WaitEvent(&event)) Handle(event);
        while (SDL_PollEvent(&event)) {
            Handle(event);
            heard = true;
        }
        if (inBackground) continue;

        const Clock::time_point now = Clock::now();
        const long shownBefore = presentedFrames;
        Application::RunFrame(std::min(Duration(now - lastFrame).count(), kLongestFrame));
        lastFrame = now;
        if (std::exchange(heard, false) || presentedFrames != shownBefore) lastChange = now;
        if (Application::targetFrameRate <= 0) continue;
        if (showing.AfterFrame(swapped, now, RefreshRate))
            Log::Info(showing.HowShown() == FrameShowing::Way::CopyParts
                          ? "The display does not wait for its swap interval, so the clock paces the frames and only "
                            "what changes is shown."
                          : "The display does not wait for its swap interval, so the clock paces the frames.");
        // A frame that showed nothing has no swap to wait for.
        if (showing.PacedByDisplay() && swapped) continue;
        const Duration frame(1.f / Application::targetFrameRate);
        if (now - lastChange < kStillFor) {
            due = NextFrameDue(due, now, std::chrono::duration_cast<Clock::duration>(frame));
            std::this_thread::sleep_until(due);
            continue;
        }
        // On a still screen the frames come less often, but a finger or a key is answered at once.
        const Duration wait = frame * kStillSlowing - (Clock::now() - now);
        const int milliseconds = static_cast<int>(std::chrono::duration<float, std::milli>(wait).count());
        if (milliseconds > 0 && SDL_WaitEventTimeout(&event, milliseconds)) {
            Handle(event);
            heard = true;
        }
    }
    running = false;
}

Clock::time_point Window::NextFrameDue(Clock::time_point due, Clock::time_point began, Clock::duration frame) {
    return due + frame < began ? began + frame : due + frame;
}

long Window::PresentedFrames() {
    return presentedFrames;
}

void Window::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void Window::Close() {
    // What was made on the device goes with the context, and a later one makes it again.
    if (context) Gpu::LoseContext();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context = nullptr;
    window = nullptr;
    hiddenContext = false;
}

void Window::EnsureContext() {
    if (context) return;
    // Headless runs go side by side, and would gain nothing from a software rasteriser thread for each core.
    SDL_setenv("LP_NUM_THREADS", "2", 0);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Drawing without a window could not be started (") + SDL_GetError() +
                                 ").");
    CreateWindow({"", 1, 1}, SDL_WINDOW_HIDDEN);
    hiddenContext = true;
}

}  // namespace engine
