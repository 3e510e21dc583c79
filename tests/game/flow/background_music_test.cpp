/*
 * Listens to what the audio code really starts while simulated time runs, and compares the names
 * in order with the expected playlist. Localization is set up first, because the tunes are looked
 * up through its storage. One playlist is driven by the static controller, the other by a scene
 * component.
 */
#include <gtest/gtest.h>

#include "core/localization/localization_manager.h"
#include "core/localization/localization_storage.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/audio/background_music_controller.h"
#include "game/painting/nails/main_game_controller.h"
#include "tests/support/scene_test.h"
#include "tests/support/sounds.h"

TEST(BackgroundMusic, TheFourTunesGoRoundWhetherTheyEndOrAreStopped) {
    InitLocalization::Init();
    test::Ear ear;
    BackgroundMusicController::StartMusic();
    ear.After(2.f);
    EXPECT_GT(std::ranges::max(ear.heard), 0.02f);
    // The two stops cut off tunes 1 and 2. Tune 3 then plays out its whole length, and the last
    // Release cuts off tune 4, so tune 1 comes round again.
    for (int stops = 0; stops < 2; ++stops) {
        AudioController::Release();
        ear.After(0.1f);
    }
    ear.After(AudioController::GetSound("Tiblo Music 3")->Length());
    AudioController::Release();
    ear.After(0.1f);
    EXPECT_EQ(ear.started, (std::vector<std::string>{"Tiblo Music 1", "Tiblo Music 2", "Tiblo Music 3", "Tiblo Music 4",
                                                     "Tiblo Music 1"}));
}

TEST(BackgroundMusic, GivesUpWhenNoTuneIsThere) {
    const test::LogCapture log;
    InitLocalization::Init();
    // With the tunes gone, four messages mean one try for each; endless retrying would log more
    // within 2 seconds.
    std::erase_if(LocalizationManager::storage->nonlanguage_sounds,
                  [](const auto& sound) { return sound.first.starts_with("tiblo music"); });
    BackgroundMusicController::StartMusic();
    test::RunSeconds(2.f);
    EXPECT_EQ(log.Count("not found!"), 4);
}

TEST(BackgroundMusic, TheNailSceneHasNineTunesToGoRoundInOrder) {
    InitLocalization::Init();
    test::Ear ear;
    float round = 0.f;
    std::vector<std::string> tunes;
    for (int number = 1; number <= 9; ++number) {
        tunes.push_back(std::to_string(number));
        const auto tune = AudioController::GetSound(tunes.back());
        ASSERT_TRUE(tune) << number;
        round += tune->Length();
    }
    test::Spawn("{MainGameController: {}}")->GetComponent<MainGameController>()->PlayMusicLoop();
    ear.After(round + 0.5f);
    tunes.push_back("1");
    EXPECT_EQ(ear.started, tunes);
}
