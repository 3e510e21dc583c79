// The real game, scene by scene, at 1280 x 720. It can only start once, so all of this shares one run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <thread>

#include "bench/idle_bench.h"
#include "bench/limit_program.h"
#include "bench/played.h"
#include "bench/timing.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "tests/support/play_driver.h"
#include "tests/support/play_game.h"
#include "tests/support/town.h"

using namespace engine;

namespace {

double MainThreadNow() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Timed by the processor, the rasteriser's threads add up their work, which on an idle machine they share out. This
/// is how long a frame would take with the work of all but the main thread spread over that many cores.
constexpr double kSharedOver = 8;

/// A line of the kernel's account of this process, such as "VmRSS:".
double Megabytes(const std::string& line) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == line) status >> kilobytes;
    }
    return kilobytes / 1024;
}

/// Draws the screen and waits for the last pixel.
void Draw() {
    static const RenderTexture& picture = *new RenderTexture(Screen::Width(), Screen::Height());
    ScenePainter::Shared().PaintScreen(&picture);
    Gpu::Finish();
}

test::PlayDriver& Game() {
    static StartOnce once;
    return once([]() -> test::PlayDriver& {
        // As many rasteriser threads as a window has.
        setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
        Log::SetPrintLevel(LogLevel::Fault);
        // The folder of this game: another game of the same run may have set another since.
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / fmt::format("tiblo-bench-{}", getpid());
        auto& driver = *new test::PlayDriver({.dataFolder = folder});
        std::atexit([] { std::filesystem::remove_all(folder); });
        test::SkipTutorial();
        driver.Start();
        Draw();
        return driver;
    });
}

/// Returns the time of the frames that load the scene, set it up and first draw it; the fades are not counted.
double Enter(const std::string& scene) {
    test::PlayDriver& play = Game();
    play.Await("the screen", [&] { return !play.IsCovered(); });
    const Ref<Scene> left = SceneManager::ActiveScene();
    double total = Milliseconds([&] { test::game::EnterScene(scene); });
    double frame = 0;
    while (left) frame = Milliseconds([&] { play.Step(); });
    total += frame + Milliseconds([&] {
                 play.Step(2);
                 Draw();
             });
    play.UntilScene(scene);
    return total;
}

/// The limit program's frame, median, timed as the scenes' frames are.
double LimitFrame() {
    constexpr int kFrames = 20;
    std::vector<double> frames;
    for (int frame = 0; frame < kFrames; ++frame)
        frames.push_back(Milliseconds([] { limit::DrawFrame(Screen::Width(), Screen::Height()); }));
    return Percentile(frames, 50);
}

void Limit(benchmark::State& state) {
    Game();
    for (auto _ : state) {
        state.counters["drawn_median_ms"] = LimitFrame();
        state.counters["fill_screens"] = limit::FillScreens(Screen::Width(), Screen::Height());
    }
}

void PlayScene(benchmark::State& state, const std::string& scene) {
    const int frames = IsShort() ? 30 : 600;
    constexpr int kDrawEvery = 10;
    for (auto _ : state) {
        state.counters["load_ms"] = Enter(scene);
        std::vector<double> own, drawn, shared, fill;
        for (int frame = 0; frame < frames && !Game().IsCovered(); ++frame) {
            const double update = Milliseconds([] { Game().Step(); });
            own.push_back(update + Milliseconds([] {
                              for (const Ref<Camera>& camera : Camera::All())
                                  ScenePainter::Shared().Compose(camera.Get());
                          }));
            if (frame % kDrawEvery != 0) continue;
            const double mainThreadStart = MainThreadNow(), filledBefore = Gpu::FilledPixels();
            const double drawing = Milliseconds(Draw), mainThread = MainThreadNow() - mainThreadStart;
            fill.push_back((Gpu::FilledPixels() - filledBefore) / (Screen::Width() * Screen::Height()));
            drawn.push_back(update + drawing);
            shared.push_back(update + mainThread + (drawing - mainThread) / kSharedOver);
        }
        state.counters["own_p99_ms"] = Percentile(own, 99);
        state.counters["drawn_median_ms"] = Percentile(drawn, 50);
        state.counters["fill_screens"] = Percentile(fill, 50);
        // Measured again beside each scene, so that both see the machine as busy.
        state.counters["vs_limit"] = Percentile(drawn, 50) / LimitFrame();
        if (std::getenv("TIBLO_BENCH_CPU")) state.counters["drawn_on_8_median_ms"] = Percentile(shared, 50);
        state.counters["memory_mb"] = Megabytes("VmRSS:");
    }
}

