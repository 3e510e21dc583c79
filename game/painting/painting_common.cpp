/*
 * Small helpers for the painting tools: comparing colours, counting pixels, finding the pixel
 * under a point and keeping a sound going.
 */
#include "game/painting/painting_common.h"

#include "engine/render/texture.h"
#include "game/flow/audio/audio_controller.h"

using namespace engine;

namespace Painting {

bool SameColor(Color a, Color b) {
    constexpr float kTolerance = 1e-10f;
    const Color off = a - b;
    // Compares squared distances; a single step of 1/255 gives about 0.000015, far above the
    // tolerance.
    return off.r * off.r + off.g * off.g + off.b * off.b + off.a * off.a < kTolerance;
}

int CountVisiblePixels(const Texture& texture) {
    const auto pixels = texture.Pixels();
    int count = 0;
    for (const Pixel *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) count += pixel->a > 0;
    return count;
}

int PixelAt(float position, float from, float to, int pixels) {
    // Far enough outside any picture, and still safe to square.
    constexpr float kFarAway = 30000;
    // Avoids dividing by zero.
    if (from == to) return -static_cast<int>(kFarAway);
    // With 512 pixels from 0 to 6.4, position 3.2 gives 256 and so pixel 255. Clamping comes
    // before the conversion, as a huge float does not fit an int.
    return RoundToInt(Clamp((position - from) * (static_cast<float>(pixels) / (to - from)), -kFarAway, kFarAway)) - 1;
}

void KeepSounding(const std::string& name, bool loop) {
    if (AudioController::IsSoundPlaying(name, StreamGroup::FX)) return;
    AudioController::Play(name).Group(StreamGroup::FX).AllowDuplicate(false).Loop(loop).Start();
}

}  // namespace Painting
