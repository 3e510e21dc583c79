#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/font.h"
#include "engine/storage/files.h"
#include "tests/support/earlier_run.h"

using namespace engine;

namespace {

/// Twice the same letter, one that leaves no mark, and Cyrillic.
constexpr std::u32string_view kDrawn = U"Жук, quay a!";

/// Where each letter went and the pages after them all, byte for byte.
std::string Draw(Font& font) {
    std::string drawn;
    std::vector<const Texture*> pages;
    for (const char32_t letter : kDrawn) {
        const Font::Glyph& glyph = font.GetGlyph(letter);
        for (const float at : {glyph.rect.x, glyph.rect.y, glyph.rect.width, glyph.rect.height, glyph.uv.x, glyph.uv.y})
            drawn += std::to_string(at) + ' ';
        if (glyph.page && std::ranges::find(pages, glyph.page) == pages.end()) pages.push_back(glyph.page);
    }
    for (const Texture* page : pages)
        for (const Pixel& pixel : page->Pixels()) drawn += static_cast<char>(pixel.a);
    return drawn;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// One face is prepared well ahead and the other only just, so that its letters are still being made when they are
// drawn. Either way the pages must be those of letters made as they were drawn.
TEST(Font, PreparedLettersLandWhereAndAsLettersMadeWhenDrawn) {
    const std::filesystem::path regular = Folders::Data() / "regular", bold = Folders::Data() / "default";
    test::EarlierRun([&] {
        std::ofstream(regular, std::ios::binary) << Draw(*Font::Load("regular"));
        std::ofstream(bold, std::ios::binary) << Draw(*Font::Load("default"));
    });

    Font& early = *Font::Load("regular");
    early.Prepare("!ya uqЖ ,ук");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(Draw(early) == Read(regular)) << "letters prepared well ahead land elsewhere or look otherwise";

    Font& late = *Font::Load("default");
    late.Prepare("ку, Жa quay!");
    EXPECT_TRUE(Draw(late) == Read(bold)) << "letters still being prepared land elsewhere or look otherwise";
}
