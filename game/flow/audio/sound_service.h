#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/audio/playing_sound.h"
#include "game/flow/container/service.h"

/// Effects and voices by name, for components that get their services from the container.
class ISoundService : public IService {
public:
    /// Several sounds play one after the other.
    virtual PlayingSound Play(const std::vector<std::string>& sound) = 0;
    virtual PlayingSound Play(const std::vector<engine::AudioClipPtr>& audioClips) = 0;
    virtual void PlayRandom(const std::vector<std::string>& sounds) = 0;
    /// In whichever group it plays.
    virtual void Stop(const std::string& sound) = 0;
    /// A line that is already being spoken is not started again.
    virtual PlayingSound PlayVoice(const std::string& sound) = 0;

    PlayingSound Play(const std::string& sound) { return Play(std::vector<std::string>{sound}); }
    PlayingSound Play(std::initializer_list<std::string> sound) { return Play(std::vector<std::string>(sound)); }
};

/// Forwards to the core's audio controller.
class SoundService : public ISoundService {
public:
    using ISoundService::Play;
    PlayingSound Play(const std::vector<std::string>& sound) override;
    PlayingSound Play(const std::vector<engine::AudioClipPtr>& audioClips) override;
    void PlayRandom(const std::vector<std::string>& sounds) override;
    void Stop(const std::string& sound) override;
    PlayingSound PlayVoice(const std::string& sound) override;
};
