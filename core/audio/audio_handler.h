#pragma once

#include <vector>

#include "core/audio/playing_sound.h"

/// A request to play clips. Set its options in a chain, then `Start()` it: nothing is heard before that.
/// One clip plays straight on a source; several clips, pauses or repetitions play as a sequence.
class AudioHandler {
public:
    /// What stands in for the length of a sound that does not play.
    static constexpr float kNoSoundSeconds = 0.1f;

    AudioHandler() = default;
    explicit AudioHandler(std::vector<engine::AudioClipPtr> clips) : audio_clips(std::move(clips)) {}

    void Describe(engine::Fields& fields);

    // These are refused once the sound has started.
    AudioHandler& Group(int index);
    /// Takes the game's own names for the groups.
    template <class Enum>
    requires std::is_enum_v<Enum> AudioHandler& Group(Enum group) { return Group(static_cast<int>(group)); }
    AudioHandler& LikeVoice();
    AudioHandler& LikeMusic();
    AudioHandler& AllowDuplicate(bool allowed);
    AudioHandler& IgnorePause(bool ignore);
    AudioHandler& Intervals(std::vector<float> pauses);
    AudioHandler& AddIntervals(const std::vector<float>& pauses);
    AudioHandler& StartTime(float seconds);

    // These go to the sound once it has started.
    AudioHandler& Volume(float value);
    AudioHandler& Loop(bool looping);
    AudioHandler& Loops(int repetitions);
    AudioHandler& Pitch(float value);
    AudioHandler& MixerGroup(engine::AudioMixerGroupPtr group);
    AudioHandler& OnComplete(engine::Callback callback);
    AudioHandler& OnStop(engine::Callback callback);

    AudioHandler& SetVolume(float value = 1.f) { return Volume(value); }
    AudioHandler& SetLoop(bool looping = false) { return Loop(looping); }
    AudioHandler& SetPitch(float value = 1.f) { return Pitch(value); }
    AudioHandler& SetIgnorePause(bool ignore = false) { return IgnorePause(ignore); }
    AudioHandler& SetIntervals(std::vector<float> pauses) { return Intervals(std::move(pauses)); }
    AudioHandler& SetMixerGroup(engine::AudioMixerGroupPtr group) { return MixerGroup(std::move(group)); }
    /// Has no effect: a source of one's own is given to `Start`.
    AudioHandler& Source(engine::Ref<engine::AudioSource>) { return *this; }
    /// The caller will stop the sound: its end is not watched.
    AudioHandler& DisableManagedStopCall();
    /// Has no effect: only an editor would report a request that is never started.
    AudioHandler& DisableWarning() { return *this; }

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    bool isSoundStarted() const { return playingSound.IsPlaying(); }
    /// One pass, without the pause after the last clip.
    float CalculateFullLength() const;

    /// Each call starts a new sound.
    PlayingSound Start(engine::Ref<engine::AudioSource> source = nullptr);
    PlayingSound Play(engine::Ref<engine::AudioSource> source = nullptr) { return Start(source); }
    /// Starts the sound unless it is playing.
    PlayingSound Playing() { return isSoundStarted() ? playingSound : Start(); }
    PlayingSound Wait() { return Playing(); }
    /// A spoken line: `animation_action` hears true now and false at its end. Nothing happens when voices are muted.
    PlayingSound StartPhrase(engine::Action<bool> animation_action);
    /// The seconds to wait for the sound, which this starts if need be.
    explicit operator float();

    bool loop = false;
    float volume = 1.f;
    int stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    /// 0 and 1 play once; negative repeats for ever.
    int repeats = 0;
    float pitch = 1.f;
    float start_time = 0.f;
    /// The pause before each clip, and perhaps one after the last.
    std::vector<float> intervals;
    engine::AudioMixerGroupPtr mixer_group;
    std::vector<engine::Callback> complete_action;
    std::vector<engine::Callback> stop_action;
    std::vector<engine::AudioClipPtr> audio_clips;
    PlayingSound playingSound;

private:
    bool MayChange(const char* option) const;
    PlayingSound StartSound(engine::Ref<engine::AudioSource> source);
    PlayingSound TakeOver(PlayingSound sound) const;
};
