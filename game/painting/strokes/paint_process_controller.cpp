/*
 * Polls the pointer once a frame and passes it on to the current tool as the start, the steps and
 * the end of a stroke. Palette and pinch handlers change the settings kept here and then send them
 * to the tool, so the settings outlast it. Saving is left to the tool: EndStroke hands it Save as
 * a callback, and the tool decides whether to call it. Without a tool, CanWorkHere is false and no
 * stroke begins.
 */
#include "game/painting/strokes/paint_process_controller.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/painting/controls/ui_item.h"
#include "game/painting/painting_common.h"
#include "game/painting/pixels/painting_texture.h"

using namespace engine;

namespace {

constexpr LayerMask kWorkAreaLayer = 1 << 8;

}  // namespace

void APaintProcessController::Describe(Fields& fields) {
    fields.Required("LinesParent", LinesParent);
    fields.Optional("paintingTexture", paintingTexture);
    fields.Optional("substrate", substrate);
    fields.Optional("colorSprite", colorSprite);
    fields.Optional("startAction", startAction);
    fields.Optional("startColor", startColor);
    fields.Optional("startMaterial", startMaterial);
    fields.Method("SetSizeButton", this, &APaintProcessController::SetSizeButton);
    fields.Method("On_spongeBack", this, &APaintProcessController::On_spongeBack);
}

void APaintProcessController::LateUpdate() {
    if (!AdditionalConditions()) return;
    // This comes before the held check, so a stroke can get its StartProcess and its first Process
    // in the same frame.
    if (Input::PointerDown() && IsOneFinger() && CanWorkHere()) BeginStroke();
    // CREMA is let through even while canPaint is false; the other tools wait for BeginStroke or
    // SetCanPaint to raise it.
    if (Input::PointerHeld() && IsOneFinger() && CanWorkHere() &&
        (canPaint || process->GetProcessType() == PaintingState::CREMA))
        process->Process();
    // The finger count is not asked for here, unlike in the two checks above.
    if (Input::PointerUp() && CanWorkHere()) EndStroke();
}

bool APaintProcessController::IsOneFinger() {
    return Input::AllFingers().size() == 1;
}

Ref<SceneObject> APaintProcessController::CheckPoint() const {
    const Ref<Collider> hit = Physics::OverlapPoint(Camera::Main()->PointerInWorld(), kWorkAreaLayer);
    return hit ? hit->Owner() : nullptr;
}

bool APaintProcessController::CanWorkHere() const {
    // Without a tool the physics query is skipped. CheckPoint is virtual, so a subclass can change
    // what counts as being under the finger, but the tag must still be one of these two.
    const Ref<SceneObject> object = process ? CheckPoint() : nullptr;
    return object && (object->Tag() == Painting::kWorkAreaTag || object->Tag() == Painting::kSpongeTag);
}

void APaintProcessController::BeginStroke() {
    canPaint = true;
    // Subclasses hear of the stroke before the tool starts, and in EndStroke before it finishes.
    SetMouseOnSponge(true);
    process->StartProcess();
}

void APaintProcessController::EndStroke() {
    Log::Info("------||CONDITION_COMPLETE||------");
    SetMouseOnSponge(false);
    process->FinishProcess({this, &APaintProcessController::Save});
}

void APaintProcessController::Clean() {
    for (const auto& stroke : LinesParent->Children())
        if (stroke->Tag() != "flag") Destroy(stroke);
}

void APaintProcessController::SetProcess(int) {
    pixelized = false;
}

void APaintProcessController::SendLineProperties() {
    // All four settings go together, so changing one also loads the brush again and overwrites the
    // order that the tool has been counting up.
    process->SetLineProperties(color, order, size, materialIndex);
}

void APaintProcessController::SetMaterialButton(int index) {
    if (!process) return;
    materialIndex = memoriedMaterialIndex = index;
    SendLineProperties();
}

void APaintProcessController::SetMaterialButton(const ColorUIItem& source) {
    SetMaterialButton(source.ID());
}

void APaintProcessController::SetColorButton(const ColorUIItem& source) {
    if (!process) return;
    color = memoriedColor = source.MainColor();
    SendLineProperties();
}

void APaintProcessController::SetSizeButton(float value) {
    if (!process) return;
    // The value is taken as it comes; only Resize keeps it between MinScale and MaxScale.
    size = value;
    process->SetLineSize(size);
}

void APaintProcessController::Resize(const Gesture& gesture, float direction) {
    // The step grows with the pinch and the frame time: a deltaPinch of 100 over 0.02 s at speed
    // 0.05 gives 0.1, so a size of 0.7 becomes 0.6 on pinching in and 0.8 on pinching out.
    if (gesture.touchCount > 1)
        SetSizeButton(Clamp(size + direction * Time::Delta() * gesture.deltaPinch * speed, MinScale, MaxScale));
}

void APaintProcessController::On_PinchIn(const Gesture& gesture) {
    Resize(gesture, -1);
}

void APaintProcessController::On_PinchOut(const Gesture& gesture) {
    Resize(gesture, 1);
}

void APaintProcessController::SetComponents() {
    // SetColorSprite, or the colorSprite field, must have supplied the object first.
    paintingTexture = colorSprite->GetComponent<PaintingTexture>();
}

void APaintProcessController::ResetSettings(MemorizeSettings what) {
    if (what == MemorizeSettings::Color) color = startColor;
    if (what != MemorizeSettings::Material) return;
    // Set here as well, because SetMaterialButton returns early without a tool and would leave the
    // old index.
    materialIndex = startMaterial;
    SetMaterialButton(materialIndex);
}

void APaintProcessController::On_spongeBack() {
    // The old value is needed twice after the flag is cleared: a return with startAction set saves
    // and hides the substrate, and one without it shows the substrate again.
    const bool wasWorking = startAction;
    startAction = false;
    if (wasWorking) Save();
    if (substrate) substrate->SetActive(!wasWorking);
}

void AScreenSaverController::Describe(Fields& fields) {
    fields.Optional("isTransparent", isTransparent);
}
