#include "engine/audio/audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// 23 ms: soon enough after a tap, and long enough for a busy machine.
constexpr Uint16 kBlockFrames = 1024;

SDL_AudioDeviceID device = 0;

void FillDevice(void*, Uint8* bytes, int size) {
    Mixer& mixer = Mixer::Instance();
    const std::scoped_lock lock(mixer.mutex);
    mixer.Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void PauseDevice(bool paused) {
    SDL_PauseAudioDevice(device, paused);
}

void RunSilentDevice() {
    if (device != 0) return;
    Mixer& mixer = Mixer::Instance();
    std::unique_lock lock(mixer.mutex);
    if (Audio::silentOutput.IsEmpty()) return mixer.Skip(Time::UnscaledDelta());

    std::vector<float> stereo(2 * std::lround(Time::UnscaledDelta() * Audio::kRate));
    mixer.Mix(stereo);
    lock.unlock();
    Audio::silentOutput(stereo);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library under SDL prints its own errors to the terminal, eight lines on a machine with no sound card. The
/// game says once that it plays without sound instead. The library stays loaded, as SDL opens the same one.
void QuietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa) return;
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

}  // namespace

bool Audio::OpenDevice() {
    if (device != 0) return true;
    SDL_AudioSpec format{};
    format.freq = kRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = kBlockFrames;
    format.callback = FillDevice;
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device == 0) {
        Log::Warning(fmt::format("Playing without sound: {}", SDL_GetError()));
        return false;
    }
    Application::paused += PauseDevice;
    Application::stopped += CloseDevice;
    PauseDevice(false);
    return true;
}

void Audio::CloseDevice() {
    if (device == 0) return;
    Application::paused -= PauseDevice;
    Application::stopped -= CloseDevice;
    SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float AudioListener::Volume() {
    return Mixer::Instance().listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    const std::scoped_lock lock(Mixer::Instance().mutex);
    Mixer::Instance().listenerVolume = volume;
}

bool AudioListener::IsPaused() {
    return Mixer::Instance().listenerPaused;
}

void AudioListener::SetPaused(bool paused) {
    const std::scoped_lock lock(Mixer::Instance().mutex);
    Mixer::Instance().listenerPaused = paused;
}

}  // namespace engine

ENGINE_FRAME_STEP(Audio, engine::RunSilentDevice);
