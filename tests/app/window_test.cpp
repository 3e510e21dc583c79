#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/resources.h"
#include "engine/render/frame_showing.h"
#include "engine/render/gpu.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/pictures.h"
#include "tests/support/scene_test.h"
#include "tests/support/shell.h"

using namespace engine;

namespace {

/// While set, the display seems to take a swap interval whatever it answers: through X's own interface, where this X
/// server refuses it, as through EGL, where it takes it and does not wait.
std::atomic<bool> intervalSeemsTaken = false;
std::atomic<long> swaps = 0;
/// While set, a swap leaves the back buffer magenta, as a display may hand it back holding anything.
std::atomic<bool> scribbleAfterSwaps = false;

void Scribble() {
    GLint framebuffer = 0;
    GLfloat clear[4] = {};
    GLboolean mask[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
}

template <class Function>
Function Real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_GL_SetSwapInterval(int interval) {
    static const auto real = Real<int (*)(int)>("SDL_GL_SetSwapInterval");
    const int answer = real(interval);
    return intervalSeemsTaken ? 0 : answer;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto real = Real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    ++swaps;
    real(window);
    if (scribbleAfterSwaps) Scribble();
}

namespace {

TEST(CommandLine, ABadOneGivesUsageAndCodeTwo) {
    for (const char* arguments : {"--colour", "--size 12", "--size 800x600x2", "--size 0x0", "--data"}) {
        const auto [exitCode, output] = test::Shell(std::string("./tiblo ") + arguments);
        EXPECT_EQ(exitCode, 2) << arguments;
        EXPECT_NE(output.find("Usage"), std::string::npos) << arguments;
    }
    EXPECT_EQ(test::Shell("./tiblo --help").exitCode, 0);
}

TEST(CommandLine, NoDisplayGivesOneSentence) {
    for (const char* runtimeFolder : {"XDG_RUNTIME_DIR=/nonexistent", "-u XDG_RUNTIME_DIR"}) {
        const auto [exitCode, output] = test::Shell(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 60 ./tiblo", runtimeFolder));
        EXPECT_EQ(exitCode, 1) << runtimeFolder;
        EXPECT_EQ(output, "The game needs a display to open its window on, and there is none.\n") << runtimeFolder;
    }
}

TEST(CommandLine, VersionGivesNameAndVersion) {
    const auto [exitCode, output] = test::Shell("./tiblo --version");
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(output.starts_with("Tiblo's Town 1.")) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

/// What a start prints on the terminal, up to a few seconds after the first picture, besides the line that says it is
/// up.
std::string TerminalLinesOfAStart(const std::string& options) {
    const std::string out = (Folders::Data() / "terminal").string();
    const auto [exitCode, output] = test::Shell(fmt::format(
        "export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TIBLO_SAY_FIRST_PICTURE=1 ASAN_OPTIONS=detect_leaks=0; "
        ": >'{0}'; ./tiblo --data '{0}.data' {1} >'{0}' 2>&1 & game=$!; for i in $(seq 900); do "
        "grep -q '^First picture$' '{0}' && break; sleep 0.1; done; sleep 4; kill $game; wait $game; "
        "grep -c '^First picture$' '{0}'; grep -v '^First picture$' '{0}'",
        out, options));
    EXPECT_TRUE(output.starts_with("1\n")) << "no first picture: " << output;
    return output.substr(std::min<size_t>(2, output.size()));
}

TEST(CommandLine, AHealthyStartPrintsNothingButVerboseGivesTheWholeLog) {
    EXPECT_EQ(TerminalLinesOfAStart(""), "");
    EXPECT_GT(std::ranges::count(TerminalLinesOfAStart("--verbose"), '\n'), 10);
}

TEST(CommandLine, ASecondGameOnAFolderInUseSaysSoAndStops) {
    const auto folder = Folders::Data() / "town";
    const std::string start = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 ./tiblo "
        "--data '{}'",
        folder.string());
    int claimed[2] = {};
    ASSERT_EQ(pipe(claimed), 0);
    const pid_t first = fork();
    if (first == 0) {
        Folders::SetData(folder);
        if (!Folders::Claim() || write(claimed[1], "!", 1) != 1) std::_Exit(1);
        pause();
    }
    char sign = 0;
    ASSERT_EQ(read(claimed[0], &sign, 1), 1);
    const auto [exitCode, output] = test::Shell(start);
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(output, fmt::format("Tiblo's Town is already open on the folder {}, and two games would save over each "
                                  "other.\n",
                                  folder.string()));
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(test::Shell(start).output, "The game needs a display to open its window on, and there is none.\n");
}

/// Runs on an X server of its own, 400 x 300, whose screen is a file.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // The virtual display answers no refresh rate, so the game's own is taken: swaps faster by a fifth than it are
        // found not to wait however busy the machine, where the fastest displays' rate would need a quiet one.
        FrameShowing::slowestTaken = 0;
        std::filesystem::create_directories(_folder);
        const std::string started =
            test::Shell(
                fmt::format("cd '{}'; Xvfb -displayfd 3 -noreset -fbdir . -screen 0 400x300x24 3>display "
                            ">/dev/null 2>&1 & echo $!; for i in $(seq 300); do [ -s display ] || sleep 0.1; done",
                            _folder.string()))
                .output;
        _server = std::stoi(started);
        setenv("DISPLAY", fmt::format(":{}", std::stoi(Files::Read(_folder / "display").value())).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The graphics driver leaks a few bytes and is then unloaded, so no suppression can name it.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
#ifdef __SANITIZE_ADDRESS__
        __lsan_disable();
#endif
    }

    void TearDown() override {
        // A test that failed half way leaves the swaps as SDL makes them for the tests that follow in this program,
        // and the window of the next is made and drawn as a window is by default.
        intervalSeemsTaken = scribbleAfterSwaps = false;
        FrameShowing::slowestTaken = FrameShowing::kFastestDisplay;
        unsetenv("SDL_VIDEO_X11_FORCE_EGL");
        unsetenv("TIBLO_DRAW_WHOLE");
        if (_server > 0) kill(_server, SIGTERM);
    }

    /// 0xRRGGBB, from the top left. The pixels are the end of the file.
    unsigned ScreenPixel(int x, int y) const {
        const std::string screen = Files::Read(_folder / "Xvfb_screen0").value();
        unsigned pixel = 0;
        std::memcpy(&pixel, &screen.at(screen.size() - 4 * ((300 - y) * 400 - x)), sizeof pixel);
        return pixel & 0xFFFFFF;
    }

    /// How many pixels of the screen differ from the plainest drawing of the scene now, with nothing left out.
    int PixelsDifferingFromAWholeDrawing() const {
        const TexturePtr whole = test::PlainCapture();
        const std::string screen = Files::Read(_folder / "Xvfb_screen0").value();
        const char* pixels = screen.data() + screen.size() - 4 * 400 * 300;
        int differ = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x) {
                unsigned shown = 0;
                std::memcpy(&shown, pixels + 4 * (y * 400 + x), sizeof shown);
                const Pixel p = whole->Pixels()[(299 - y) * 400 + x];
                differ += (shown & 0xFFFFFF) != (unsigned{p.r} << 16 | unsigned{p.g} << 8 | p.b);
            }
        return differ;
    }

private:
    /// A folder of each test's own: the server of the test before, run in the same program, may still be ending in its
    /// own, and takes its screen's file with it.
    const std::filesystem::path _folder = Folders::Data() / fmt::format("x{}", ++_servers);
    static inline int _servers = 0;
    int _server = 0;
};

TEST_F(RealWindow, ShowsTheSceneAndTakesAClick) {
    Window::Open({"Test", 400, 300});
    test::Spawn("{Camera: {background: '#0000FF'}}");
    const auto button =
        test::Spawn(
            "{Canvas: {}, children: [{RectTransform: {anchor: top-left, position: [200, -200], size: [400, 400]},"
            "                         Image: {color: '#FF0000'}, Button: {}}]}")
            ->GetComponentInChildren<Button>();
    bool clicked = false;
    button->onClick += [&] {
        clicked = true;
        Application::Quit();
    };
    button->CallAfter(0.5f, [] { test::Shell("xdotool mousemove 60 60 sleep 0.2 click 1"); });
    button->CallAfter(20, Application::Quit);
    Window::Run();

    EXPECT_TRUE(clicked);
    EXPECT_EQ(ScreenPixel(60, 60), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(60, 240), 0x0000FFu);
    Window::Close();
}

// A window opened again, or one that could not be opened, finds SDL as the first found it: nothing of the last is kept
// running, such as the events a closed window left behind.
TEST_F(RealWindow, ClosingOrFailingToOpenLeavesSdlAsItWasFound) {
    const Uint32 before = SDL_WasInit(SDL_INIT_EVERYTHING);
    for (int time = 1; time <= 2; ++time) {
        Window::Open({"Test", 400, 300});
        EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
        Window::Close();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), before) << "closed " << time << " times";
    }
    unsetenv("DISPLAY");
    EXPECT_THROW(Window::Open({"Test", 400, 300}), std::runtime_error);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), before) << "after failing to open";
}

