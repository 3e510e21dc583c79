#include <gtest/gtest.h>

#include "core/localization/localization_manager.h"
#include "core/localization/localization_storage.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/audio/background_music_controller.h"
#include "tests/support/scene_test.h"
#include "tests/support/sounds.h"

TEST(BackgroundMusic, TheFourTunesGoRoundWhetherTheyEndOrAreStopped) {
    InitLocalization::Init();
    test::Ear ear;
    BackgroundMusicController::StartMusic();
    ear.After(2.f);
    EXPECT_GT(std::ranges::max(ear.heard), 0.02f);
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
    std::erase_if(LocalizationManager::storage->nonlanguage_sounds,
                  [](const auto& sound) { return sound.first.starts_with("tiblo music"); });
    BackgroundMusicController::StartMusic();
    test::RunSeconds(2.f);
    EXPECT_EQ(log.Count("not found!"), 4);
}