/// With TIBLO_BENCH_FRAMES set to a file, the ways of the nail scene write a line there for each frame, tab apart: its
/// number, its time, the main thread's processor time, the time of the game's step alone, and the screens it filled.
/// Each way of drawing them writes the file anew, so pick one with the filter.
std::ofstream FramesFile() {
    const char* name = std::getenv("TIBLO_BENCH_FRAMES");
    if (name == nullptr) return {};
    std::ofstream file(name);
    file << "frame\tms\tmain_thread_ms\tstep_ms\tfill_screens\n";
    return file;
}

/// How a frame of the nail scene is drawn: as a window draws it that keeps its back buffer and copies the parts that
/// changed to the screen (as on this renderer), as one that swaps and keeps its picture apart, or whole, keeping
/// nothing, as with TIBLO_DRAW_WHOLE.
enum class Drawing { CopyingParts, Swapping, Whole };

void DrawAs(Drawing drawing) {
    // There is no window, so a picture of its size stands for its back buffer, which keeps its pixels.
    static const RenderTexture& window = *new RenderTexture(Screen::Width(), Screen::Height());
    if (drawing == Drawing::Whole) {
        static const RenderTexture& picture = *new RenderTexture(Screen::Width(), Screen::Height());
        ScenePainter::Shared().PaintScreenWhole(&picture);
        return Gpu::Finish();
    }
    const bool copying = drawing == Drawing::CopyingParts;
    ScenePainter::Shared().PaintWindow(copying, false, copying ? &window : nullptr);
    Gpu::Finish();
}

/// The nail scene under a finger that paints across the nail, every frame drawn: strokes of a second, to and fro over
/// it as a child would, each baked when the finger lifts.
void PaintStroke(benchmark::State& state, const std::string& mechanic, Drawing drawing) {
    constexpr int kStrokeFrames = 60, kStrokes = 4;
    constexpr float kAcross = 3.6f, kDown = 3.f, kTurns = 2.5f;
    for (auto _ : state) {
        Enter("Paint");
        test::PlayDriver& play = Game();
        play.UntilReachable("Mechanics/Polish");
        play.Tap("Mechanics/" + mechanic);
        play.Wait(0.5f);
        // The window's picture is made whole once, as the scene's first frame in a window would.
        ScenePainter::Shared().ForgetWindowPicture();
        DrawAs(drawing);
        std::vector<double> drawn, fill, lifts, liftFill;
        // Every frame of a stroke counts, the press and the lift too, so that a cost moved into one of them shows.
        const auto frame = [&](auto step) {
            const double filledBefore = Gpu::FilledPixels();
            drawn.push_back(Milliseconds([&] {
                step();
                DrawAs(drawing);
            }));
            fill.push_back((Gpu::FilledPixels() - filledBefore) / (Screen::Width() * Screen::Height()));
        };
        for (int stroke = 0; stroke < (IsShort() ? 1 : kStrokes); ++stroke) {
            const float height = kDown * (1 - 2 * static_cast<float>(stroke) / kStrokes);
            const auto at = [&](int frame) {
                const float along = static_cast<float>(frame) / kStrokeFrames;
                return play.AtWorld({kAcross * std::sin(along * kTurns * 2 * kPi), height - along});
            };
            frame([&] { play.Press(at(0)); });
            for (int moved = 1; moved <= kStrokeFrames; ++moved)
                frame([&] { play.MoveTo(at(moved), test::PlayDriver::kFrameSeconds); });
            frame([&] { play.Release(); });
            lifts.push_back(drawn.back());
            liftFill.push_back(fill.back());
        }
        state.counters["fill_screens"] = Percentile(fill, 50);
        state.counters["fill_max_screens"] = Percentile(fill, 99);
        state.counters["fill_worst_screens"] = *std::ranges::max_element(fill);
        state.counters["drawn_median_ms"] = Percentile(drawn, 50);
        state.counters["vs_limit"] = Percentile(drawn, 50) / LimitFrame();
        const double limit = LimitFrame();
        state.counters["worst_vs_limit"] = *std::ranges::max_element(drawn) / limit;
        // The lift bakes the stroke into the nail's picture.
        state.counters["lift_vs_limit"] = *std::ranges::max_element(lifts) / limit;
        state.counters["lift_fill_screens"] = *std::ranges::max_element(liftFill);
    }
}

