/*
 * Turns pointer input into strokes of the current tool and swaps that tool when the mechanic
 * changes. LateUpdate opens, feeds and closes a stroke, while ResetProcess ends the old tool and
 * prepares the next through SetProcess. Stencils, stickers and stones have no stroke here and are
 * passed on to StickersFrameController. The sponge's tray follows IsSpongeExist, and choosing a
 * decoration puts it away.
 */
#include "game/painting/nails/paint_processes_controller.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game/painting/controls/ui_item.h"
#include "game/painting/masks/controller_mask.h"
#include "game/painting/nails/frame_sticker_elements_controller.h"
#include "game/painting/nails/nail_tools.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::PaintProcessesController);

namespace NailsPaint {

constexpr const char* kStickerSound = "SFX_nail_sticker";

void PaintProcessesController::Describe(Fields& fields) {
    APaintProcessController::Describe(fields);
    fields.Required("paintSceneController", paintSceneController);
    fields.Required("_layerMask", _layerMask);
    fields.Required("trayController", trayController);
    fields.Method("ChooseTrafarets", this, &PaintProcessesController::ChooseTrafarets);
    fields.Method("SetStickersColor", this, &PaintProcessesController::SetStickersColor);
}

void PaintProcessesController::Awake() {
    ScreensaverController = paintSceneController->ScreensaverController;
}

void PaintProcessesController::LateUpdate() {
    if (!AdditionalConditions()) return;
    if (Input::PointerDown() && IsOneFinger() && !EventSystem::IsPointerOverUi() && CanWorkHere()) {
        // Listeners hear of the stroke before it begins; the scene controller uses this to move
        // its hint on.
        startPaint();
        BeginStroke();
    }
    if (Input::PointerHeld() && canPaint && CanWorkHere()) process->Process();
    // Release does not ask CanWorkHere, so a stroke that has wandered off the nail is still ended.
    if (Input::PointerUp() && canPaint) {
        canPaint = false;
        if (process) EndStroke();
    }
}

// The whole list is searched before the first hit is used, so the palette wins at any depth: nail
// then palette gives null, the nail alone gives the nail.
Ref<SceneObject> PaintProcessesController::CheckPoint() const {
    const auto hits = Physics::OverlapPointAll(Camera::Main()->PointerInWorld(), _layerMask);
    for (const auto& hit : hits)
        if (hit->Owner()->Tag() == Painting::kPaletteTag) return nullptr;
    return hits.empty() ? nullptr : hits.front()->Owner();
}

void PaintProcessesController::Save() {
    SaveInProcess();
    APaintProcessController::Save();
}

void PaintProcessesController::SaveInProcess() {
    ScreensaverController->Bake(colorSprite, nailInProcessScreenSize, pixelized);
}

void PaintProcessesController::SetProcess(int index) {
    APaintProcessController::SetProcess(index);
    DrawAndErase::ControllerMask::instance->DisableCameras();
    paintSceneController->ShowGradientLayer(index == kGradientTool);
    process = CreateTool(index);
    // GetProcessType reads the tool just created, so this must follow the assignment.
    // SaveInProcess passes the flag to each later bake.
    pixelized = GetProcessType() == PaintingState::SMUDGE || GetProcessType() == PaintingState::CLEANER;
    process->Init(LinesParent, paintingTexture, substrate, currentCount);
    SendLineProperties();
}

// Needs a working nail, because ShowGradientLayer reaches into it; SetPaintMecanic checks for one
// first. Frame mechanics get no new tool, smudging and cleaning get one on a pixelated texture,
// and the rest also take a material and remembered settings.
void PaintProcessesController::ResetProcess(PaintingState state, MemorizeSettings memorize, int materialButton,
                                            int tool) {
    FinishProcess();
    if (state != PaintingState::CLEANER) DestroySponge();
    if (IsFrameMechanic(state)) {
        // Left running, the gradient would be rubbed in by every sticker dragged over the nail.
        DrawAndErase::ControllerMask::instance->DisableCameras();
        paintSceneController->ShowGradientLayer(false);
    } else if (state == PaintingState::SMUDGE || state == PaintingState::CLEANER) {
        SetProcess(tool);
        PixelezedTexture();
        if (state == PaintingState::CLEANER) CreateSponge();
    } else {
        // SetProcess ends with SendLineProperties, so the material and settings have to be in
        // place before it.
        SetMaterialButton(materialButton);
        ResetSettings(memorize);
        SetProcess(tool);
    }
}

void PaintProcessesController::SetMaterialButton(const ColorUIItem& source) {
    // Stored before the base call, so the new brush is already there when the base class applies
    // the material.
    paintSceneController->brushTemplate = source.GetBrushTemplate();
    APaintProcessController::SetMaterialButton(source);
}

void PaintProcessesController::SetGradientSprite(const ColorUIItem& source) {
    paintSceneController->SetGradientSprite(source.GetGradientSprite());
}

void PaintProcessesController::ChooseTrafarets(Ref<Image> stencil) {
    if (!paintSceneController->IsNailOpen()) return;
    DestroySponge();
    // A nail holds one stencil at a time: a second choice changes the picture of the first instead
    // of adding another.
    if (paintSceneController->Trafaret)
        paintSceneController->StickersFrameController->On_ChangeItem(stencil->GetSprite());
    else
        paintSceneController->StickersFrameController->On_FrameSpawnTrafaret(stencil->GetSprite());
}

// Does not check for an open nail itself; UIItem_OnClick does so before calling this or
// ChooseBigStones.
void PaintProcessesController::ChooseBigStickers(SpritePtr sprite, Vec3 position) {
    Painting::KeepSounding(kStickerSound);
    DestroySponge();
    paintSceneController->StickersFrameController->On_FrameSpawnSticker(sprite, position, NailStyle::STICKER);
}

void PaintProcessesController::ChooseBigStones(SpritePtr sprite, Vec3 position) {
    Painting::KeepSounding(kStickerSound);
    DestroySponge();
    paintSceneController->StickersFrameController->On_FrameSpawnSticker(sprite, position, NailStyle::STONES);
}

void PaintProcessesController::SetStickersColor(Ref<Image> swatch) {
    DestroySponge();
    // The colour goes out only in the stencil mechanic, though the sponge is put away in any case.
    if (paintSceneController->CheckState(PaintingState::TRAFARETS)) setStickersColor(swatch->GetColor());
}

void PaintProcessesController::CreateSponge() {
    if (IsSpongeExist) return;
    IsSpongeExist = true;
    trayController->ShowInstrument(0);
    trayController->ShowTray(true, true);
}

// The flag makes repeated calls harmless, so callers need not know whether the sponge is out, and
// the tray moves only on a real change.
void PaintProcessesController::DestroySponge() {
    if (!IsSpongeExist) return;
    IsSpongeExist = false;
    trayController->HideAllInstruments();
    trayController->ShowTray(false, true);
}

}  // namespace NailsPaint
