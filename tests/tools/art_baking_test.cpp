#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "tests/support/pictures.h"
#include "tests/support/scene_test.h"
#include "tests/support/shell.h"

using namespace engine;

namespace {

class ArtBaking : public testing::Test {
protected:
    test::ShellResult Bake(const std::string& symbols) const {
        Files::Write(_content / "room/art/toys.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n" + symbols + "</svg>");
        return test::Shell(fmt::format("./tiblo-bake '{}' '{}'", _content.string(), baked.string()));
    }

    const std::filesystem::path _content = Folders::Data() / "content", baked = Folders::Data() / "baked";
};

TEST_F(ArtBaking, SymbolsBecomeSpritesAndStaleOnesGo) {
    ASSERT_EQ(Bake("<defs><rect id='ball' x='-10' y='-30' width='40' height='40'/></defs>"
                   "<symbol id='ball' viewBox='-10 -30 40 40' data-scale='2'><use href='#ball' class='pink'/></symbol>"
                   "<symbol id='box' viewBox='0 0 20 10' data-slice='1 2 3 4'/>")
                  .exitCode,
              0);
    EXPECT_EQ(Files::Read(baked / "art/room/toys.sprites"),
              "room/toys/ball 80 80 20 20 200 0 0 0 0\nroom/toys/box 20 10 10 5 100 1 2 3 4\n");
    const TexturePtr ball = Texture::OnDisk(baked / "art/room/toys/ball.picture", 80, 80);
    EXPECT_TRUE(test::SameColor(ball->GetPixel(40, 40), Color::Hex(0xFF7FA5)));

    ASSERT_EQ(Bake("<symbol id='box' viewBox='0 0 20 10'/>").exitCode, 0);
    EXPECT_FALSE(Files::Exists(baked / "art/room/toys/ball.picture"));
}

// Baked art reaches the device cropped, and at the level that suits; a copy of its pixels goes there whole, and is
// drawn with nothing left out. The plainest drawing that the window tests compare with draws baked art from the same
// cropped level, over all of its quads, as drawn from the whole picture it would differ by a unit here and there in
// the filter's rounding: this is what checks the cropping itself.
TEST_F(ArtBaking, CroppingAndHalvingDoNotShow) {
    ASSERT_EQ(
        Bake("<symbol id='flag' viewBox='0 0 256 128'>"
             "<path d='M144 0h96v48h-96z' fill='red'/><path d='M144 48h48v48h-48z' fill='blue' opacity='.5'/></symbol>")
            .exitCode,
        0);
    const TexturePtr flag = Texture::OnDisk(baked / "art/room/toys/flag.picture", 256, 128);
    const TexturePtr copy = flag->Copy();
    const auto camera = test::Spawn("{at: [0, 0, -10], Camera: {size: 1.28}}")->GetComponent<Camera>();
    for (const char* pose :
         {"{SpriteRenderer: {}}", "{rotation: 30, SpriteRenderer: {flipX: true}}", "{scale: 0.25, SpriteRenderer: {}}",
          "{SpriteRenderer: {size: [5.12, 2.56], tiled: true}}"}) {
        const auto renderer = test::Spawn(pose)->GetComponent<SpriteRenderer>();
        const auto photograph = [&](const TexturePtr& texture) {
            renderer->sprite = Sprite::Create(texture);
            return camera->Photograph(256, 256)->GetPixels();
        };
        const std::vector<Color> expected = [&] {
            const test::Plainly plainly;
            return photograph(copy);
        }();
        const std::vector<Color> drawn = photograph(flag);
        EXPECT_NE(std::ranges::count(drawn, Color{1, 0, 0}), 0) << pose;
        EXPECT_TRUE(std::ranges::equal(drawn, expected, [](Color a, Color b) -> bool {
            return test::SameColor(a, b, 0.02f);
        })) << pose;
        renderer->sprite = nullptr;
    }
}

TEST_F(ArtBaking, APictureCutShortIsMissingContent) {
    ASSERT_EQ(Bake("<symbol id='box' viewBox='0 0 20 10'><rect width='20' height='10'/></symbol>").exitCode, 0);
    const auto file = baked / "art/room/toys/box.picture";
    Files::Write(file, Files::Read(file)->substr(0, 32));
    test::LogCapture log;
    EXPECT_EQ(test::VisiblePixels(*Texture::OnDisk(file, 20, 10)), 0);
    EXPECT_EQ(log.Count("box.picture"), 1);
}

TEST_F(ArtBaking, AMistakeNamesItsFileAndLine) {
    for (const char* mistake : {"<symbol id='a'/>", "<symbol id='a' viewBox='0 0 1 1'></g>"}) {
        const auto [exitCode, output] = Bake(mistake);
        EXPECT_EQ(exitCode, 1);
        EXPECT_NE(output.find("toys.svg: error: line 2"), std::string::npos) << output;
    }
}

}  // namespace
