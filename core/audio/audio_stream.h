#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/playing_sound.h"
#include "core/runtime/safe_event.h"

class AudioHandler;
class AudioStreamContainer;

/// The clips, pauses and repetitions of a request that is more than one clip played straight.
struct AudioSequenceStream {
    explicit AudioSequenceStream(const AudioHandler& handler);
    void Reset();

    std::vector<engine::AudioClipPtr> clips;
    std::vector<float> intervals;
    float length;
    int repeats;
    /// Of the next clip.
    std::size_t index = 0;
    /// The pause before the next clip is still due.
    bool delayNow = true;
};

/// One source, playing one request at a time. Its group owns it; the game only sees it through a `PlayingSound`.
class AudioStream : public virtual engine::Object, public std::enable_shared_from_this<AudioStream> {
public:
    AudioStream(engine::Ref<engine::AudioSource> source, engine::Ref<AudioStreamContainer> group);

    PlayingSound Play(const AudioHandler& handler, bool firstOnly);
    void Pause(bool pause);
    void Stop();
    /// Does nothing to an idle stream, which would otherwise fade out its next sound.
    void Stop(float fade_duration);
    /// The sound has ended by itself.
    void CompleteStream();

    void SetVolume(float volume);
    void SetSmoothVolume(float duration, float target, engine::Callback callback);
    void OnGroupVolume(float volume);
    void SetMute(bool mute);
    void SetPitch(float pitch);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(engine::AudioMixerGroupPtr group);

    float GetLength() const;
    float GetTimeLeft() const;
    bool IsSequence() const { return sequence_playing != nullptr; }
    bool IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const;
    bool IsAttachedTo(engine::Ref<engine::SceneObject> object) const;
    std::string GetClipName() const;
    explicit operator bool() const { return static_cast<bool>(src); }

    void StartSoundStopMonitor();
    void KillSoundStopMonitor();
    void LogClip(const std::string& msg, bool error = false) const;

    engine::Ref<engine::AudioSource> src;
    engine::Ref<AudioStreamContainer> container;
    /// Also while paused, and between the clips of a sequence.
    bool playing = false;
    bool paused = false;
    bool mute_self = false;
    float volume_self = 1.f;
    float pitch_self = 1.f;
    /// Counts the requests played, so that a handle knows its own.
    std::uint32_t playNumber = 0;
    std::vector<engine::Callback> OnComplete;
    SafeEvent<> OnStop;
    std::shared_ptr<AudioSequenceStream> sequence_playing;

private:
    engine::Routine WaitForEndAudio();
    engine::Routine WatchEnd();
    engine::Routine PlaySequence(std::shared_ptr<AudioSequenceStream> sequence);
    engine::Routine FadeVolume(float duration, float target, engine::Callback callback);
    bool IgnoresPause() const { return src && src->IgnoreListenerPause(); }
    bool FollowsTimeScale() const;

    engine::RoutineHandle _sequenceRoutine;
    engine::RoutineHandle sound_stop_monitor;
    engine::RoutineHandle smooth_volume_change_action;
};
