/*
 * Fits the shared painting tools to the nail scene by adding steps around their start and finish.
 * Colouring tools mark the nail as painted when a stroke starts, and hand the drawing order and
 * count back to the scene's tools when it ends. The gradient leaves its rubbing to the masks, and
 * the sponge tells the scene whether it is held, which the cleaning tool then asks.
 */
#include "game/painting/nails/nail_tools.h"

#include <stdexcept>

#include "engine/input/gestures.h"
#include "engine/tween/tween.h"
#include "game/painting/masks/controller_mask.h"
#include "game/painting/nails/nails_state_controller.h"
#include "game/painting/nails/paint_processes_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/painting_common.h"
#include "game/painting/pixels/painting_texture.h"

using namespace engine;
using DrawAndErase::ControllerMask;

ENGINE_COMPONENT(NailsPaint::Sponge);

namespace NailsPaint {

template <class Tool, int Limit>
void ColouringTool<Tool, Limit>::Init(Ref<SceneObject> lines, Ref<PaintingTexture> painter, Ref<SceneObject> background,
                                      int currentCount) {
    // The base goes first, so that the limit and offset below replace whatever it has set.
    Tool::Init(lines, painter, background, currentCount);
    this->maxCount = Limit;
    this->offset = Tools().paintBrushOffset;
}

template <class Tool, int Limit>
void ColouringTool<Tool, Limit>::StartProcess() {
    Tool::StartProcess();
    Nails().MarkPainted();
}

template <class Tool, int Limit>
void ColouringTool<Tool, Limit>::FinishProcess(Callback save) {
    Tool::FinishProcess(std::move(save));
    // Copied back after the base has finished, so the values outlive this tool and include any
    // last change it makes.
    Tools().order = this->order;
    Tools().currentCount = this->counter;
}

// The index is ignored, because the scene already holds the template that was chosen.
void PaintSatrsSpray::LoadResources(int) {
    brushTemplate = PaintSceneController::Instance()->brushTemplate;
}

void PaintStarsNailPolish::LoadResources(int) {
    brushTemplate = PaintSceneController::Instance()->brushTemplate;
}

void PaintCleaning::StartProcess() {
    Nails().SetCurrentNailHasChangeState(true);
    Cleaning::StartProcess();
}

void PaintCleaning::FinishProcess(Callback save) {
    // The nail's record turns clear only when the texture has _finishPaintPercent set. After a
    // partial wipe this step is skipped.
    if (paintingTexture && paintingTexture->_finishPaintPercent) Nails().FinishProcess();
    PaintSceneController::Instance()->SetTexturePaintingStarted(false);
    Cleaning::FinishProcess(std::move(save));
}

bool PaintCleaning::IsMouseOnSponge() const {
    return PaintSceneController::Instance()->IsMouseOnSponge();
}

void Gradient::StartProcess() {
    Nails().SetCurrentNailHasChangeState(true);
    ControllerMask::instance->EnableAction();
}

void Gradient::Process() {
    Painting::KeepSounding(kPolishSound);
}

void Gradient::FinishProcess(Callback save) {
    StopAudio(kPolishSound);
    Nails().FinishProcess();
    // Saved while the rubbed gradient is still in view. Resetting the masks first would cover it
    // up before it is baked.
    save();
    ResetMasks();
}

void Gradient::ResetMasks() {
    ControllerMask::instance->EnableAction();
    // Rubbed in by a finger that came down beside the nail, it would never be baked, and vanish at the next stroke.
    ControllerMask::instance->DisableCameras();
}

void Sponge::OnEnable() {
    SpongeBase::OnEnable();
    // Put away while still gliding back, it would take the wrong place for its home.
    tween::Kill(Owner(), true);
    RememberHome();
}

void Sponge::OnTouchStart(const Gesture& gesture) {
    // Each sponge hears every touch, so one that was not picked itself must not react.
    if (gesture.pickedObject != Owner()) return;
    canUse = true;
    PaintSceneController::Instance()->SetIsMouseOnSponge(true);
}

void Sponge::OnTouchUp() {
    // The lifted finger comes without a picked object, so canUse tells whether this sponge was
    // being held. Without the check, any touch ending elsewhere would send it home and clear the
    // scene's mark.
    if (!canUse) return;
    canUse = false;
    GoHome();
    PaintSceneController::Instance()->SetIsMouseOnSponge(false);
}

// Each call makes a new tool that the caller owns. Numbers 0 to 6 are known, and any other, such
// as 7 or -1, ends in the exception.
std::unique_ptr<IPaintProcess> CreateTool(int index) {
    switch (index) {
        case 0:
            return std::make_unique<PaintMattedNailPolishing>();
        case 1:
            return std::make_unique<PaintSprayPolishing>();
        case 2:
            return std::make_unique<PaintSatrsSpray>();
        case 3:
            return std::make_unique<PaintStarsNailPolish>();
        case 4:
            return std::make_unique<PaintSmudge>();
        case 5:
            return std::make_unique<PaintCleaning>();
        case kGradientTool:
            return std::make_unique<Gradient>();
    }
    throw std::out_of_range("there is no nail tool " + std::to_string(index));
}

}  // namespace NailsPaint
