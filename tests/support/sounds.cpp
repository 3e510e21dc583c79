/*
 * Makes clips of one constant level and records what the mixer puts out, so that a test can read
 * volume straight from the samples.
 */
#include "tests/support/sounds.h"

#include "core/localization/localization_manager.h"
#include "core/localization/localization_storage.h"
#include "engine/audio/audio.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace test {

AudioClipPtr SteadyClip(const std::string& name, float seconds, float level) {
    constexpr int kFrequency = 8000;
    // Half a second makes 4000 samples, all equal to `level`.
    return AudioClip::FromSamples(name, std::vector(std::lround(seconds * kFrequency), level), kFrequency);
}

void AddSound(const std::string& name, float seconds, float level) {
    if (!LocalizationManager::storage) InitLocalization::Init();
    LocalizationManager::AddSound(SteadyClip(name, seconds, level), false);
}

Ear::Ear() {
    Audio::silentOutput += {this, [this](std::span<const float> stereo) {
                                // Left and right samples alternate, so a step of two keeps the
                                // left.
                                for (std::size_t i = 0; i < stereo.size(); i += 2) heard.push_back(stereo[i]);
                            }};
    Audio::soundStarted += {this, [this](const AudioClip& clip) { started.push_back(clip.Name()); }};
}

float Ear::After(float seconds) {
    RunSeconds(seconds);
    // Some sound output must have arrived by now, since back() needs a sample.
    return heard.back();
}

}  // namespace test
