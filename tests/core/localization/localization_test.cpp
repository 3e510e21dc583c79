/*
 * Checks how the game chooses and changes its language, and how it parses and downloads the
 * translated text. The tests work through shared static state: the stored CurrentLanguage number,
 * WEQSettings::settings() and the static members of Languages and LocalizationManager. That state
 * has to be in place before the call that reads it, so each set-up comes ahead of DetectLanguage,
 * SetLanguage or Init.
 */
#include <gtest/gtest.h>

#include "core/localization/loadable_lang_text.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localization_storage.h"
#include "core/startup/settings.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "tests/support/scene_test.h"
#include "tests/support/sounds.h"
#include "tests/support/web_server.h"

using namespace engine;
using Languages::Language;
using enum Language;

// For ru_RU a stored English wins because it is offered, while a stored German is not offered and
// gives way to the device's Russian. uk_UA lands on Russian where that is offered and on English
// otherwise. af_ZA yields English although Russian is listed first.
TEST(Languages, StartFromTheStoredChoiceThenTheDeviceThenTheMainLanguage) {
    const struct {
        const char* locale;
        Language stored;
        std::vector<Language> offered;
        Language expected;
    } cases[] = {
        {"ru_RU", English, {English, Russian}, English}, {"ru_RU", German, {English, Russian}, Russian},
        {"uk_UA", None, {English, Russian}, Russian},    {"uk_UA", None, {German, English}, English},
        {"ca_ES", None, {English, Spanish}, Spanish},    {"zh_TW", None, {English, Chinese}, Chinese},
        {"af_ZA", None, {Russian, English}, English},    {"de_DE", None, {Russian}, Russian},
        {"hi_IN", None, {English, Hindi}, Hindi},        {"C", None, {English, Russian}, English},
    };
    for (const auto& example : cases) {
        setenv("LANG", example.locale, 1);
        Prefs::SetInt("CurrentLanguage", static_cast<int>(example.stored));
        WEQSettings::settings().available_languages = example.offered;
        EXPECT_EQ(Languages::DetectLanguage(true), example.expected) << example.locale;
    }
}

TEST(Languages, AChangeSwapsTheVoicesAndIsStoredButAnUnofferedOneIsNot) {
    const test::LogCapture log;
    Prefs::SetInt("CurrentLanguage", static_cast<int>(English));
    // The two clips differ in length, 1 and 2, so the length tells which of them GetSound
    // returned. Their names differ in case, which the lookup ignores.
    test::AddSound("line", 1.f);
    LocalizationManager::AddSound(test::SteadyClip("Line", 2.f), true);
    EXPECT_EQ(LocalizationManager::GetSound("LINE")->Length(), 2.f);

    std::vector<Language> announced;
    Languages::OnLangChange += [&](Language lang) { announced.push_back(lang); };
    Languages::SetLanguageByName("russian");
    Languages::SetLanguage(Languages::GetNextLanguage());
    Languages::SetLanguage(German);
    // Three requests leave two entries, neither of them German, so a refused language raises no
    // event.
    EXPECT_EQ(announced, (std::vector{Russian, Russian}));
    EXPECT_EQ(log.Count("not available for project German"), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentLanguage"), 30);
    EXPECT_EQ(Languages::GetNextLanguage(), English);
    // The localized clip went with the change, and the same name now finds the plain one.
    EXPECT_EQ(LocalizationManager::GetSound("line")->Length(), 1.f);
}

// A null play marks content that TryParse has to refuse: a header without the asked language, or
// one without rows. An empty JSON object does parse, and Get then hands back its default. The
// first of two equal XML keys wins. The Obsolete format passes over blank and short lines, trims
// fields, drops a backslash and rewrites numbers, so 042 becomes 42.
TEST(LocalizationText, ReadsEachFormat) {
    const struct {
        TextFormat format;
        const char* content;
        const char* play;
    } cases[] = {
        {TextFormat::JsonSeveralRoot,
         R"({"x": 1, "data": [{"key": "Play", "text": "no"}, {"key": "play", "text": "Go"}]})", "Go"},
        {TextFormat::JsonSingleRoot, "{}", "-"},
        {TextFormat::XmlSingleRoot,
         R"(<LocalizationText><data><x/><String key="play" text="1"/><String key="play" text="2"/></data></LocalizationText>)",
         "1"},
        {TextFormat::Obsolete, "Keys,English,Russian\r\n\r\nplay,\"Hello, world\",Hi", "Hello, world"},
        {TextFormat::Obsolete, "Keys,English\nother,x\nshort\n play , a\\b ", "ab"},
        {TextFormat::Obsolete, "Keys,English\nplay,042", "42"},
        {TextFormat::Obsolete, "Keys,English\nplay,1.50", "1.5"},
        {TextFormat::Obsolete, "Keys,Russian\nplay,Hi", nullptr},
        {TextFormat::Obsolete, "Keys,English", nullptr},
    };
    for (const auto& example : cases) {
        std::shared_ptr<LocalizationText> table;
        ASSERT_EQ(LocalizationText::TryParse(example.content, example.format, table, "English"),
                  example.play != nullptr)
            << example.content;
        if (table) {
            EXPECT_EQ(table->Get("play", "-"), example.play);
        }
    }
}

TEST(LocalizationText, IsDownloadedOnceAndFallsBackToTheMainLanguage) {
    const test::LogCapture log;
    test::WebServer server;
    server.Serve("texts/english.json", {R"({"data": [{"key": "play_btn", "text": "Play"}]})"});
    server.Serve("texts/russian.json", {"<html>"});
    WEQSettings::settings().locale_text_format = TextFormat::JsonSingleRoot;
    WEQSettings::settings().localized_text_path = PathInfo(server.Root() + "texts/", "");
    const auto cached = LoadableLangText::GetCachePath(server.Root() + "texts/english");
    // With a damaged cache file in place first, the English text can arrive only if the loader
    // turns from it to the server.
    Files::Write(cached, "damaged");

    Prefs::SetInt("CurrentLanguage", static_cast<int>(Russian));
    InitLocalization::Init();
    ASSERT_TRUE(test::RunUntil([] { return LocalizationManager::loaded_text_lang() == English; }));
    EXPECT_EQ(Languages::GetLanguage(), Russian);
    EXPECT_EQ(log.Count("Text file for Russian not found !"), 1);

    test::RunFrames(2);
    // Without a table in memory, the switch to English has to load it again; the single request
    // counted below shows that no second download was needed.
    LocalizationManager::localization_text = nullptr;
    const auto known = test::Spawn("{Text: {text: Designed}, WEQ.Localization.LanguageTextKey: {text_key: play_btn}}");
    const auto unknown = test::Spawn("{Text: {text: Designed}, WEQ.Localization.LanguageTextKey: {text_key: other}}");
    Languages::SetLanguage(English);
    EXPECT_EQ(known->GetComponent<Text>()->GetText(), "Play");
    EXPECT_EQ(unknown->GetComponent<Text>()->GetText(), "Designed");
    EXPECT_EQ(server.Requests("texts/english.json"), 1);
    EXPECT_EQ(log.Faults(), 0);
    EXPECT_TRUE(LoadableLangText::GetCachePath("https://host/..\\..\\x").empty());
}