/// The nail scene's ways between the hand and a nail, every frame drawn: in from the hand to the first nail as the
/// scene opens, back out to the hand once a stroke is on the nail, the question whether to paint every nail alike, and
/// in under the loupe to the next nail. Each way moves the whole view.
void PaintZoom(benchmark::State& state, Drawing drawing) {
    constexpr int kPatienceFrames = 150, kTapFrames = 4, kStrokeFrames = 60;
    constexpr float kAcross = 2.4f;
    constexpr double kStrokeBudget = 3.2;
    // Each tap waits a while first, as a child would: the question's buttons take no tap while they come in, and
    // what holds still that long is kept by the window.
    const int settleFrames = IsShort() ? 10 : 30;
    for (auto _ : state) {
        Enter("Paint");
        test::PlayDriver& play = Game();
        ScenePainter::Shared().ForgetWindowPicture();
        DrawAs(drawing);
        std::vector<double> drawn, fill;
        std::ofstream frames = FramesFile();
        const auto frame = [&](auto step) {
            const double filledBefore = Gpu::FilledPixels(), mainThreadStart = MainThreadNow();
            double stepped = 0;
            drawn.push_back(Milliseconds([&] {
                stepped = Milliseconds(step);
                DrawAs(drawing);
            }));
            fill.push_back((Gpu::FilledPixels() - filledBefore) / (Screen::Width() * Screen::Height()));
            if (frames.is_open())
                frames << fmt::format("{}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.3f}\n", drawn.size() - 1, drawn.back(),
                                      MainThreadNow() - mainThreadStart, stepped, fill.back());
        };
        const auto until = [&](const std::string& target) {
            for (int step = 0; step < kPatienceFrames && !play.CanReach(target); ++step) frame([&] { play.Step(); });
            return play.CanReach(target);
        };
        // A tap as the play driver makes it, each of its frames drawn: down, held, and up with a frame after.
        const auto tap = [&](const std::string& target) {
            for (int still = 0; still < settleFrames; ++still) frame([&] { play.Step(); });
            frame([&] { play.Press(target); });
            for (int held = 0; held < kTapFrames; ++held) frame([&] { play.Step(); });
            frame([&] {
                InputFeed::Release();
                play.Step();
            });
            frame([&] { play.Step(); });
        };
        // Drawn as the others are, but not counted: a stroke of polish across the first nail, as a child paints it
        // before going back to the hand, so that the ways out and in show a painted nail.
        const auto paint = [&] {
            const auto drawnOnly = [&](auto step) {
                step();
                DrawAs(drawing);
            };
            drawnOnly([&] { play.Tap("Mechanics/Polish"); });
            const auto at = [&](int step) {
                const float along = static_cast<float>(step) / kStrokeFrames;
                return play.AtWorld({kAcross * std::sin(along * 2 * kPi), 1.5f - 3 * along});
            };
            drawnOnly([&] { play.Press(at(0)); });
            for (int moved = 1; moved <= kStrokeFrames; ++moved)
                drawnOnly([&] { play.MoveTo(at(moved), test::PlayDriver::kFrameSeconds); });
            drawnOnly([&] { play.Release(); });
        };
        const auto way = [&]() -> const char* {
            if (!until("BackToHand")) return "The first nail did not come under the loupe.";
            paint();
            tap("BackToHand");
            // Once a nail is painted the game asks whether to paint them all alike.
            if (!until("ApplyToAll/Cancel")) return "The game did not ask whether to paint every nail alike.";
            tap("ApplyToAll/Cancel");
            // The arrow over the nail after the one just painted.
            const std::string next = until("Over2/Arrow") ? "Over2/Arrow" : "Over1/Arrow";
            if (!until(next)) return "The hand did not show the next nail's arrow.";
            tap(next);
            if (!until("Mechanics/Polish")) return "The next nail did not come under the loupe.";
            return nullptr;
        };
        if (const char* failed = way()) {
            state.SkipWithError(failed);
            break;
        }
        const double limit = LimitFrame();
        state.counters["frames"] = static_cast<double>(fill.size());
        state.counters["fill_screens"] = Percentile(fill, 50);
        state.counters["fill_max_screens"] = Percentile(fill, 99);
        state.counters["fill_worst_screens"] = *std::ranges::max_element(fill);
        state.counters["frames_over_budget"] =
            static_cast<double>(std::ranges::count_if(fill, [](double screens) { return screens > kStrokeBudget; }));
        state.counters["vs_limit"] = Percentile(drawn, 50) / limit;
        state.counters["worst_vs_limit"] = *std::ranges::max_element(drawn) / limit;
        state.counters["frames_over_limit"] =
            static_cast<double>(std::ranges::count_if(drawn, [&](double ms) { return ms > limit; }));
    }
}