/// A camera with the keys given, and a small red square, `Moving`, over a large yellow one.
Ref<SceneObject> SquareOverBack(const std::string& camera = "") {
    test::Spawn(fmt::format("{{at: [0, 0, -10], Camera: {{background: '#203040'{}}}}}", camera));
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {}}, {name: Moving, at: [-3, 2], SpriteRenderer: {order: 1}}]}");
    scene->Find("Back")->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 1, 0}, 4);
    scene->Find("Moving")->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 0, 0}, 1);
    return scene;
}

// The pictures that whole drawings of the screen keep, while a camera keeps what holds still, went with the last
// window's context: a window opened after it draws them all again rather than only what changed over nothing.
TEST_F(RealWindow, AWindowOpenedAfterAnotherKeepsNothingOfTheLastOnesWholeDrawings) {
    Window::Open({"Test", 400, 300});
    const auto scene = SquareOverBack(", keepStill: true");
    for (int frame = 0; frame < 3; ++frame) Screen::Capture();
    Window::Close();

    Window::Open({"Test", 400, 300});
    scene->Find("Moving")->SetLocalPositionXY({-1, 1});
    const TexturePtr kept = Screen::Capture();
    EXPECT_TRUE(std::ranges::equal(kept->Pixels(), test::PlainCapture()->Pixels()));
    Window::Close();
}

// Drawing with no window open makes a hidden context of its own, on a driver that shows nothing. A window opened after
// it is on the display all the same, draws again what was made in the hidden one, and closing it leaves SDL as it was
// found before any of it.
TEST_F(RealWindow, OpensOnTheDisplayAfterDrawingWithNoWindowOpen) {
    const Uint32 before = SDL_WasInit(SDL_INIT_EVERYTHING);
    Screen::SetSize(400, 300);
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#0000FF'}}");
    const auto square = test::Spawn("{SpriteRenderer: {}}")->GetComponent<SpriteRenderer>();
    square->sprite = test::PlainSprite({1, 0, 0}, 2);
    Screen::Capture();

    Window::Open({"Test", 400, 300});
    square->CallAfter(0.5f, Application::Quit);
    Window::Run();
    EXPECT_EQ(ScreenPixel(200, 150), 0xFF0000u);
    EXPECT_EQ(ScreenPixel(10, 10), 0x0000FFu);
    Window::Close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), before);
}

