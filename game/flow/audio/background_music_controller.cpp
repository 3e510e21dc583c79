/*
 * Keeps a static queue of tune names turning. `StartMusic` fills it on the first call and
 * schedules `PlayNext`, which plays the front name and passes `StartMusic` as the stop callback,
 * so the two go on calling each other.
 */
#include "game/flow/audio/background_music_controller.h"

#include "core/audio/audio_controller_base.h"
#include "engine/scene/application.h"
#include "engine/tween/tween.h"

ENGINE_ON_LOAD(AfterFirstScene, BackgroundMusicController::StartMusic);

namespace {

constexpr int kTunes = 4;

}  // namespace

void BackgroundMusicController::StartMusic() {
    if (_backSounds.empty()) {
        for (int number = 1; number <= kTunes; ++number) _backSounds.push_back(fmt::format("Tiblo Music {}", number));
    }
    engine::tween::DelayedCall(nullptr, 0.f, PlayNext);
}

void BackgroundMusicController::PlayNext() {
    newSound = _backSounds.front();
    _backSounds.pop_front();
    _backSounds.push_back(newSound);

    if (const auto tune = AudioControllerBase::GetSound(newSound)) {
        _missingInARow = 0;
        AudioControllerBase::PlayMusic(tune, kBackgroundMusicVolume, false).OnStop(StartMusic);
    } else if (++_missingInARow < kTunes) {
        // Three misses in a row each move on to the next name; the fourth means the whole queue
        // has been tried, and the chain ends.
        StartMusic();
    }
}
