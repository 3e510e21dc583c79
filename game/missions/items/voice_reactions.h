#pragma once

#include <string>
#include <vector>

#include "core/audio/playing_sound.h"
#include "engine/tween/tween.h"

/// The narrator's "Well done!" and "Try again". She never talks over a voice, and rests `interval` seconds afterwards.
class VoiceReactions : public engine::Component {
public:
    static void PlayRndSuccessSounds(float interval) { PlayRandomSound(m_SuccessSounds, interval); }
    static void PlayRndNotCorrectSounds(float interval) { PlayRandomSound(m_NotCorrectSounds, interval); }
    static void PlayRandomSound(const std::vector<std::string>& names, float interval);

    void Describe(engine::Fields& fields) override;

private:
    // What content can wire an event to.
    void Praise(float interval) { PlayRndSuccessSounds(interval); }
    void Console(float interval) { PlayRndNotCorrectSounds(interval); }

    static const std::vector<std::string> m_SuccessSounds, m_NotCorrectSounds;
    static inline float m_Interval = 3.f;
    static inline PlayingSound m_PlayingSound;
    static inline engine::Tween m_DelayTween;
};

/// For testers: the space bar makes every voice race through its line.
class VoiceSkip : public engine::Component {
public:
    void Update() override;

private:
    bool m_Skip = false;
};
