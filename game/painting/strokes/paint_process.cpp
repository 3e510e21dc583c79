/*
 * Holds the steps that the tools share: taking in their surroundings and settings, and placing
 * copies of a template. Init must supply linesParent before CreateHolder uses it, and Place needs
 * both the holder and a loaded brushTemplate.
 */
#include "game/painting/strokes/paint_process.h"

#include "engine/render/camera.h"
#include "game/flow/audio/audio_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

void APaintProcess::Init(Ref<SceneObject> lines, Ref<PaintingTexture> painter, Ref<SceneObject> background,
                         int currentCount) {
    linesParent = lines;
    paintingTexture = painter;
    substrate = background;
    counter = currentCount;
}

void APaintProcess::SetLineProperties(Color newColor, int newOrder, float newSize, int newBrush) {
    color = newColor;
    order = newOrder;
    size = newSize;
    indexBrush = newBrush;
    // Comes last, so that an override finds the new settings in place. It runs on each call, even
    // when only the colour has changed.
    LoadResources(indexBrush);
}

void APaintProcess::CreateHolder(const std::string& name) {
    // Each call starts a new holder and leaves the earlier ones under linesParent.
    drawHolder = SceneObject::Create(name, linesParent);
}

Ref<SceneObject> APaintProcess::Place(Vec2 position, float degrees) const {
    return Instantiate(brushTemplate, Vec3(position, 0), Euler({0, 0, degrees}), drawHolder);
}

Vec2 APaintProcess::StrokePoint() const {
    // The offset is added after the conversion, so it is in world units.
    return Camera::Main()->PointerInWorld() + offset;
}

void APaintProcess::PlayAudio(const std::string& sound) {
    Log::Info("Play audio");
    Painting::KeepSounding(sound);
}

void APaintProcess::StopAudio(const std::string& sound) {
    AudioController::StopSound(sound, StreamGroup::FX);
}
