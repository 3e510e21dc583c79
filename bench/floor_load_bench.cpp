// A floor of the player's house loaded from a save with many pieces, spread over it or heaped five to a place, and then
// played on or furnished. The load should grow with the pieces, not faster: budgets 1 s for 1,000 and 4 s for 4,000.
// Pieces that hold still should cost a frame next to nothing: budgets 2 ms of own work for 200 heaped, 4 ms for 1,000.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/played.h"
#include "bench/timing.h"
#include "engine/render/camera.h"
#include "engine/render/scene_painter.h"
#include "engine/storage/files.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/interior/base_interior_item.h"
#include "tests/support/play_driver.h"
#include "tests/support/town.h"

using namespace engine;

namespace {

constexpr const char* kFloor = "PlayerHouseFirstFloor";
/// The same floor as the furniture editor shows it, where a child piles pieces up.
constexpr const char* kEditor = "PlayerHouseFirstFloorCreator";
/// Free pieces of the catalogue, taken in turn.
constexpr TypeInteriorItem kPieces[] = {TypeInteriorItem::Bed,        TypeInteriorItem::BedsideTable,
                                        TypeInteriorItem::Closet,     TypeInteriorItem::Lamp,
                                        TypeInteriorItem::RackHanger, TypeInteriorItem::DoubleBeed};

test::PlayDriver& Game() {
    static StartOnce once;
    return once([]() -> test::PlayDriver& {
        Log::SetPrintLevel(LogLevel::Fault);
        // The folder of this game: another game of the same run may have set another since.
        static const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / fmt::format("tiblo-floor-bench-{}", getpid());
        auto& driver = *new test::PlayDriver({.dataFolder = folder});
        std::atexit([] { std::filesystem::remove_all(folder); });
        test::SkipTutorial();
        driver.Start();
        return driver;
    });
}

/// Pieces set down on the same place.
constexpr int kHeap = 5;

/// The save file of a floor with that many pieces spread over it as the first floor's own are, or heaped, each with an
/// id of its own.
std::string CraftedSave(int pieces, bool heaped) {
    std::string items;
    for (int piece = 0; piece < pieces; ++piece) {
        const int place = heaped ? piece / kHeap : piece;
        items +=
            fmt::format(R"({}{{"UniqueId": "piece-{}", "Type": {}, "Index": 0, "Position": {{"X": {}, "Y": {}}}}})",
                        piece == 0 ? "" : ", ", piece, static_cast<int>(kPieces[piece % std::size(kPieces)]),
                        -16 + place % 33, -4 + place / 33 % 7);
    }
    return fmt::format(
        R"({{"InteriorSceneSaved": [{{"SceneName": "{}", "DataItems": [{}], "CameraPosition": {{"Z": -10}}}}]}})",
        kFloor, items);
}

/// From reading the save to the floor set up and uncovered, fades included; then the own work of each frame while
/// nothing is touched: its update and the making of its draw lists.
void FloorLoad(benchmark::State& state) {
    test::PlayDriver& play = Game();
    const int pieces = static_cast<int>(state.range(0));
    const bool heaped = state.range(1) != 0;
    const bool inEditor = state.range(2) != 0;
    const int frames = IsShort() ? 30 : 300;
    for (auto _ : state) {
        play.Enter("MainMenu");
        Files::Write(Folders::Data() / "InteriorProgress.json", CraftedSave(pieces, heaped));
        const double start = Now();
        const auto progress = DiContainer::Container().GetService<IPersistentProgressService>();
        progress->Progress().Interior =
            DiContainer::Container().GetService<ISaveLoadService>()->LoadProgress<InteriorProgress>().value();
        play.Enter(inEditor ? kEditor : kFloor);
        state.counters["load_s"] = (Now() - start) / 1e3;
        state.counters["placed"] = static_cast<double>(FindAll<BaseInteriorItem>().size());
        std::vector<double> own;
        for (int frame = 0; frame < frames; ++frame) {
            own.push_back(Milliseconds([&] {
                play.Step();
                for (const Ref<Camera>& camera : Camera::All()) ScenePainter::Shared().Compose(camera.Get());
            }));
        }
        state.counters["own_p99_ms"] = Percentile(own, 99);
    }
}

const auto* const kFloorLoad =
    benchmark::RegisterBenchmark("FloorLoad", Played(FloorLoad)) -> ArgNames({"pieces", "heaped", "editor"})
        -> ArgsProduct({{50, 200, 1000, 4000}, {0, 1}, {0, 1}}) -> Iterations(1) -> Unit(benchmark::kSecond);

}  // namespace
