#include <gtest/gtest.h>

#include "engine/scene/application.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "tests/support/scene_test.h"

using namespace engine;

TEST(Prefs, KeepTheirTypesOverARestartAndLoseWhatWasNotSaved) {
    Prefs::SetInt("coins", 3);
    Prefs::SetFloat("volume", 1.f);
    Prefs::SetString("name", "Тибло \"1\"");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Prefs::Save();
    Prefs::SetInt("coins", 4);
    Prefs::Reload();

    EXPECT_EQ(Prefs::GetInt("coins"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 1.f);
    EXPECT_EQ(Prefs::GetInt("volume", -1), -1);
    EXPECT_EQ(Prefs::GetString("name"), "Тибло \"1\"");
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST(Prefs, WhatTheScenesStoreAsTheyCloseAtTheQuitIsSaved) {
    struct Keeper : Component {
        void OnDisable() override { Prefs::SetInt("camera", 7); }
    };
    Content::AddScene("Room", "[]");
    Application::Start("Room");
    SceneObject::Create("Camera")->AddComponent<Keeper>();
    test::RunFrames();
    Application::Shutdown();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("camera"), 7);
}

TEST(Prefs, AnUnreadableFileIsSetAsideNotOverwritten) {
    const auto file = Folders::Data() / "settings.json";
    for (const char* damaged : {"{\"coins\": 1", "[]"}) {
        Files::Write(file, damaged);
        Prefs::Reload();
        Prefs::SetInt("coins", 2);
        Prefs::Save();
    }
    EXPECT_EQ(Files::Read(file.string() + ".bad"), "{\"coins\": 1");
    EXPECT_EQ(Files::Read(file.string() + ".bad2"), "[]");
}

TEST(Files, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    const test::LogCapture log;
    const auto file = Folders::Data() / "town.json";
    ASSERT_TRUE(Files::Write(file, "old"));
    std::filesystem::create_directories(file.string() + ".tmp/in-the-way");
    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(log.Count("Could not write"), 1);
}

TEST(Encoding, MatchesKnownValuesAndRefusesBadText) {
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{}, ""}, {{0}, "AA=="}, {{'f', 'o'}, "Zm8="}, {{0xfb, 0xff, 0}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    for (const char* bad : {"A", "A===", "A=AA", "AA*A"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;

    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(Guid::IsValid(Guid::New()));
    EXPECT_NE(Guid::New(), Guid::New());
    EXPECT_FALSE(Guid::IsValid("0000"));
}