// The work given to do meanwhile runs beside the opening, on a thread of its own, and is over when Open returns or
// throws; what it throws goes no further.
TEST_F(RealWindow, TheWorkDoneMeanwhileIsOverWhenOpenReturnsOrThrows) {
    std::atomic<int> done = 0;
    std::atomic<bool> besideTheOpening = false;
    const std::thread::id opening = std::this_thread::get_id();
    Window::Options options{"Test", 400, 300};
    options.meanwhile = [&] {
        besideTheOpening = std::this_thread::get_id() != opening;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ++done;
    };
    Window::Open(options);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(besideTheOpening);
    Window::Close();

    options.meanwhile = [] { throw std::runtime_error("not listed"); };
    EXPECT_NO_THROW(Window::Open(options));
    Window::Close();

    unsetenv("DISPLAY");
    options.meanwhile = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ++done;
    };
    EXPECT_THROW(Window::Open(options), std::runtime_error);
    EXPECT_EQ(done, 2);
}

// Once nothing has changed for a while the frames come less often, and the first change brings the whole rate back.
TEST_F(RealWindow, AStillScreenRunsFewerFramesUntilSomethingMoves) {
    struct Frames : Component {
        void Update() override {
            ++count;
            if (moving) Owner()->SetLocalPositionXY({x += 0.01f, 0});
        }
        int count = 0;
        bool moving = false;
        float x = 0;
    };
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#0000FF'}}");
    const auto mover = test::Spawn("{SpriteRenderer: {}}");
    mover->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 0, 0}, 1);
    const auto frames = mover->AddComponent<Frames>();
    int still = 0, moving = 0;
    frames->CallAfter(1, [&] { still = frames->count; });
    frames->CallAfter(2, [&] {
        still = frames->count - still;
        moving = frames->count;
        frames->moving = true;
    });
    frames->CallAfter(3, [&] {
        moving = frames->count - moving;
        Application::Quit();
    });
    Window::Run();

    EXPECT_LT(still, moving * 0.6) << "a still screen ran as many frames as a moving one";
    EXPECT_GT(still, moving / 5) << "a still screen stopped running its frames";
    Window::Close();
}

// Through EGL this X server takes a swap interval and does not wait for it, so the swaps alone would let a moving scene
// run as fast as it can be drawn: the clock must pace it at the game's rate.
TEST_F(RealWindow, ADisplayThatDoesNotWaitForItsSwapsIsPacedByTheClock) {
    setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
    struct Frames : Component {
        void Update() override {
            ++count;
            Owner()->SetLocalPositionXY({std::sin(count * 0.1f), 0});
        }
        int count = 0;
    };
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#0000FF'}}");
    const auto mover = test::Spawn("{SpriteRenderer: {}}");
    mover->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 0, 0}, 1);
    const auto frames = mover->AddComponent<Frames>();
    int counted = 0;
    frames->CallAfter(1, [&] { counted = frames->count; });
    frames->CallAfter(2, [&] {
        counted = frames->count - counted;
        Application::Quit();
    });
    Window::Run();

    EXPECT_LE(counted, Application::targetFrameRate + 3) << "the frames outran the game's rate";
    EXPECT_GT(counted, Application::targetFrameRate / 3);
    Window::Close();
}

// Where the display takes the swap interval the frames are swapped, even where parts of the back buffer can be copied
// to the screen; once the swaps are found not to wait, the clock paces the frames and only what changes is drawn and
// copied out, from the first frame after the swaps showing just what a whole drawing does, though the last swap left
// anything in the back buffer.
TEST_F(RealWindow, ShowsBySwappingUntilTheDisplayIsFoundNotToWaitAndThenCopiesWhatChanges) {
    struct Frames : Component {
        void Update() override {
            if (moving) Owner()->SetLocalPositionXY({3 * std::sin(++count * 0.05f), 1});
        }
        int count = 0;
        bool moving = true;
    };
    intervalSeemsTaken = scribbleAfterSwaps = true;
    Window::Open({"Test", 400, 300});
    intervalSeemsTaken = false;
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#203040'}}");
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {alpha: 0.5}}, {name: Moving, SpriteRenderer: {order: 1}}]}");
    scene->Find("Back")->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 1, 0}, 6);
    scene->Find("Moving")->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 0, 0}, 1);
    const auto frames = scene->Find("Moving")->AddComponent<Frames>();
    const long swapsBefore = swaps;
    long swapped = 0, swappedAfter = 0, presented = 0;
    double filled = 0;
    int differ = -1, differAfterExposed = -1;
    frames->CallAfter(0.6f, [&] {
        swapped = swaps - swapsBefore;
        presented = Window::PresentedFrames();
        filled = Gpu::FilledPixels();
    });
    frames->CallAfter(0.9f, [&] {
        swappedAfter = swaps - swapsBefore - swapped;
        presented = Window::PresentedFrames() - presented;
        filled = Gpu::FilledPixels() - filled;
        frames->moving = false;
    });
    frames->CallAfter(1.f, [&] {
        differ = PixelsDifferingFromAWholeDrawing();
        // Uncovered, the window shows its back buffer whole, which must hold all the picture and nothing of the swaps.
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&exposed);
    });
    frames->CallAfter(1.1f, [&] { differAfterExposed = PixelsDifferingFromAWholeDrawing(); });
    frames->CallAfter(1.2f, Application::Quit);
    Window::Run();
    scribbleAfterSwaps = false;

    EXPECT_GT(swapped, FrameShowing::kSwapsToTrust)
        << "the frames were not swapped while the display took the interval";
    EXPECT_EQ(swappedAfter, 0) << "the frames went on swapping after the swaps were found not to wait";
    EXPECT_GT(presented, 10) << "the moving square was not shown";
    EXPECT_LT(filled / std::max(presented, 1L), 0.25 * 400 * 300) << "more than what changed was drawn";
    EXPECT_EQ(differ, 0) << "pixels differ from a whole drawing";
    EXPECT_EQ(differAfterExposed, 0) << "pixels differ from a whole drawing once the window was uncovered";
    Window::Close();
}

