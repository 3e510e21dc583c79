/*
 * Passes each call to the static `AudioControllerBase` and keeps no state of its own. Both `Play`
 * methods and `PlayRandom` also call `Start` on what they get back, while `PlayVoice` returns it
 * as it is.
 */
#include "game/flow/audio/sound_service.h"

#include "core/audio/audio_controller_base.h"

PlayingSound SoundService::Play(const std::vector<std::string>& sound) {
    return AudioControllerBase::Play(sound).Start();
}

PlayingSound SoundService::Play(const std::vector<engine::AudioClipPtr>& audioClips) {
    return AudioControllerBase::Play(audioClips).Start();
}

void SoundService::PlayRandom(const std::vector<std::string>& sounds) {
    AudioControllerBase::PlayRandom(sounds).Start();
}

void SoundService::Stop(const std::string& sound) {
    AudioControllerBase::StopSound(sound);
}

PlayingSound SoundService::PlayVoice(const std::string& sound) {
    return AudioControllerBase::PlayVoice(sound);
}
