#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/scenes/scene_loader_base.h"
#include "core/scenes/service_fade.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/window.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kSmallestSide = 100, kLargestSide = 8192;

bool ReadSize(const std::string& text, engine::Window::Options& window) {
    char extra = 0;
    return std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &extra) == 2 &&
           std::min(window.width, window.height) >= kSmallestSide &&
           std::max(window.width, window.height) <= kLargestSide;
}

/// The benchmark launches the game with TIBLO_SAY_FIRST_PICTURE set, to hear when its first picture is on the screen.
void SayFirstPicture() {
    static bool said = std::getenv("TIBLO_SAY_FIRST_PICTURE") == nullptr;
    if (std::exchange(said, true)) return;
    std::puts("First picture");
    std::fflush(stdout);
}

ENGINE_FRAME_STEP(EndOfFrame, SayFirstPicture);

/// With TIBLO_SAY_SETTLED set, the benchmark hears when the first scene after the start is up, its fades are over and
/// a finger would be heard.
void SaySettled() {
    static bool said = std::getenv("TIBLO_SAY_SETTLED") == nullptr;
    if (said || SceneLoaderBase::IsLoadingLevel() || WEQ::ServiceFade::IsCovering()) return;
    const std::string& scene = engine::SceneManager::ActiveScene()->Name();
    if (scene == "InitScene" || scene == "Bootstrap") return;
    said = true;
    std::puts("Settled");
    std::fflush(stdout);
}

ENGINE_FRAME_STEP(EndOfFrame, SaySettled);

}  // namespace

int main(int argc, char** argv) {
    engine::Window::Options window{engine::Application::productName};
    std::string dataFolder;
    bool verbose = false;

    CLI::App commandLine{"Tiblo's Town, a dollhouse town to play in.", "tiblo"};
    commandLine.add_option("--data", dataFolder, "Keep settings and progress in this folder")->type_name("DIR");
    commandLine
        .add_option(
            "--size", [&](const CLI::results_t& text) { return ReadSize(text.front(), window); },
            "The size of the window, such as 1280x720")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    commandLine.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    commandLine.set_version_flag("--version", fmt::format("{} {}", engine::Application::productName, TIBLO_VERSION),
                                 "Print the name and version, and exit");
    commandLine.failure_message(CLI::FailureMessage::help);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error) == 0 ? 0 : kBadCommandLine;
    }

    // The rest of the log is for those who work on the game, and for the testers' tools, which listen to all of it.
    if (!verbose) engine::Log::SetPrintLevel(engine::LogLevel::Warning);
    try {
        if (!dataFolder.empty()) engine::Folders::SetData(dataFolder);
        if (!engine::Folders::Claim()) {
            fmt::print(stderr,
                       "Tiblo's Town is already open on the folder {}, and two games would save over each other.\n",
                       engine::Folders::Data().string());
            return 1;
        }
        window.icon = engine::Content::BakedFolder() / "icons" / "64x64" / "apps" / "tiblo.png";
        // The first scene is looked up in the content's list, which is made meanwhile. One that fails is made again
        // when first asked for, and says then what went wrong.
        window.meanwhile = [] { engine::Catalogue::Get(); };
        engine::Window::Open(window);
        engine::Audio::OpenDevice();
        engine::Application::Start("InitScene");
        engine::Window::Run();
        engine::Application::Shutdown();
        engine::Window::Close();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
