/*
 * Checks how the settings build asset paths, whether they can switch the start-up off, and what is
 * left out when they are written as JSON.
 */
#include "core/startup/settings.h"

#include <gtest/gtest.h>

#include "core/scenes/scene_loader_base.h"
#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "tests/support/scene_test.h"

using Languages::Language;

TEST(Settings, APackagedLanguageIsLookedForLocallyAndWithoutAVersion) {
    WEQSettingsData& settings = WEQSettings::settings();
    settings.global_bundle_storage_path = "https://example.org/a/b/";
    settings.custom_global_assets_version = 7;
    // Russian is now looked for in the package, where its path has no 7, while English keeps the
    // remote address with the version in it.
    settings.localized_local_storage = {Language::Russian};
    const PathInfo path(".locale", false);
    EXPECT_EQ(path.Path(Language::English), "https://example.org/a/b/AndroidBundles/7/english.locale");
    EXPECT_EQ(path.Path(Language::Russian), PathInfo::PackagedRoot() + "/AndroidBundles/russian.locale");
    EXPECT_EQ(path.PathResource(Language::Russian), "b/russian.locale");
}

TEST(Settings, OneSwitchTurnsTheStartUpOff) {
    // The resource has to exist before Start, which reads it; otherwise the start-up would move on
    // from InitScene.
    engine::Content::AddResource("ProjectSettings", "{class: WEQSettingsData, static_awake_initialization: false}");
    engine::Content::AddScene("InitScene", "[]");
    engine::Application::Start("InitScene");
    test::RunSeconds(2.f);
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
}

TEST(Settings, KeystorePasswordsAreNeverWritten) {
    WEQ::EditorWEQSettingsData editor;
    // Both fields get the same text, so one search of the output covers them.
    editor.android_keystore_enter_pass = editor.android_keystore_alias_pass = "secret";
    EXPECT_EQ(engine::ToJson(editor).find("secret"), std::string::npos);
}
