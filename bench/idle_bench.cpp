// The game left alone in a real window: what share of one core it takes while nobody touches it. Each scene runs in a
// process of its own, on an X server of its own, with four rasterising threads.

#include "bench/idle_bench.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/render/gpu.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"
#include "tests/support/play_driver.h"
#include "tests/support/town.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

/// The scenes settle first: fades, greetings and first animations are over by then.
constexpr float kSettleSeconds = 3;

/// TIBLO_BENCH_SHORT, as in CI, only shows that it runs.
double IdleSeconds() {
    // Read in the parent, which hands the figure to the child on its command line. The variable
    // only has to exist; its value doesn't matter.
    return std::getenv("TIBLO_BENCH_SHORT") ? 1 : 10;
}

// User and system time of all threads of this process, so rasterising threads count and several
// busy ones can bring the share above 100 percent. The X server is another process and stays out
// of it.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The largest time point means no quitting: the frame step below is registered for the whole
// program, and must let frames pass until IdleInWindow sets a real end.
Clock::time_point quitAt = Clock::time_point::max();
long frames = 0;

void CountFrameAndQuitInTime() {
    ++frames;
    if (Clock::now() >= quitAt) Application::Quit();
}

ENGINE_FRAME_STEP(EndOfFrame, CountFrameAndQuitInTime);

/// Runs the child, which prints one line of figures, and reads them.
void Idle(benchmark::State& state, const std::string& scene) {
    // The process number keeps runs side by side apart. The child names its data folder in the
    // same way, but with its own number.
    const std::string displayFile =
        fmt::format("{}/tiblo-idle-{}", std::filesystem::temp_directory_path().string(), getpid());
    // Xvfb picks a free display and writes its number through descriptor 3 into the file. The loop
    // waits for that for up to 300 times 0.1 s, which is 30 s. A file left from before would end
    // the wait too early, so it is removed first. The program then starts itself through /proc
    // with the parent's number, because "self" would mean another process there. Other output goes
    // to /dev/null, so that the pipe carries only the figures.
    const std::string command = fmt::format(
        "f='{0}'; rm -f \"$f\"; Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>\"$f\" >/dev/null 2>&1 & x=$!;"
        "for i in $(seq 300); do [ -s \"$f\" ] || sleep 0.1; done;"
        "DISPLAY=:$(cat \"$f\") LP_NUM_THREADS=4 SDL_AUDIODRIVER=dummy /proc/{1}/exe --idle-in-window {2} {3} "
        "2>/dev/null; kill $x; rm -f \"$f\"",
        displayFile, getpid(), scene, IdleSeconds());
    for (auto _ : state) {
        FILE* const child = popen(command.c_str(), "r");
        double share = -1, perSecond = 0, presented = 0, fill = 0;
        // A child that fails prints no figures, so fewer than four are read, and the check below
        // turns that into an error.
        const int read = child ? std::fscanf(child, "%lf %lf %lf %lf", &share, &perSecond, &presented, &fill) : 0;
        if (child) pclose(child);
        if (read != 4) return state.SkipWithError("The game did not run in its window.");
        state.counters["cpu_share_pct"] = share;
        state.counters["frames_per_s"] = perSecond;
        state.counters["presented_per_s"] = presented;
        state.counters["fill_screens"] = fill;
    }
}

}  // namespace

int IdleInWindow(const std::string& scene, double seconds) {
    Log::SetPrintLevel(LogLevel::Fault);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("tiblo-idle-{}", getpid());
    try {
        Window::Open({"Tiblo's Town", 1280, 720});
        test::PlayDriver play({.dataFolder = data});
        test::SkipTutorial();
        play.Start(scene);
        play.Wait(kSettleSeconds);

        // These counters have been running since before the scene settled, so only their growth
        // from here on is reported.
        const long presentedBefore = Window::PresentedFrames();
        const double processorBefore = ProcessorSeconds(), filledBefore = Gpu::FilledPixels();
        const Clock::time_point start = Clock::now();
        quitAt = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        // The end is set and the count cleared after settling, just before the run that they
        // belong to.
        frames = 0;
        Window::Run();
        // Quitting waits for the end of a frame, so the run lasts a little longer than asked. The
        // rates are divided by the measured time.
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const long presented = Window::PresentedFrames() - presentedBefore;
        // 1.5 s of processor time in 10 s prints as 15.00. The last figure is pixels per presented
        // frame over pixels per screen: 18,432,000 in 10 frames of 1280x720 give 2.00. Taking at
        // least one frame avoids dividing by zero when none was presented.
        fmt::print(
            "{:.2f} {:.1f} {:.1f} {:.2f}\n", 100 * (ProcessorSeconds() - processorBefore) / wall, frames / wall,
            presented / wall,
            (Gpu::FilledPixels() - filledBefore) / std::max(presented, 1l) / (Screen::Width() * Screen::Height()));
        // Output to a pipe is held back in a buffer, so the figures are sent before shutting down,
        // where something could still fail.
        std::fflush(stdout);
        play.Quit();
        Window::Close();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        std::filesystem::remove_all(data);
        return 1;
    }
    std::filesystem::remove_all(data);
    return 0;
}

// Must be called before the benchmarks are run. One iteration each, since every iteration starts a
// whole process that settles first.
void RegisterIdleBenchmarks() {
    for (const std::string& scene : test::PlayableScenes())
        benchmark::RegisterBenchmark(("Idle/" + scene).c_str(), Idle, scene)->Iterations(1)->Unit(benchmark::kSecond);
}
