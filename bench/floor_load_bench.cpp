// A floor of the player's house loaded from a save with many pieces, as a damaged or crafted save could hold. The time
// should grow with the pieces, not faster: budgets 1 s for 1,000 and 4 s for 4,000.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/played.h"
#include "engine/storage/files.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/interior/base_interior_item.h"
#include "tests/support/play_driver.h"
#include "tests/support/town.h"

using namespace engine;

namespace {

constexpr const char* kFloor = "PlayerHouseFirstFloor";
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

/// The save file of a floor with that many pieces spread over it as the first floor's own are, each with an id of its
/// own.
std::string CraftedSave(int pieces) {
    std::string items;
    for (int piece = 0; piece < pieces; ++piece) {
        items +=
            fmt::format(R"({}{{"UniqueId": "piece-{}", "Type": {}, "Index": 0, "Position": {{"X": {}, "Y": {}}}}})",
                        piece == 0 ? "" : ", ", piece, static_cast<int>(kPieces[piece % std::size(kPieces)]),
                        -16 + piece % 33, -4 + piece / 33 % 7);
    }
    return fmt::format(
        R"({{"InteriorSceneSaved": [{{"SceneName": "{}", "DataItems": [{}], "CameraPosition": {{"Z": -10}}}}]}})",
        kFloor, items);
}

/// From reading the save to the floor set up and uncovered, fades included.
void FloorLoad(benchmark::State& state) {
    test::PlayDriver& play = Game();
    const int pieces = static_cast<int>(state.range(0));
    for (auto _ : state) {
        play.Enter("MainMenu");
        Files::Write(Folders::Data() / "InteriorProgress.json", CraftedSave(pieces));
        const auto start = std::chrono::steady_clock::now();
        const auto progress = DiContainer::Container().GetService<IPersistentProgressService>();
        progress->Progress().Interior =
            DiContainer::Container().GetService<ISaveLoadService>()->LoadProgress<InteriorProgress>().value();
        play.Enter(kFloor);
        state.counters["load_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["placed"] = static_cast<double>(FindAll<BaseInteriorItem>().size());
    }
}

const auto* const kFloorLoad = benchmark::RegisterBenchmark("FloorLoad", Played(FloorLoad)) -> Arg(50) -> Arg(200)
                                   -> Arg(1000) -> Arg(4000) -> Iterations(1) -> Unit(benchmark::kSecond);

}  // namespace
