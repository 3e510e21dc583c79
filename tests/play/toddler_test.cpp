// Random hands in every scene. This is the short round; scripts/monkey sets the variables for the long one.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "core/localization/localization_manager.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "tests/support/pictures.h"
#include "tests/support/play_driver.h"
#include "tests/support/town.h"

namespace {

int Setting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : usual;
}

class Toddler : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Toddler, BreaksNothingAndIsNeverShutIn) {
    const int seed = Setting("TIBLO_MONKEY_SEED", 1);
    test::PlayDriver play({.seed = static_cast<std::uint32_t>(seed)});
    // Odd seeds play in Russian after the tutorial, even ones in English from the very first start.
    if (seed % 2 == 1) test::SkipTutorial();
    play.Start();
    if (seed % 2 == 1) LocalizationManager::SetLanguage(Languages::Language::Russian);

    // The way out is soon found, so the toddler is put back again and again.
    constexpr int kVisitSeconds = 15;
    for (int left = Setting("TIBLO_MONKEY_SECONDS", 30); left > 0; left -= kVisitSeconds) {
        if (play.Scene() != GetParam()) play.Enter(GetParam());
        play.Monkey(kVisitSeconds);
        play.Await("a way on", [&] { return play.CanTouchSomething(); });
    }
}

// A window draws again only what changed since its last frame. Whatever random hands do, every frame it shows is what
// the plainest drawing shows, every batch drawn whole with nothing left out and nothing kept: drawn as this renderer's
// window draws, into a back buffer that keeps its pixels and of which only the parts given back are copied to the
// screen, and as a window that swaps draws, into a picture kept apart. A frame wrong on its own, as the first of a
// change that redraws it all, is one the child sees too.
TEST_P(Toddler, NeverLeavesTheWindowShowingOtherThanAWholeDrawing) {
    test::PlayDriver play({.seed = 3});
    test::SkipTutorial();
    play.Start();
    const engine::Vec2 size = engine::Screen::WindowSize();
    const engine::RenderTexture window(static_cast<int>(size.x), static_cast<int>(size.y)),
        screen(static_cast<int>(size.x), static_cast<int>(size.y));
    // Should a gesture fail, nothing that the drawing holds on to is used after it has gone.
    struct Unhook {
        test::PlayDriver& play;
        ~Unhook() { play.afterEachFrame = nullptr; }
    } unhook{play};
    for (const bool copying : {true, false}) {
        SCOPED_TRACE(copying ? "into a back buffer that keeps its pixels" : "for a window that swaps");
        if (play.Scene() != GetParam()) play.Enter(GetParam());
        engine::ScenePainter::Shared().ForgetWindowPicture();
        int frames = 0, compared = 0, unseen = 0, differing = 0;
        std::string first;
        play.afterEachFrame = [&] {
            for (const engine::DrawList::Clip& part :
                 engine::ScenePainter::Shared().PaintWindow(copying, false, &window))
                if (copying)
                    engine::Gpu::Copy(window, &screen,
                                      engine::Rect::FromMinMax({part.left, part.bottom}, {part.right, part.top}));
            ++frames;
            // A frame with no camera showing the scene is black on both sides, and compares nothing of it.
            unseen += !engine::Camera::Main();
            const engine::TexturePtr whole = test::PlainCapture();
            const engine::TexturePtr picture = engine::Gpu::Read(copying ? screen : window);
            const auto shown = picture->Pixels(), drawn = whole->Pixels();
            ++compared;
            if (std::ranges::equal(shown, drawn) || differing++) return;
            const auto pixels = std::ranges::count_if(std::views::iota(size_t{0}, drawn.size()),
                                                      [&](size_t i) { return !(shown[i] == drawn[i]); });
            first = fmt::format("frame {} in {}, {} pixels", frames, play.Scene(), pixels);
        };
        play.Monkey(6);
        play.afterEachFrame = nullptr;
        EXPECT_GT(compared, 0) << "no frame was compared";
        EXPECT_EQ(unseen, 0) << "frames of " << frames
                             << " showed no main camera, so nothing of the scene was compared in them";
        EXPECT_EQ(differing, 0) << "of " << compared << " frames; the first at " << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, Toddler, testing::ValuesIn(test::PlayableScenes()),
                         [](const auto& info) { return info.param; });
