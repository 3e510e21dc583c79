/*
 * Runs one MattedNailPolishing stroke, set up in Start: LateUpdate feeds it while the pointer is
 * held, and on release hands Save to FinishProcess, so that ScreensaverController can bake
 * colorSprite.
 */
#include "game/painting/nails/paint_nails.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "game/painting/pixels/painting_texture.h"
#include "game/painting/strokes/line_tools.h"

using namespace engine;

ENGINE_COMPONENT(PaintNails);

void PaintNails::Describe(Fields& fields) {
    fields.Required("LinesParent", LinesParent);
    fields.Optional("paintingTexture", paintingTexture);
    fields.Optional("substrate", substrate);
    fields.Optional("colorSprite", colorSprite);
    fields.Required("ScreensaverController", ScreensaverController);
    fields.Optional("nailInProcessScreenSize", nailInProcessScreenSize);
}

void PaintNails::Start() {
    // LateUpdate uses process without a null check, so Start has to have run first.
    process = std::make_unique<MattedNailPolishing>();
    process->Init(LinesParent, paintingTexture, substrate, currentCount);
    process->SetLineProperties(Color::Hex(0x0000FF), /*order=*/1, /*size=*/0.5f, /*indexBrush=*/1);
    process->StartProcess();
}

void PaintNails::LateUpdate() {
    if (Input::PointerHeld()) process->Process();
    // Save is passed as a callback, not called here, so the process decides when the bake happens.
    if (Input::PointerUp()) process->FinishProcess({this, &PaintNails::Save});
}

void PaintNails::SaveInProcess() {
    ScreensaverController->Bake(colorSprite, nailInProcessScreenSize, true);
}
