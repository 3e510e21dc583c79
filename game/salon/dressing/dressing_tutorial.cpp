/*
 * Leads the child from trying on a piece of clothing to the button that accepts the outfit. The
 * hand starts on the first item of the current category and moves to the first item of the new one
 * whenever the panel raises TypeChanged. The first item tapped sets a flag, sends the hand to the
 * apply button and ends the pointing at clothes.
 */
#include "game/salon/dressing/dressing_tutorial.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/salon/dressing/dressing_buttons.h"
#include "game/salon/dressing/dressing_panel.h"

using namespace engine;

ENGINE_COMPONENT(DressingTutorial);

namespace {

constexpr float kTapsPerHint = 2.f;
constexpr float kUpsideDown = 180.f;

/// The wardrobe is on a canvas, and the hand in the room.
void PointAt(Zelvaro::Finger& finger, const Component& target, float turn = 0.f) {
    // The item buttons may have been created only a moment ago, so the canvas is brought up to
    // date before a position is read from it.
    Canvas::ForceUpdate();
    const Ref<Camera> camera = Camera::Main();
    const Vec2 onScreen = Canvas::RootOf(target.Owner())->WorldToScreen(target.Owner()->Position());
    finger.Hide();
    finger.Owner()->SetEulerAngles({0.f, 0.f, turn});
    finger.Owner()->SetPositionXY(camera->ScreenToWorld(onScreen));
    finger.ShowRepeatly(FingerAnimation::Tap, kTapsPerHint);
}

}  // namespace

void DressingTutorial::Describe(Fields& fields) {
    fields.Required("_finger", _finger);
    fields.Inject(this, &DressingTutorial::Construct);
}

void DressingTutorial::Initialize() {
    const Ref<DressingPanel> panel = _panelProvider->GetPanel();
    if (TutorialKeys::IsComplete() || !panel) return;
    panel->TypeChanged += {this, &DressingTutorial::PointAtClothes};
    // The panel may have loaded its first category before the line above subscribed, so that set
    // is handled by hand.
    PointAtClothes();
}

void DressingTutorial::PointAtClothes() {
    const auto& buttons = _panelProvider->GetPanel()->ActiveButtons();
    // Every category brings new buttons, so each set needs its own subscriptions.
    for (const auto& button : buttons) button->Selected += {this, [this](ClothGroup, int) { PointAtApplyButton(); }};
    if (!_hasTriedOn && !buttons.empty()) PointAt(*_finger, *buttons.front());
}

void DressingTutorial::PointAtApplyButton() {
    // The exchange returns the old value: false on the first item, so the hand moves, and true on
    // later ones, so it stays put.
    if (std::exchange(_hasTriedOn, true)) return;
    // From above, or the corner would cut the hand off.
    PointAt(*_finger, *_panelProvider->GetPanel()->ApplyButton(), kUpsideDown);
}
