/*
 * Switches a nail between its paintable, visible and raised states, and turns touches into events
 * that carry a nail's number. Nails and arrows listen to the global touch event while they are
 * enabled, and each picks out the touches on its own object. A nail's tap is announced only while
 * the scene is choosing, but an arrow's tap is announced at once and also kept in the main
 * controller.
 */
#include "game/painting/nails/game_nail.h"

#include "engine/assets/fields.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "game/painting/nails/main_game_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::GameNail);
ENGINE_COMPONENT(NailsPaint::Nail_0);
ENGINE_COMPONENT(NailsPaint::Arrow);

namespace NailsPaint {

bool IsTouchOn(const Gesture& gesture, Ref<SceneObject> object) {
    return gesture.pickedObject == object && !EventSystem::IsOverUi(gesture.position);
}

void GameNail::Describe(Fields& fields) {
    fields.Optional("id", id);
    // Read straight into the shared record, so whoever holds the record sees the type as well.
    fields.Optional("Type", record->Type);
    fields.Required("ColorSprite", ColorSprite);
    fields.Required("StartSprite", StartSprite);
    fields.Optional("ColorMask", ColorMask);
    fields.Optional("Glare", Glare);
    fields.Optional("Border", Border);
    fields.Optional("_colorGradient", _colorGradient);
}

void GameNail::Awake() {
    coll = GetComponent<Collider>();
}

void GameNail::ActivateNail() {
    ActivateCollider(true);
    Owner()->SetTag(Painting::kWorkAreaTag);
}

void GameNail::DeactivateNail() {
    ActivateCollider(false);
    Owner()->SetTag("Untagged");
}

void GameNail::ActivateCollider(bool on) {
    coll->SetEnabled(on);
}

void GameNail::ShowNail() {
    ColorSprite->GetComponent<SpriteMask>()->SetEnabled(true);
}

void GameNail::HideNail() {
    ColorSprite->GetComponent<SpriteMask>()->SetEnabled(false);
}

// Glare, Border and ColorMask are optional fields, so call this only on a nail that has them
// wired, as the working nail does.
void GameNail::UpLayersComponents(bool up) {
    Glare->sortingLayer = up ? SortingLayer::AllOver : SortingLayer::Tool;
    Border->sortingLayer = up ? SortingLayer::OverAll : SortingLayer::Tool;
    ColorSprite->sortingLayer = StartSprite->sortingLayer = up ? SortingLayer::HandOver : SortingLayer::Tool;
    ColorMask->maskInteraction = up ? MaskInteraction::None : MaskInteraction::Inside;
}

void Nail_0::OnEnable() {
    Gestures::TouchStart += {this, &Nail_0::OnTouchStart};
}

void Nail_0::OnDisable() {
    Gestures::TouchStart -= {this, &Nail_0::OnTouchStart};
}

void Nail_0::OnTouchStart(const Gesture& gesture) {
    if (IsTouchOn(gesture, Owner()) && PaintSceneController::Instance()->IsChoosing()) PostEventTapOnNail(ID());
}

void Arrow::Describe(Fields& fields) {
    fields.Optional("moveTime", moveTime);
    fields.Optional("id", id);
    fields.Optional("ofsetByY", ofsetByY);
}

void Arrow::OnEnable() {
    Gestures::TouchStart += {this, &Arrow::OnTouchStart};
}

void Arrow::Start() {
    StartRoutine(Bob());
}

void Arrow::OnDisable() {
    Gestures::TouchStart -= {this, &Arrow::OnTouchStart};
    StopAllRoutines();
}

Routine Arrow::Bob() {
    const Vec3 start = Owner()->LocalPosition(), end = start + Vec3(0, ofsetByY, 0);
    // With the default moveTime of 0.4 the arrow goes out and back in 0.8 seconds, and the loop
    // waits 1.6, which leaves 0.8 seconds of rest. The sequence itself is not awaited, so the wait
    // must not be shorter than the bob, or two sequences would move the arrow at the same time.
    const float bobSeconds = 2 * moveTime, restSeconds = bobSeconds;
    while (true) {
        tween::Sequence(this)
            .Append(tween::LocalMove(Owner(), end, moveTime))
            .Append(tween::LocalMove(Owner(), start, moveTime));
        co_await Seconds(bobSeconds + restSeconds);
    }
}

void Arrow::OnTouchStart(const Gesture& gesture) {
    if (!IsTouchOn(gesture, Owner())) return;
    // Listeners get the number as the argument, because the controller's nailId is written only
    // after this call.
    tapOn(id);
    if (const auto game = MainGameController::Instance()) game->nailId = id;
}

}  // namespace NailsPaint
