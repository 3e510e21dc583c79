/*
 * Turns touches on the rating dialogue into static events and draws the reaction to them. A press
 * on a star goes out through OnStarClicked to the enabled stars, which light or dim themselves, to
 * the rate button, which becomes pressable, and to RateMeModule. Components subscribe in OnEnable
 * and unsubscribe in OnDisable, so a hidden dialogue does not react.
 */
#include "services/rate_me/rate_me_panel.h"

#include "core/runtime/do_smooth_instruction.h"
#include "core/scenes/scene_loader_base.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/rate_me/rate_me_module.h"

ENGINE_COMPONENT(PanelScript);
ENGINE_COMPONENT(StarScript);
ENGINE_COMPONENT(RateButtonScript);
ENGINE_COMPONENT(CloseButton);
ENGINE_COMPONENT(TextScript);

using namespace engine;

namespace {

// About 0.39, used both for the backdrop at the end of its fade and for an unlit star.
constexpr float kDimAlpha = 100.f / 255.f;

}  // namespace

void PanelScript::Describe(Fields& fields) {
    fields.Optional("order", order);
    fields.Required("background", background);
}

void PanelScript::OnEnable() {
    constexpr float kFadeSeconds = 1.f;
    StartRoutine(DoSmoothInstruction(0.f, kDimAlpha, kFadeSeconds, {background, &Image::SetAlpha}).Run());
    OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    RateMeModule::PlaySound(false);
    OrderedViewsManager::RemoveView(this);
}

void PanelScript::OnVisibilityChanged(bool visible) {
    // Scaling to zero hides the panel but leaves it active, so OnDisable does not run and the
    // sound and the view's registration carry on.
    Owner()->SetLocalScale(Vec3(visible ? 1.f : 0.f));
}

void StarScript::Describe(Fields& fields) {
    fields.Optional("positive", positive);
    fields.Required("starImage", starImage);
}

void StarScript::OnEnable() {
    SetActive(false);
    OnStarClicked += {this, &StarScript::OnAnyStarClicked};
}

void StarScript::OnDisable() {
    OnStarClicked -= {this, &StarScript::OnAnyStarClicked};
}

void StarScript::OnPointerDown(PointerEvent&) {
    OnStarClicked(positive, Owner()->Position().x);
}

void StarScript::OnAnyStarClicked(bool, float x) {
    // With stars at x 10, 20 and 30, a press on the middle one lights 10 and 20 and dims 30. Every
    // star compares itself, so a later press further left also puts stars out.
    SetActive(Owner()->Position().x <= x);
}

void StarScript::SetActive(bool lit) {
    starImage->SetAlpha(lit ? 1.f : kDimAlpha);
}

void RateButtonScript::Describe(Fields& fields) {
    fields.Optional("ignoreStars", ignoreStars);
    fields.Optional("animator", animator);
    fields.Required("btn", btn);
}

void RateButtonScript::OnEnable() {
    // Such a button has no need of a star, so it is neither disabled nor subscribed.
    if (ignoreStars) return;
    SetReady(false);
    StarScript::OnStarClicked += {this, &RateButtonScript::OnStarChosen};
}

void RateButtonScript::OnDisable() {
    StarScript::OnStarClicked -= {this, &RateButtonScript::OnStarChosen};
}

void RateButtonScript::SetReady(bool ready) {
    btn->SetInteractable(ready);
    if (animator) animator->SetEnabled(ready);
}

void RateButtonScript::OnPointerClick(PointerEvent&) {
    // Set before the event goes out, because RateMeModule reads it there to choose the counter and
    // whether to open the review.
    if (ignoreStars) RateMeModule::positive = true;
    if (btn->IsInteractable()) OnRateClicked();
}

void CloseButton::OnPointerClick(PointerEvent&) {
    // With nobody listening, the button leaves for the first scene, so the dialogue can still be
    // left.
    OnClose.IsEmpty() ? SceneLoaderBase::SwithToFirstScene() : OnClose();
}

void TextScript::Describe(Fields& fields) {
    fields.Optional("localizationKey", localizationKey);
}

void TextScript::OnEnable() {
    // Read at each enabling, so a dialogue shown again follows a change of language.
    GetComponent<Text>()->SetText(RateMeModule::GetLocalisedText(localizationKey));
}