// Drawn whole to measure against, the frames are still swapped, every one, after the display is found not to wait for
// its swaps, and the window says once that the clock paces them, not that only what changes is shown.
TEST_F(RealWindow, DrawnWholeGoesOnSwappingOnceTheDisplayIsFoundNotToWait) {
    setenv("TIBLO_DRAW_WHOLE", "1", 1);
    const test::LogCapture log;
    intervalSeemsTaken = true;
    Window::Open({"Test", 400, 300});
    intervalSeemsTaken = false;
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#203040'}}");
    const auto square = test::Spawn("{SpriteRenderer: {}}")->GetComponent<SpriteRenderer>();
    square->sprite = test::PlainSprite({1, 0, 0}, 1);
    const long swapsBefore = swaps;
    long swapped = 0, presented = 0;
    square->CallAfter(0.6f, [&] {
        swapped = swaps - swapsBefore;
        presented = Window::PresentedFrames();
    });
    square->CallAfter(0.9f, [&] {
        swapped = swaps - swapsBefore - swapped;
        presented = Window::PresentedFrames() - presented;
        Application::Quit();
    });
    Window::Run();
    unsetenv("TIBLO_DRAW_WHOLE");

    EXPECT_GT(presented, 10);
    EXPECT_EQ(swapped, presented) << "a frame drawn whole was not swapped";
    EXPECT_EQ(log.Count("does not wait for its swap interval, so the clock paces the frames"), 1);
    EXPECT_EQ(log.Count("only what changes is shown"), 0);
    Window::Close();
}

// The clock paces the frames by when each is due, not by how long the last one slept: a sleep that wakes a little
// late, as every sleep does, is made up in the next frame, while after a hitch the frames do not hurry to catch up.
TEST(FramePacing, KeepsToTheRateThoughEverySleepWakesLateAndDoesNotHurryAfterAHitch) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::microseconds;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 90));
    const Clock::time_point start;
    std::vector<Clock::time_point> began;
    Clock::time_point due = start, now = start;
    while (now < start + std::chrono::seconds(2)) {
        began.push_back(now);
        // The frame's work, a hitch of three frames' time once, and a wake-up 0.3 ms late.
        now += began.size() == 150 ? 3 * frame : microseconds(2000);
        due = Window::NextFrameDue(due, began.back(), frame);
        now = std::max(now, due) + microseconds(300);
    }
    EXPECT_EQ(std::ranges::count_if(began, [&](Clock::time_point at) { return at < start + std::chrono::seconds(1); }),
              90)
        << "late wake-ups slowed the frames down";
    for (size_t i = 150; i < 155; ++i) EXPECT_GE(began[i + 1] - began[i], frame) << "frame " << i << " was hurried";
}

// Only what changes is drawn again, over the picture kept from before: the window must show just what a whole
// drawing does, and nothing at all is drawn or shown while nothing changes. Returns the pixels that differ.
int RedrawWhatChanges(const std::string& camera, const std::function<unsigned(int, int)>& screenPixel) {
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: " + camera + "}");
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {alpha: 0.5}}, {name: Moving, at: [-3, 2], SpriteRenderer: {}},"
        "            {name: Turning, at: [3, -2], SpriteRenderer: {order: 1}}, {name: Going, at: [4, 3], "
        "SpriteRenderer: {order: 2}}, {name: Sliding, at: [-5, -3.5], SpriteRenderer: {}},"
        "            {name: Row, at: [0, -3.5], TextRenderer: {text: 'OOOOOOOOOOOO', size: 1.5, box: [13, 2],"
        "                                                      color: '#00FFFF', order: 3}}]}");
    const auto sprite = [&](const std::string& name, Color color, float units) {
        scene->Find(name)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(color, units);
    };
    sprite("Back", {1, 1, 0}, 6);
    sprite("Moving", {1, 0, 0}, 1);
    sprite("Turning", {0, 1, 0}, 2);
    sprite("Going", {0, 0, 1}, 1.5f);
    // The letters are one batch of many quads, which what slides from one end of their row to the other cuts in two.
    sprite("Sliding", {1, 0, 1}, 0.8f);
    long presentedWhenStill = -1;
    const auto clock = scene->Find("Back")->GetComponent<SpriteRenderer>();
    const auto move = [&](float x) { scene->Find("Moving")->SetLocalPositionXY({x, 1}); };
    // Moving again over what held still, then over the same once that has changed beneath it.
    clock->CallAfter(0.3f, [&] { move(-1.5f); });
    clock->CallAfter(0.4f, [&] { move(-1.2f); });
    clock->CallAfter(0.45f, [&] {
        clock->color = {1, 1, 1, 0.8f};
        move(-1.f);
    });
    clock->CallAfter(0.5f, [&] { scene->Find("Turning")->SetEulerAngles({0, 0, 30}); });
    clock->CallAfter(0.55f, [&] { move(-1.5f); });
    clock->CallAfter(0.7f, [&] { scene->Find("Going")->SetActive(false); });
    clock->CallAfter(0.8f, [&] { scene->Find("Sliding")->SetLocalPositionXY({5, -3.5f}); });
    clock->CallAfter(0.9f, [&] { presentedWhenStill = Window::PresentedFrames(); });
    clock->CallAfter(1.9f, Application::Quit);
    Window::Run();

    EXPECT_EQ(Window::PresentedFrames(), presentedWhenStill) << "a still picture was drawn again";
    const TexturePtr whole = test::PlainCapture();
    int differ = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const Pixel p = whole->Pixels()[(299 - y) * 400 + x];
            differ += screenPixel(x, y) != (unsigned{p.r} << 16 | unsigned{p.g} << 8 | p.b);
        }
    return differ;
}

