// The nail scene under a busy finger. Budgets: 3 ms for a frame of painting or rubbing, 30 ms for baking a stroke, and
// no growth in memory from stroke to stroke.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "bench/played.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "tests/support/play_driver.h"

using namespace engine;

namespace {

constexpr int kFramesInStroke = 60;

test::PlayDriver& OpenNailScene() {
    static StartOnce once;
    test::PlayDriver& play = once([]() -> test::PlayDriver& {
        Log::SetPrintLevel(LogLevel::Fault);
        // The folder of this game: another game of the same run may have set another since.
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("tiblo-painting-bench-" + std::to_string(getpid()));
        auto& driver = *new test::PlayDriver({.dataFolder = folder});
        std::atexit([] { std::filesystem::remove_all(folder); });
        driver.Start();
        return driver;
    });
    play.Enter("Paint");
    play.UntilReachable("Mechanics/Polish");
    play.Rub("WorkingNail", 3);
    return play;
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

const bool kFramesOfPainting = [] {
    for (const auto& [name, mechanic] :
         {std::pair{"Polish", "Polish"}, std::pair{"Spray", "Spray"}, std::pair{"Smudge", "Smudge"},
          std::pair{"Gradient", "Gradients"}, std::pair{"Sponge", "Cleaner"}}) {
        benchmark::RegisterBenchmark((std::string("FrameOfPainting/") + name).c_str(),
                                     Played(FrameOfPainting, std::string(mechanic)))
            ->Iterations(kFramesInStroke)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

/// The shortest stroke there is, so nearly all of its time is the bake.
void BakedStroke(benchmark::State& state) {
    test::PlayDriver& play = OpenNailScene();
    const auto megabytesInUse = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; };
    for (int warmUp = 0; warmUp < 5; ++warmUp) play.Tap(play.AtWorld({0, 0}));
    const double before = megabytesInUse();
    for (auto _ : state) play.Tap(play.AtWorld({0, 0}));
    state.counters["MB gained"] = megabytesInUse() - before;
}

const auto* const kBakedStroke = benchmark::RegisterBenchmark("BakedStroke", Played(BakedStroke)) -> Iterations(200)
                                     -> Unit(benchmark::kMillisecond);

/// Rasterising as well, and reading back. Without a graphics card this is most of a frame.
void WholeScreen(benchmark::State& state) {
    OpenNailScene();
    Screen::Capture();
    for (auto _ : state) Screen::Capture();
}

const auto* const kWholeScreen = benchmark::RegisterBenchmark("WholeScreen", Played(WholeScreen)) -> Iterations(40)
                                     -> Unit(benchmark::kMillisecond) -> MeasureProcessCPUTime();

}  // namespace
