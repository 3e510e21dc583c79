#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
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

/// From here on this process can start no thread, as on a system that has none to spare.
bool RefuseThreads() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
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

// The first transition prepares its letters, and a thread that cannot be had must not stop it: the letters are then
// made when drawn, as if they had never been prepared.
TEST(Font, WithNoThreadToBeHadPreparingLeavesTheLettersToTheirDrawing) {
    const std::filesystem::path drawn = Folders::Data() / "drawn";
    test::EarlierRun([&] { std::ofstream(drawn, std::ios::binary) << Draw(*Font::Load("default")); });

    const pid_t child = test::ForkChild();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Font& font = *Font::Load("default");
        if (!RefuseThreads()) ADD_FAILURE() << "threads could not be refused";
        EXPECT_NO_THROW(font.Prepare("!ya uqЖ ,ук"));
        EXPECT_NO_THROW(font.Prepare("Жук"));
        EXPECT_TRUE(Draw(font) == Read(drawn)) << "letters left unprepared land elsewhere or look otherwise";
        test::EndChild();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "preparing without a thread failed";
}