TEST_F(RealWindow, RedrawsOnlyWhatChangesAndShowsWhatAWholeDrawingShows) {
    const auto pixel = [&](int x, int y) { return ScreenPixel(x, y); };
    EXPECT_EQ(RedrawWhatChanges("{background: '#203040'}", pixel), 0) << "pixels differ from a whole drawing";
    EXPECT_EQ(ScreenPixel(115, 90), 0xD2D60Du) << "the moved square's old place was not redrawn";
    EXPECT_EQ(ScreenPixel(155, 120), 0xFF0000u);
    Window::Close();
}

TEST_F(RealWindow, RedrawsOnlyWhatChangesBetweenBars) {
    const auto pixel = [&](int x, int y) { return ScreenPixel(x, y); };
    EXPECT_EQ(RedrawWhatChanges("{background: '#203040', narrowest: [16, 9], bars: '#FF00FF'}", pixel), 0)
        << "pixels differ from a whole drawing";
    EXPECT_EQ(ScreenPixel(200, 5), 0xFF00FFu);
    Window::Close();
}

// Something goes, so that nothing is kept, and then much of the picture changes at once, as when a fade over all ends
// beneath a scene that moves; then it goes on moving, and the kept squares are made again.
TEST_F(RealWindow, AfterAWideChangeWithNothingKeptShowsWhatAWholeDrawingShows) {
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#203040'}}");
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {}}, {name: Moving, at: [-3, 2], SpriteRenderer: {order: 1}},"
        "            {name: Going, at: [4, 3], SpriteRenderer: {order: 2}}]}");
    const auto sprite = [&](const std::string& name, Color color, float units) {
        scene->Find(name)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(color, units);
    };
    sprite("Back", {1, 1, 0}, 8);
    sprite("Moving", {1, 0, 0}, 1);
    sprite("Going", {0, 0, 1}, 1.5f);
    const auto back = scene->Find("Back")->GetComponent<SpriteRenderer>();
    const auto moving = scene->Find("Moving");
    int step = 0;
    std::function<void()> tick = [&] {
        ++step;
        if (step == 3) scene->Find("Going")->SetActive(false);
        if (step == 4) back->color = {0.5f, 1, 1, 0.8f};
        moving->SetLocalPositionXY({-3.f + 0.2f * step, 2.f - 0.1f * step});
        if (step < 12) back->CallAfter(0.03f, tick);
    };
    back->CallAfter(0.2f, tick);
    back->CallAfter(1.f, Application::Quit);
    Window::Run();

    ASSERT_EQ(step, 12);
    const TexturePtr whole = test::PlainCapture();
    int differ = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const Pixel p = whole->Pixels()[(299 - y) * 400 + x];
            differ += ScreenPixel(x, y) != (unsigned{p.r} << 16 | unsigned{p.g} << 8 | p.b);
        }
    EXPECT_EQ(differ, 0) << "pixels differ from a whole drawing";
    Window::Close();
}

// A wide part moves over three half-clear layers for 20 steps, with something small popping in and out above it at
// every step if `popping`. Returns the screens of pixels filled for each frame shown from the fifth step on.
double ScreensAShownFrameOverThreeLayers(bool popping) {
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#203040'}}");
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {alpha: 0.5}}, {name: Middle, SpriteRenderer: {alpha: 0.5}},"
        "            {name: Front, SpriteRenderer: {alpha: 0.5}}, {name: Moving, SpriteRenderer: {order: 1}},"
        "            {name: Popping, at: [6, 4], SpriteRenderer: {order: 2}}]}");
    for (const char* layer : {"Back", "Middle", "Front"})
        scene->Find(layer)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 1, 0}, 16);
    const auto moving = scene->Find("Moving");
    moving->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 0, 0}, 7);
    const auto pops = scene->Find("Popping");
    pops->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({0, 0, 1}, 1);
    pops->SetActive(popping);
    int step = 0;
    double filled = 0;
    long shown = 0;
    std::function<void()> tick = [&] {
        if (++step == 5) {
            filled = Gpu::FilledPixels();
            shown = Window::PresentedFrames();
        }
        if (popping) pops->SetActive(step % 2 == 0);
        moving->SetLocalPositionXY({-2.f + 0.1f * step, 0.05f * step});
        if (step < 20) moving->GetComponent<SpriteRenderer>()->CallAfter(0.03f, tick);
    };
    moving->GetComponent<SpriteRenderer>()->CallAfter(0.2f, tick);
    moving->GetComponent<SpriteRenderer>()->CallAfter(1.f, Application::Quit);
    Window::Run();

    EXPECT_EQ(step, 20);
    EXPECT_GT(Window::PresentedFrames(), shown);
    return (Gpu::FilledPixels() - filled) / std::max(Window::PresentedFrames() - shown, 1L) / (400 * 300);
}

// In a window that has kept nothing yet, a wide part that goes on moving is drawn over what is kept beneath it from its
// second change on, not drawn whole with all that lies beneath it in every frame.
TEST_F(RealWindow, AWideMovingPartIsSoonDrawnOverAKeptPicture) {
    EXPECT_LT(ScreensAShownFrameOverThreeLayers(false), 1.5)
        << "the moving part was drawn with all beneath it in every frame";
    Window::Close();
}

