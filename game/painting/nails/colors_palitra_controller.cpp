/*
 * Turns the point of the palette picture under the finger into the chosen item's colour. While the
 * finger is held there, LateUpdate samples the picture and tints the indicator and the item. When
 * it lifts, the item is passed to the paint tools. Without a target item, set through
 * SetTargetColorsItem, LateUpdate does nothing.
 */
#include "game/painting/nails/colors_palitra_controller.h"

#include <utility>

#include "core/runtime/get_screen.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/painting/controls/ui_item.h"
#include "game/painting/nails/paint_processes_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/painting_common.h"
#include "game/painting/pixels/painting_texture.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::ColorsPalitraController);

namespace NailsPaint {
namespace {

constexpr LayerMask kPaletteLayer = 1 << 4;
constexpr float kLeftOfItem = 6.f;
constexpr float kPopSeconds = 0.2f;
constexpr int kPickRadius = 10;

}  // namespace

void ColorsPalitraController::Describe(Fields& fields) {
    fields.Required("paintingTexture", paintingTexture);
    fields.Required("colorIndicator", colorIndicator);
    fields.Method("Show", this, &ColorsPalitraController::Show);
    fields.Method("SetTargetColorsItem", this, &ColorsPalitraController::SetTargetColorsItem);
}

bool ColorsPalitraController::IsPointerOnPalette() {
    const Ref<Collider> hit = Physics::OverlapPoint(Camera::Main()->PointerInWorld(), kPaletteLayer);
    // The tag tells the palette from other colliders on the same layer.
    return hit && hit->Owner()->Tag() == Painting::kPaletteTag;
}

void ColorsPalitraController::LateUpdate() {
    if (!targetItem) return;
    if (Input::PointerDown() && IsPointerOnPalette()) started = true;
    if (Input::PointerHeld() && IsPointerOnPalette()) {
        // It may still be growing.
        paintingTexture->StartTexture();
        targetColor = paintingTexture->GetColor(Camera::Main()->PointerInWorld());
        colorIndicator->SetColor(targetColor);
        targetItem->SetMainColor(targetColor);
    }
    // The exchange reads and clears the flag in one step, so a press commits once at most. A
    // finger that came down elsewhere and slid onto the palette previews colours but commits none,
    // while one that slid off after starting there still commits.
    if (Input::PointerUp() && std::exchange(started, false)) Tools().SetColorButton(*targetItem);
}

void ColorsPalitraController::Show(bool show, Ref<ColorUIItem> item) {
    // The palette stands 6 units left of the item, halfway up the screen: an item at x = 2 puts it
    // at x = -4.
    if (show && item)
        Owner()->SetPosition(
            {item->Owner()->Position().x - kLeftOfItem, GetScreen::bottom() + GetScreen::height() / 2, 0});
    // Ends a pop still under way, so that two tweens do not pull the scale in different
    // directions.
    tween::Kill(Owner());
    const Tween pop = tween::Scale(Owner(), show ? 1.f : 0.f, kPopSeconds);
    if (show) pop.OnComplete({this, &ColorsPalitraController::Init});
}

void ColorsPalitraController::SetTargetColorsItem(Ref<ColorUIItem> item) {
    Init();
    targetItem = item;
}

void ColorsPalitraController::Init() {
    paintingTexture->CreateNewTexture();
    paintingTexture->StartTexture();
    paintingTexture->_radius = kPickRadius;
}

}  // namespace NailsPaint