void SceneChanges(benchmark::State& state) {
    const std::vector<std::string> scenes = test::PlayableScenes();
    const std::size_t changes = IsShort() ? 2 : 200;
    for (auto _ : state) {
        for (std::size_t change = 1; change <= scenes.size() + changes; ++change) {
            Enter(scenes[change % scenes.size()]);
            // Measured in the same scene, after the first round has loaded every template.
            if (change % scenes.size() == 0)
                state.counters[change == scenes.size() ? "first_round_mb" : "last_round_mb"] = Megabytes("VmRSS:");
        }
    }
    state.counters["peak_mb"] = Megabytes("VmHWM:");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--idle-in-window") return IdleInWindow(argv[2], std::atof(argv[3]));
    benchmark::RegisterBenchmark("Limit", Played(Limit))->Iterations(1)->Unit(benchmark::kSecond);
    for (const std::string& scene : test::PlayableScenes()) {
        benchmark::RegisterBenchmark(("Scene/" + scene).c_str(), Played(PlayScene, scene))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    for (const auto& [way, drawing] : {std::pair{"", Drawing::CopyingParts}, std::pair{"Swapping/", Drawing::Swapping},
                                       std::pair{"Whole/", Drawing::Whole}}) {
        for (const char* mechanic : {"Polish", "Spray", "Gradients"}) {
            benchmark::RegisterBenchmark((std::string("PaintStroke/") + way + mechanic).c_str(),
                                         Played(PaintStroke, std::string(mechanic), drawing))
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
        benchmark::RegisterBenchmark((std::string("PaintZoom/") + way + "ToTheNextNail").c_str(),
                                     Played(PaintZoom, drawing))
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RegisterBenchmark("SceneChanges", Played(SceneChanges))->Iterations(1)->Unit(benchmark::kSecond);
    RegisterIdleBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