// Something small comes and goes above a wide part that goes on moving, as a balloon does that pops and comes back:
// the pictures kept beneath the moving part stay, and the window still shows what a whole drawing does.
TEST_F(RealWindow, WhatComesAndGoesAboveLeavesThePicturesKeptBeneath) {
    EXPECT_LT(ScreensAShownFrameOverThreeLayers(true), 1.3)
        << "the moving part was drawn with all beneath it whenever something came or went";
    EXPECT_EQ(PixelsDifferingFromAWholeDrawing(), 0) << "pixels differ from a whole drawing";
    Window::Close();
}

// A veil comes over all that held still beneath a wide part that had moved, as when a question comes up over a scene,
// so that every square would have its kept picture made again at once, deeper: a frame makes only some of them, so
// that it costs less than drawing the whole picture, and the window still shows what a whole drawing does.
TEST_F(RealWindow, AVeilOverAllThatHeldStillCostsLessThanAWholeDrawing) {
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#203040'}}");
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {alpha: 0.5}}, {name: Middle, SpriteRenderer: {alpha: 0.5}},"
        "            {name: Moving, SpriteRenderer: {order: 1, alpha: 0.5}},"
        "            {name: Veil, active: false, SpriteRenderer: {order: 2, alpha: 0.5}}]}");
    for (const char* layer : {"Back", "Middle", "Moving", "Veil"})
        scene->Find(layer)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite({1, 1, 0}, 16);
    const auto moving = scene->Find("Moving");
    int step = 0;
    double before = 0, veiled = 0;
    std::function<void()> tick = [&] {
        ++step;
        if (step <= 6) moving->SetLocalPositionXY({0.05f * step, 0});
        if (step == 9) {
            before = Gpu::FilledPixels();
            scene->Find("Veil")->SetActive(true);
        }
        if (step == 10) veiled = (Gpu::FilledPixels() - before) / (400 * 300);
        if (step < 12) moving->GetComponent<SpriteRenderer>()->CallAfter(0.03f, tick);
    };
    moving->GetComponent<SpriteRenderer>()->CallAfter(0.2f, tick);
    moving->GetComponent<SpriteRenderer>()->CallAfter(1.f, Application::Quit);
    Window::Run();

    ASSERT_EQ(step, 12);
    // Drawn whole, the four half-clear layers fill four screens; making every square's picture would fill five.
    EXPECT_GT(veiled, 1);
    EXPECT_LT(veiled, 4) << "the frame in which the veil came made the picture of every square";
    EXPECT_EQ(PixelsDifferingFromAWholeDrawing(), 0) << "pixels differ from a whole drawing";
    Window::Close();
}

// Things come and go beneath what goes on moving, so that the batches above them, and the overlay drawn after the
// scene, are numbered anew: every picture kept of more than lies beneath the first that came or went must be dropped,
// even where what moves is not the next batch above the picture, as inside a mask. At every pause and at the end the
// window must show what a whole drawing does.
TEST_F(RealWindow, WhatComesAndGoesBeneathOrInAnEarlierListShowsWhatAWholeDrawingShows) {
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#203040'}}");
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {alpha: 0.5}}, {name: Below, at: [-1, 0], SpriteRenderer: {}},"
        "            {name: Front, SpriteRenderer: {alpha: 0.5}},"
        "            {name: Group, at: [1, 1], SortingGroup: {}, children: [{name: Mask, SpriteMask: {}},"
        "                {name: In, SpriteRenderer: {mask: Inside}}]},"
        "            {name: Moving, SpriteRenderer: {order: 1}}]}");
    const auto overlay = test::Spawn(
        "{Canvas: {}, children: [{name: Badge, Image: {color: '#00FF00'},"
        "                         RectTransform: {anchor: top-left, position: [40, -40], size: [30, 30]}},"
        "                        {name: Sliding, Image: {color: '#FF00FF80'},"
        "                         RectTransform: {anchor: top-left, position: [60, -150], size: [40, 40]}}]}");
    const auto sprite = [&](const Ref<SceneObject>& parent, const std::string& name, Color color, float units) {
        parent->Find(name)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(color, units);
    };
    sprite(scene, "Back", {1, 1, 0}, 16);
    sprite(scene, "Below", {0, 0, 1}, 2);
    sprite(scene, "Front", {0, 1, 1}, 16);
    sprite(scene->Find("Group"), "In", {1, 1, 1}, 3);
    scene->Find("Group")->Find("Mask")->GetComponent<SpriteMask>()->sprite = test::PlainSprite({1, 1, 1}, 2);
    sprite(scene, "Moving", {1, 0, 0}, 5);
    const auto moving = scene->Find("Moving");
    const auto sliding = overlay->Find("Sliding")->GetComponent<RectTransform>();
    constexpr int kSteps = 36;
    int step = 0, worst = 0;
    std::function<void()> tick = [&] {
        // Every sixth step is followed by a pause, after which the window shows that step's picture.
        if (step % 6 == 0) worst = std::max(worst, PixelsDifferingFromAWholeDrawing());
        ++step;
        if (step % 3 == 0) scene->Find("Below")->SetActive(step % 2 == 0);
        if (step % 4 == 1) scene->Find("Group")->SetActive(step % 8 != 1);
        if (step % 5 == 2) overlay->Find("Badge")->SetActive(step % 10 != 2);
        scene->Find("Group")->Find("In")->SetLocalPositionXY({0.1f * (step % 5) - 0.2f, 0});
        moving->SetLocalPositionXY({-2.f + 0.1f * step, 0.05f * step});
        sliding->SetAnchoredPosition({60.f + 4 * step, -150.f});
        if (step < kSteps) moving->GetComponent<SpriteRenderer>()->CallAfter(step % 6 == 0 ? 0.2f : 0.03f, tick);
    };
    moving->GetComponent<SpriteRenderer>()->CallAfter(0.2f, tick);
    moving->GetComponent<SpriteRenderer>()->CallAfter(3.f, Application::Quit);
    Window::Run();

    ASSERT_EQ(step, kSteps);
    worst = std::max(worst, PixelsDifferingFromAWholeDrawing());
    EXPECT_EQ(worst, 0) << "pixels differ from a whole drawing";
    Window::Close();
}

