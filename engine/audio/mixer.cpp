/*
 * Sums the playing voices into one stereo block and bends loud peaks back under full scale. For
 * each voice not held by a pause, `Mix` steps a fractional position through the clip, blends
 * neighbouring frames and fetches them through a sliding window. `Skip` moves the positions on
 * without sound. Both then drop the voices that have ended or been stopped.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"

namespace engine {
namespace {

constexpr int kWindowFrames = 2048;
constexpr float kHighestPitch = 16.f;
/// Above this the sum is bent, not cut, so that many sounds at once do not crackle.
constexpr float kKnee = 0.8f;

float Limit(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0.f) return sample;
    return std::copysign(kKnee + (1.f - kKnee) * std::tanh(excess / (1.f - kKnee)), sample);
}

double Speed(const VoiceSettings& settings) {
    // A negative pitch plays forwards at the same speed.
    return std::fmin(std::abs(settings.pitch), kHighestPitch);
}

}  // namespace

Voice::Voice(AudioClipPtr clip, const VoiceSettings& initial, double firstFrame)
    : settings(initial),
      position(firstFrame),
      _clip(std::move(clip)),
      _frames(_clip->Samples()),
      _frequency(_clip->Frequency()) {
    // Ends or wraps a start at or past the clip's last frame at once.
    Move(0);
}

void Voice::Move(double frames) {
    position += frames;
    if (position < _frames) return;
    // An empty clip ends even when looping, as `fmod` by 0 would leave no valid position.
    ended = !settings.loop || _frames == 0;
    position = ended ? 0 : std::fmod(position, _frames);
}

const float* Voice::FrameAt(int frame) {
    // The window keeps one frame of the block before, so that `frame` and its successor are both in it.
    const int offset = frame - _windowStart;
    if (_reader && offset >= 0 && offset < kWindowFrames) return &_window[2 * offset];

    // The frame lies in the very next window, so the reader can carry on where it stopped, without
    // a seek. A window from 0 holds frames 0 to 2048; the next keeps 2048 and reads from 2049.
    const bool follows = _reader && offset >= kWindowFrames && offset < 2 * kWindowFrames;
    if (!_reader) _reader = _clip->OpenReader();
    _window.resize(2 * (kWindowFrames + 1));
    if (follows) {
        std::copy_n(_window.end() - 2, 2, _window.begin());
        _windowStart += kWindowFrames;
        _reader->Read(_windowStart + 1, std::span(_window).subspan(2));
    } else {
        _windowStart = frame < kWindowFrames ? 0 : frame;
        _reader->Read(_windowStart, _window);
    }
    return &_window[2 * (frame - _windowStart)];
}

void Voice::Mix(std::span<float> stereo, float listenerVolume) {
    const std::size_t frames = stereo.size() / 2;
    const float target = settings.mute || stopped ? 0.f : std::clamp(settings.volume, 0.f, 1.f) * listenerVolume;
    // A negative `_gain` means that nothing has been mixed yet, so the first block starts at full
    // gain instead of fading in.
    const float from = _gain < 0.f ? target : _gain;
    _gain = target;
    if (from == 0.f && target == 0.f) return Skip(static_cast<double>(frames) / Audio::kRate);

    const double step = Speed(settings) * _frequency / Audio::kRate;
    // The source may have set the position to the clip's very end since the last block; this
    // settles it before a frame is fetched.
    Move(0);
    for (std::size_t i = 0; i < frames && !ended; ++i) {
        const int frame = static_cast<int>(position);
        const float* here = FrameAt(frame);
        // The last frame has no successor and is blended with itself, also in a loop.
        const float* next = frame + 1 < _frames ? here + 2 : here;
        const auto between = static_cast<float>(position - frame);
        const float gain = from + (target - from) * static_cast<float>(i) / static_cast<float>(frames);
        stereo[2 * i] += gain * (here[0] + (next[0] - here[0]) * between);
        stereo[2 * i + 1] += gain * (here[1] + (next[1] - here[1]) * between);
        Move(step);
    }
}

void Voice::Skip(double seconds) {
    if (!ended) Move(seconds * Speed(settings) * _frequency);
}

Mixer& Mixer::Instance() {
    // Never destroyed: sources in static objects, and the device's thread, may outlive any other static.
    static auto* mixer = new Mixer;
    return *mixer;
}

bool Mixer::IsHeld(const Voice& voice) const {
    return voice.paused || (listenerPaused && !voice.settings.ignoreListenerPause);
}

void Mixer::DropFinished() {
    std::erase_if(_voices, [](const auto& voice) { return voice->ended || voice->stopped; });
}

void Mixer::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.f);
    for (const auto& voice : _voices) {
        if (!IsHeld(*voice)) voice->Mix(stereo, std::clamp(listenerVolume, 0.f, 1.f));
    }
    for (float& sample : stereo) sample = Limit(sample);
    // Comes after the mixing, so that a stopped voice gets its one block of fading out.
    DropFinished();
}

void Mixer::Skip(double seconds) {
    for (const auto& voice : _voices) {
        if (!IsHeld(*voice)) voice->Skip(seconds);
    }
    DropFinished();
}

}  // namespace engine
