/*
 * Plays a timeline by turning its clips into parts, each with a behaviour, and telling those
 * behaviours when the time enters, crosses and leaves them. Update advances the time and samples
 * the parts; Evaluate samples a single moment without starting playback. Parts are built on first
 * need and survive a pause, so behaviours keep their state until Stop drops them. Play, Pause,
 * Stop and Evaluate first leave the parts that are entered, so a behaviour is told of the end
 * before it is told of a new start.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"

ENGINE_DATA(engine::TrackAsset);
ENGINE_DATA(engine::Timeline);
ENGINE_COMPONENT(engine::Director);

namespace engine {

void TimelineClip::Describe(Fields& fields) {
    fields.Optional("asset", asset);
    fields.Optional("displayName", displayName);
    fields.Optional("start", start);
    fields.Optional("duration", duration);
    fields.Optional("clipIn", clipIn);
    fields.Optional("timeScale", timeScale);
}

double TimelineClip::Length() const {
    const auto* playable = dynamic_cast<const PlayableAsset*>(asset.get());
    // An asset that isn't playable has no length to offer, so the clip's own duration stands, even
    // at 0.
    return duration > 0. || !playable ? duration : playable->Duration();
}

void TrackAsset::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("clips", clips);
}

void Timeline::Describe(Fields& fields) {
    fields.Optional("tracks", tracks);
}

void Timeline::OnLoaded() {
    for (const auto& track : tracks) {
        // Set before OnEnable, so that a track can already read the name there.
        track->timelineName = Name();
        track->OnEnable();
    }
}

double Timeline::Duration() const {
    double end = 0.;
    for (const auto& track : tracks) {
        for (const TimelineClip& clip : track->clips) end = std::max(end, clip.start + clip.Length());
    }
    return end;
}

void Director::Describe(Fields& fields) {
    fields.Optional("timeline", timeline);
    fields.Optional("playOnStart", playOnStart);
    fields.Optional("unscaled", unscaled);
    fields.Method("Play", this, &Director::Play);
    fields.Method("Pause", this, &Director::Pause);
    fields.Method("Stop", this, &Director::Stop);
}

void Director::Start() {
    if (playOnStart) Play();
}

void Director::Update() {
    if (!_playing) return;
    _time += unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Sampling before the end check lets the last clips see the time pass their end.
    Sample(true);
    if (_time >= timeline->Duration()) Stop();
}

void Director::OnDisable() {
    Stop();
}

void Director::Play() {
    if (!timeline || _playing) return;
    // Evaluate may have left parts entered; leaving them makes the next sample enter them again as
    // playback.
    LeaveParts();
    if (_parts.empty()) BuildParts();
    _playing = true;
}

void Director::Pause() {
    _playing = false;
    LeaveParts();
}

void Director::Stop() {
    Pause();
    _parts.clear();
    _time = 0.;
}

void Director::Evaluate(double time) {
    if (!timeline) return;
    LeaveParts();
    if (_parts.empty()) BuildParts();
    _time = time;
    Sample(false);
}

void Director::BuildParts() {
    for (const auto& track : timeline->tracks) {
        const std::size_t first = _parts.size();
        for (const TimelineClip& clip : track->clips) {
            auto* asset = dynamic_cast<PlayableAsset*>(clip.asset.get());
            // Making the behaviour may settle the asset's duration, so it comes first.
            auto behaviour = asset ? asset->CreatePlayable({unscaled}, Owner()) : nullptr;
            if (behaviour)
                _parts.push_back(
                    {behaviour, clip.start, clip.start + clip.Length(), 0., 0., clip.clipIn, clip.timeScale});
        }
        // Sorts this track's parts only, as the blends below are worked out between neighbours in
        // time.
        std::stable_sort(_parts.begin() + static_cast<std::ptrdiff_t>(first), _parts.end(),
                         [](const Part& a, const Part& b) { return a.start < b.start; });
        for (std::size_t i = first + 1; i < _parts.size(); ++i) {
            // Clips at 0 to 3 and 2 to 5 overlap by 1 second; at 2.25 they weigh 0.75 and 0.25.
            // Without an overlap the blend is 0 and the weight stays 1.
            _parts[i - 1].blendOut = _parts[i].blendIn = std::max(_parts[i - 1].end - _parts[i].start, 0.);
        }
    }
}

void Director::Sample(bool isPlayback) {
    _enteredByPlayback = isPlayback;
    // By index and by copy, as a behaviour may stop the director.
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part part = _parts[i];
        // The end is exclusive, so of two clips placed back to back only one is inside.
        const bool inside = _time >= part.start && _time < part.end;
        // Stored before the callbacks, so that a Pause or Stop called from one finds this part
        // entered. The copy keeps the earlier state for the tests below.
        _parts[i].entered = inside;
        const double in = part.blendIn > 0. ? (_time - part.start) / part.blendIn : 1.;
        const double out = part.blendOut > 0. ? (part.end - _time) / part.blendOut : 1.;
        const FrameData frame{isPlayback, Clamp01(static_cast<float>(std::min(in, out))),
                              part.clipIn + (_time - part.start) * part.timeScale};
        if (inside && !part.entered) part.behaviour->OnBehaviourPlay(frame);
        if (inside) part.behaviour->PrepareFrame(frame);
        if (!inside && part.entered) part.behaviour->OnBehaviourPause(frame);
    }
}

void Director::LeaveParts() {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const auto behaviour = _parts[i].behaviour;
        // The flag is cleared before the call, so a behaviour that stops the director in turn
        // isn't paused twice.
        if (std::exchange(_parts[i].entered, false)) behaviour->OnBehaviourPause({_enteredByPlayback, 0.f, _time});
    }
}

}  // namespace engine