// The window is made smaller and then larger again while something moves: each time it must show just what a whole
// drawing of its new size does, with no rows left from the old size, and go on running.
void ResizeWhileMoving(const std::function<unsigned(int, int)>& screenPixel) {
    Window::Open({"Test", 400, 300});
    const auto scene = SquareOverBack();
    const auto moving = scene->Find("Moving");
    struct Size {
        int width, height;
    };
    std::vector<std::pair<Size, int>> differing;
    const auto compare = [&](Size size) {
        const TexturePtr whole = test::PlainCapture();
        int differ = whole->Width() == size.width && whole->Height() == size.height ? 0 : -1;
        for (int y = 0; differ >= 0 && y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const Pixel p = whole->Pixels()[(size.height - 1 - y) * size.width + x];
                differ += screenPixel(x, y) != (unsigned{p.r} << 16 | unsigned{p.g} << 8 | p.b);
            }
        differing.push_back({size, differ});
    };
    const auto clock = scene->Find("Back")->GetComponent<SpriteRenderer>();
    float at = 0.3f;
    for (const Size size : {Size{320, 240}, Size{400, 300}}) {
        clock->CallAfter(at, [size] {
            test::Shell(fmt::format("xdotool search --name '^Test$' windowsize {} {}", size.width, size.height));
        });
        // Only the small square moves after the resize, so that only it is drawn again.
        clock->CallAfter(at + 0.5f, [moving] { moving->SetLocalPositionXY({-1, 1}); });
        clock->CallAfter(at + 0.7f, [moving] { moving->SetLocalPositionXY({1, -1}); });
        clock->CallAfter(at + 1.f, [&, size] { compare(size); });
        at += 1.2f;
    }
    clock->CallAfter(at, Application::Quit);
    Window::Run();

    ASSERT_EQ(differing.size(), 2u);
    for (const auto& [size, differ] : differing)
        EXPECT_EQ(differ, 0) << "at " << size.width << " x " << size.height << ", pixels differ from a whole drawing";
    Window::Close();
}

TEST_F(RealWindow, ShowsTheWholePictureAfterAResize) {
    ResizeWhileMoving([&](int x, int y) { return ScreenPixel(x, y); });
}

// Through EGL there is no showing of a part of the back buffer, so the picture is kept apart and shown whole.
TEST_F(RealWindow, ThroughEglRedrawsOnlyWhatChanges) {
    setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
    EXPECT_EQ(RedrawWhatChanges("{background: '#203040', narrowest: [16, 9], bars: '#FF00FF'}",
                                [&](int x, int y) { return ScreenPixel(x, y); }),
              0)
        << "pixels differ from a whole drawing";
    Window::Close();
}

TEST_F(RealWindow, ThroughEglShowsTheWholePictureAfterAResize) {
    setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
    ResizeWhileMoving([&](int x, int y) { return ScreenPixel(x, y); });
}

TEST_F(RealWindow, NoOpenGlEsGivesOneSentence) {
    const auto [exitCode, output] =
        test::Shell("SDL_VIDEO_X11_FORCE_EGL=1 SDL_VIDEO_EGL_DRIVER=/nonexistent timeout 60 ./tiblo");
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(output.starts_with("The game needs OpenGL ES 3, which could not be started")) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

TEST_F(RealWindow, TheGameStartsAndEndsCleanlyWhenAskedTo) {
    const auto [exitCode, output] = test::Shell(
        "./tiblo --size 400x300 & game=$!; timeout 60 xdotool search --sync --name Tiblo && sleep 5; kill $game; wait "
        "$game");
    EXPECT_EQ(exitCode, 0) << output;
}

/// Spoils the paths of the checkout that a program was built with, so that it has nothing there to fall back on.
void CutOffFromCheckout(const std::filesystem::path& program) {
    // A program built for the sanitizers is far larger than any file the game reads.
    std::string bytes = Files::Read(program, static_cast<std::size_t>(std::filesystem::file_size(program))).value();
    for (const auto& folder : {Content::SourceFolder(), Content::BakedFolder()}) {
        const std::size_t at = bytes.find(folder.string() + '\0');
        ASSERT_NE(at, bytes.npos) << folder;
        bytes[at] = '?';
    }
    std::ofstream(program, std::ios::binary) << bytes;
}

TEST_F(RealWindow, TheInstalledGameRunsFromAnyFolderWithoutTheCheckout) {
    const std::filesystem::path prefix = Folders::Data() / "my games", bin = prefix / "bin";
    const auto installing = test::Shell(
        fmt::format("cmake --install . --prefix '{}' && cp tiblo-play '{}'", prefix.string(), bin.string()));
    ASSERT_EQ(installing.exitCode, 0) << installing.output;
    EXPECT_TRUE(exists(prefix / "share/applications/tiblo.desktop"));
    for (const char* file :
         {"share/icons/hicolor/scalable/apps/tiblo.svg", "share/icons/hicolor/48x48/apps/tiblo.png",
          "share/icons/hicolor/256x256/apps/tiblo.png", "share/metainfo/invalid.tiblo.town.metainfo.xml",
          "share/man/man6/tiblo.6.gz", "share/doc/tiblo/NOTICE", "share/tiblo/baked/fonts/OFL.txt"})
        EXPECT_TRUE(exists(prefix / file)) << file;
    CutOffFromCheckout(bin / "tiblo");
    CutOffFromCheckout(bin / "tiblo-play");
    const auto runElsewhere = [&](const std::string& command) {
        return test::Shell(fmt::format("cd / && PATH='{}':$PATH && {{ {}; }}", bin.string(), command));
    };

    const auto game = runElsewhere(
        "tiblo --size 400x300 & game=$!; timeout 60 xdotool search --sync --name Tiblo && sleep 3; kill $game; "
        "wait $game");
    EXPECT_EQ(game.exitCode, 0) << game.output;

    // The driver finds its content as the game does, and fails on any scene, picture or sound that is missing.
    const std::string visit =
        fmt::format(R"(printf 'start Map\nenter Supermarket\nwait 2\nshot %s\n' {} | tiblo-play -)",
                    (Folders::Data() / "shot.png").string());
    const auto played = runElsewhere("unset DISPLAY SDL_VIDEODRIVER; " + visit);
    EXPECT_EQ(played.exitCode, 0) << played.output;

    remove_all(prefix / "share/tiblo");
    const auto lost = runElsewhere(visit);
    EXPECT_NE(lost.exitCode, 0) << "it found content outside the installation";
    EXPECT_NE(lost.output.find("The game's pictures and sounds are missing: there are none in " +
                               (prefix / "share/tiblo").string()),
              std::string::npos)
        << lost.output;
}

}  // namespace

