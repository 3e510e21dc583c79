// The nail scene under a busy finger. Budgets: 3 ms for a frame of painting or rubbing, 30 ms for baking a stroke, and
// no growth in memory from stroke to stroke.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "tests/support/play_driver.h"

using namespace engine;

namespace {

constexpr int kFramesInStroke = 60;

test::PlayDriver& OpenNailScene() {
    static test::PlayDriver* const play = [] {
        Log::SetPrintLevel(LogLevel::Fault);
        auto* driver = new test::PlayDriver(
            {.dataFolder = std::filesystem::temp_directory_path() / ("tiblo-bench-" + std::to_string(getpid()))});
        driver->Start();
        std::atexit([] { std::filesystem::remove_all(Folders::Data()); });
        return driver;
    }();
    play->Enter("Paint");
    play->UntilReachable("Mechanics/Polish");
    play->Rub("WorkingNail", 3);
    return *play;
}

void FrameOfPainting(benchmark::State& state, const std::string& mechanic) {
    test::PlayDriver& play = OpenNailScene();
    play.Tap("Mechanics/" + mechanic);
    play.Wait(0.5f);
    play.Press(mechanic == "Cleaner" ? "Sponge" : "WorkingNail");
    while (state.KeepRunningBatch(kFramesInStroke))
        play.Scrub("WorkingNail/Bare", kFramesInStroke * test::PlayDriver::kFrameSeconds);
    play.Release();
}

BENCHMARK_CAPTURE(FrameOfPainting, Polish, "Polish")->Iterations(kFramesInStroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfPainting, Spray, "Spray")->Iterations(kFramesInStroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfPainting, Smudge, "Smudge")->Iterations(kFramesInStroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfPainting, Gradient, "Gradients")->Iterations(kFramesInStroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfPainting, Sponge, "Cleaner")->Iterations(kFramesInStroke)->Unit(benchmark::kMillisecond);

/// The shortest stroke there is, so nearly all of its time is the bake.
void BakedStroke(benchmark::State& state) {
    test::PlayDriver& play = OpenNailScene();
    const auto megabytesInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; };
    for (int warmUp = 0; warmUp < 5; ++warmUp) play.Tap(play.AtWorld({0, 0}));
    const double before = megabytesInUse();
    for (auto _ : state) play.Tap(play.AtWorld({0, 0}));
    state.counters["MB gained"] = megabytesInUse() - before;
}

BENCHMARK(BakedStroke)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Rasterising as well, and reading back. Without a graphics card this is most of a frame.
void WholeScreen(benchmark::State& state) {
    OpenNailScene();
    Screen::Capture();
    for (auto _ : state) Screen::Capture();
}

BENCHMARK(WholeScreen)->Iterations(40)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
