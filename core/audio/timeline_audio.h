#pragma once

// Timeline clips that sound through the audio groups, and so obey their volumes, the pause and the language.

#include "core/audio/audio_handler.h"
#include "engine/animation/timeline.h"

namespace WEQ::Timeline {

/// Starts, weights and stops one clip's sound. Sampling a timeline without playing it makes no sound.
class AudioPlayBehaviour : public engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(const engine::FrameData& frame) override;
    void OnBehaviourPause(const engine::FrameData& frame) override;
    void PrepareFrame(const engine::FrameData& frame) override;

    AudioHandler stream;
    PlayingSound playing;
};

/// What the two kinds of clip share. Content sets the play options under `stream`.
class AudioPlayAsset : public engine::PlayableAsset {
public:
    void Describe(engine::Fields& fields) override;
    int ClipCaps() const override;
    double Duration() const override;
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableGraph& graph,
                                                              engine::Ref<engine::SceneObject> owner) override;
    virtual std::string ToString() const = 0;

    static double CalculateDuration(const engine::AudioClip& clip);
    static double CalculatePitch(const engine::AudioClip& clip, double required_duration);

    /// Each playing of the timeline gets a copy.
    AudioPlayBehaviour audio;
    double total_duration = 0.;
    std::string displayName;
};

/// Plays one given clip.
class AudioPlayClip : public AudioPlayAsset {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableGraph& graph,
                                                              engine::Ref<engine::SceneObject> owner) override;
    std::string ToString() const override;
    void RefreshState();

    engine::AudioClipPtr clip;
};

/// Plays a sound of the current language, and can bend its pitch so that it lasts as long as the line that the
/// animation was timed to.
class AudioPlayName : public AudioPlayAsset {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(const engine::PlayableGraph& graph,
                                                              engine::Ref<engine::SceneObject> owner) override;
    std::string ToString() const override;
    static engine::AudioClipPtr GetClip(const std::string& name);

    std::string clipName;
    double standard_duration = 0.;
    bool allow_stretching = false;

private:
    void Stretch(const engine::AudioClip& clip);
};

/// A track has nothing to blend itself: each clip weights its own sound.
class BlanderTrackBehaviour : public engine::PlayableBehaviour {};

/// Marks a field that holds the index of an audio group, for an authoring tool; at run time it is a plain number.
using AudioGroupIndexAttribute = int;

/// Hands its group and mixer settings to its clips.
class AudioPlayTrack : public engine::TrackAsset {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { RefreshTrack(); }

    void RefreshTrack();
    void RefreshClip(engine::TimelineClip& timelineClip) const;
    void ResetName();
    /// A track keeps the name that its author gave it.
    void RefreshName() {}

    AudioGroupIndexAttribute group = 0;
    bool allowDuplicate = true;
    engine::AudioMixerGroupPtr mixerGroup;
    BlanderTrackBehaviour blenderBehaviour;
};

}  // namespace WEQ::Timeline