// What changes inside a mask, over a mask that moves, on a picture painted at run time and under a fade over all, is
// drawn again only from where nothing beneath it holds still; a mask must be drawn again whole with what it cuts.
TEST_F(RealWindow, RedrawsInsideMasksAndUnderAFadeAsAWholeDrawingDoes) {
    Window::Open({"Test", 400, 300});
    test::Spawn("{at: [0, 0, -10], Camera: {background: '#203040'}}");
    const auto scene = test::Spawn(
        "{children: [{name: Back, SpriteRenderer: {alpha: 0.5}},"
        "            {name: Group, SortingGroup: {order: 1}, children: [{name: Mask, SpriteMask: {}},"
        "                {name: In, at: [0.5, 0], SpriteRenderer: {mask: Inside}},"
        "                {name: Out, SpriteRenderer: {order: 1, mask: Outside}}]},"
        "            {name: Paint, at: [-3, -2], SpriteRenderer: {order: 2}},"
        "            {name: Moving, at: [-3, 2], SpriteRenderer: {order: 3}}, {name: Fade, SpriteRenderer: {order: "
        "9}}]}");
    const auto group = scene->Find("Group");
    const auto sprite = [&](const Ref<SceneObject>& parent, const std::string& name, Color color, float units) {
        parent->Find(name)->GetComponent<SpriteRenderer>()->sprite = test::PlainSprite(color, units);
    };
    sprite(scene, "Back", {1, 1, 0}, 6);
    sprite(group, "In", {1, 0, 0}, 2);
    sprite(group, "Out", {0, 1, 0}, 3);
    sprite(scene, "Moving", {1, 0, 1}, 1);
    sprite(scene, "Fade", {0, 0, 0}, 0.5f);
    group->Find("Mask")->GetComponent<SpriteMask>()->sprite = test::PlainSprite({1, 1, 1}, 2);
    const auto paint = std::make_shared<Texture>(8, 8, Color{0, 0, 1});
    scene->Find("Paint")->GetComponent<SpriteRenderer>()->sprite = Sprite::Create(paint, {0.5f, 0.5f}, 4);
    const auto fade = scene->Find("Fade")->GetComponent<SpriteRenderer>();
    fade->color = {0, 0, 0, 0};
    const auto clock = scene->Find("Back")->GetComponent<SpriteRenderer>();
    int step = 0;
    // The last step moves only what lies inside the mask.
    constexpr int kSteps = 45;
    std::function<void()> tick = [&] {
        ++step;
        scene->Find("Moving")->SetLocalPositionXY({-3.f + 0.13f * step, 2.f - 0.07f * step});
        if (step % 3 == 0) group->Find("In")->SetLocalPositionXY({0.1f * (step % 7) - 0.3f, 0.1f * (step % 5)});
        if (step % 4 == 0) group->Find("Mask")->SetLocalPositionXY({0.1f * (step % 4), 0});
        if (step % 5 == 0) {
            paint->SetPixel(step % 8, step / 8 % 8, {1, 1, 1});
            paint->Apply();
        }
        if (step > 20 && step < 30) fade->color = {0, 0, 0, 0.05f * (step - 20)};
        if (step == 30) fade->color = {0, 0, 0, 0};
        if (step == 35) clock->color = {1, 1, 1, 0.7f};
        if (step < kSteps) clock->CallAfter(0.03f, tick);
    };
    clock->CallAfter(0.2f, tick);
    clock->CallAfter(2.5f, Application::Quit);
    Window::Run();

    ASSERT_EQ(step, kSteps);
    const TexturePtr whole = test::PlainCapture();
    int differ = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const Pixel p = whole->Pixels()[(299 - y) * 400 + x];
            differ += ScreenPixel(x, y) != (unsigned{p.r} << 16 | unsigned{p.g} << 8 | p.b);
        }
    EXPECT_EQ(differ, 0) << "pixels differ from a whole drawing";
    EXPECT_EQ(ScreenPixel(200, 150), 0xFF0000u) << "what lies inside the mask is not shown";
    Window::Close();
}
