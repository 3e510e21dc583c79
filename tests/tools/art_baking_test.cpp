#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "tests/support/pictures.h"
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
    const TexturePtr ball = Texture::Decode(Files::Read(baked / "art/room/toys/ball.png").value());
    EXPECT_TRUE(test::SameColor(ball->GetPixel(40, 40), Color::Hex(0xFF7FA5)));

    ASSERT_EQ(Bake("<symbol id='box' viewBox='0 0 20 10'/>").exitCode, 0);
    EXPECT_FALSE(Files::Exists(baked / "art/room/toys/ball.png"));
}

TEST_F(ArtBaking, AMistakeNamesItsFileAndLine) {
    for (const char* mistake : {"<symbol id='a'/>", "<symbol id='a' viewBox='0 0 1 1'></g>"}) {
        const auto [exitCode, output] = Bake(mistake);
        EXPECT_EQ(exitCode, 1);
        EXPECT_NE(output.find("toys.svg: error: line 2"), std::string::npos) << output;
    }
}

}  // namespace
