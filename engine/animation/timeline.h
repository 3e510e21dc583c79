#pragma once

// Cut scenes: clips laid out on tracks along a time axis, and the Director that plays them. What a clip does is up to
// its asset's behaviour.
//     class: Timeline
//     tracks: [{class: SomeTrack, clips: [{start: 1, duration: 2, asset: {class: SomeClip}}]}]

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"

namespace engine {

struct FrameData {
    /// False while the timeline is only being sampled.
    bool isPlayback = true;
    /// Below 1 where the clip overlaps a neighbour on its track.
    float weight = 1.f;
    /// Seconds into the clip's own material, with clip-in and speed counted.
    double time = 0.;
};

/// One clip's part in one playing of a timeline.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay(const FrameData&) {}
    /// The clip has ended, or the timeline has paused or stopped within it.
    virtual void OnBehaviourPause(const FrameData&) {}
    virtual void PrepareFrame(const FrameData&) {}
};

struct PlayableGraph {
    bool unscaledTime = false;
};

class PlayableAsset : public DataAsset {
public:
    /// Bits of ClipCaps.
    static constexpr int kLooping = 1, kClipIn = 4, kSpeedMultiplier = 8, kBlending = 16;
    static constexpr double kDefaultDuration = 5.;

    virtual int ClipCaps() const { return kBlending; }
    virtual double Duration() const { return kDefaultDuration; }
    /// Null for a clip that does nothing.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(const PlayableGraph& graph, Ref<SceneObject> owner) = 0;
};

struct TimelineClip {
    void Describe(Fields& fields);
    /// `duration`, or the asset's own when that is 0.
    double Length() const;

    /// Plays only if it is a PlayableAsset.
    std::shared_ptr<DataAsset> asset;
    std::string displayName;
    double start = 0., duration = 0., clipIn = 0., timeScale = 1.;
};

class TrackAsset : public DataAsset {
public:
    void Describe(Fields& fields) override;
    /// Its timeline has been loaded.
    virtual void OnEnable() {}

    std::string name;
    std::string timelineName;
    std::vector<TimelineClip> clips;
};

class Timeline : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    double Duration() const;

    std::vector<std::shared_ptr<TrackAsset>> tracks;
};

class Director : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    /// Samples one moment without playing.
    void Evaluate(double time);
    bool IsPlaying() const { return _playing; }

    std::shared_ptr<Timeline> timeline;
    bool playOnStart = false;
    bool unscaled = false;

private:
    struct Part {
        std::shared_ptr<PlayableBehaviour> behaviour;
        double start, end, blendIn, blendOut, clipIn, timeScale;
        bool entered = false;
    };
    void BuildParts();
    void Sample(bool isPlayback);
    void LeaveParts();

    std::vector<Part> _parts;
    double _time = 0.;
    bool _playing = false;
    bool _enteredByPlayback = false;
};

}  // namespace engine
