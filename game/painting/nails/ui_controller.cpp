/*
 * Moves the panels and buttons by tweening their anchored positions, and switches objects off once
 * they are out of view. ShowPanel is the centre for the mechanics' panels: it sends away those of
 * other states and opens the one asked for. ShowHandElements swaps the hand view with the view of
 * one nail. The two questions share ShowQuestion, and their Submit handlers close the question, do
 * the work and then raise panelClosed. _hasPaid marks the end of the visit: from then on there is
 * no second reward and no question about applying.
 */
#include "game/painting/nails/ui_controller.h"

#include <algorithm>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/house/diamonds/resource.h"
#include "game/house/switching/scene_switcher.h"
#include "game/painting/controls/buttons.h"
#include "game/painting/controls/ui_item.h"
#include "game/painting/nails/nail_buttons.h"
#include "game/painting/nails/nails_state_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/nails/paint_screen_saver_controller.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::UIController);

namespace NailsPaint {
namespace {

/// How far inside its edge of the screen a button of the hand view stands, and how far outside when hidden.
constexpr float kSideButtonShownX = 80.f, kSideButtonHiddenX = -160.f;

// Moves at once, without a tween, and keeps the height set in the scene.
void SetAnchoredX(RectTransform& element, float x) {
    element.SetAnchoredPosition({x, element.AnchoredPosition().y});
}

// Only the first child is switched, so the panel object itself stays active and can still be
// moved. Every panel therefore needs at least one child.
void ShowItems(const Ref<RectTransform>& panel, bool show) {
    panel->Owner()->Child(0)->SetActive(show);
}

}  // namespace

void PanelsContainer::Describe(Fields& fields) {
    fields.Required("_paintingState", _paintingState);
    fields.Required("_panel", _panel);
    fields.Optional("_firstUIItem", _firstUIItem);
}

void UIController::Describe(Fields& fields) {
    fields.Required("_paintSceneController", _paintSceneController);
    fields.Required("_panels", _panels);
    fields.Required("_targetPanelPosition", _targetPanelPosition);
    fields.Required("HandButtonClearAll", HandButtonClearAll);
    fields.Required("Menu", Menu);
    fields.Required("HandButton", HandButton);
    fields.Required("MechanicsPanel", MechanicsPanel);
    fields.Required("CategoryStartUIItem", CategoryStartUIItem);
    fields.Required("SubmitPanelApplyAll", SubmitPanelApplyAll);
    fields.Required("SubmitPanelClearAll", SubmitPanelClearAll);
    fields.Required("DiamondsPanel", DiamondsPanel);
    fields.Required("Blocker", Blocker);
    fields.Optional("rewardForWin", rewardForWin);
    fields.Optional("tweenDuration", tweenDuration);
    fields.Method("ShowSmudgeElements", this, &UIController::ShowSmudgeElements);
    fields.Method("ShowCleaner", this, &UIController::ShowCleaner);
    fields.Method("ShowClearAllPanel", this, &UIController::ShowClearAllPanel);
    fields.Method("SubmitOkApplyForAll", this, &UIController::SubmitOkApplyForAll);
    fields.Method("SubmitCancelApplyForAll", this, &UIController::SubmitCancelApplyForAll);
    fields.Method("SubmitOkClearAll", this, &UIController::SubmitOkClearAll);
    fields.Method("SubmitCancelClearAll", this, &UIController::SubmitCancelClearAll);
}

// On_touch belongs to the ApplyButton class and not to one button, so the handler must be removed
// in OnDisable, or a disabled controller would go on answering touches.
void UIController::OnEnable() {
    ApplyButton::On_touch += {this, &UIController::ShowApplyPanel};
}

void UIController::OnDisable() {
    ApplyButton::On_touch -= {this, &UIController::ShowApplyPanel};
}

void UIController::Start() {
    for (const PanelsContainer& entry : _panels) {
        SetAnchoredX(*entry.Panel(), hidePositionRight);
        ShowItems(entry.Panel(), false);
    }
    // The position from the scene must be read before the next line moves the panel to -800, since
    // ShowMechanicsPanel slides it back to this x.
    showLeftPosition = MechanicsPanel->AnchoredPosition();
    SetAnchoredX(*MechanicsPanel, hidePositionLeft);
}

void UIController::ShowElementHorizontalMooving(Ref<RectTransform> element, float x, Callback action) {
    // Ends any slide still running on the object, so that two tweens do not pull at one position.
    // It also keeps the completion of an interrupted hide from switching off a panel that has just
    // been reopened. As the vertical version kills by the same owner, a horizontal and a vertical
    // slide of one element cannot overlap.
    tween::Kill(element->Owner());
    tween::AnchorPosX(element, x, tweenDuration).OnComplete(std::move(action));
}

void UIController::ShowElementVerticalMooving(Ref<RectTransform> element, float y) {
    tween::Kill(element->Owner());
    tween::AnchorPosY(element, y, tweenDuration);
}

void UIController::ShowPanel(PaintingState state) {
    for (const PanelsContainer& entry : _panels) {
        if (entry.PaintingState() == state) continue;
        // The items stay visible on the way out and are switched off when the slide ends. The
        // callback holds its own reference to the panel because it runs long after this loop.
        ShowElementHorizontalMooving(entry.Panel(), hidePositionRight,
                                     [panel = entry.Panel()] { ShowItems(panel, false); });
    }
    const auto shown = std::ranges::find(_panels, state, &PanelsContainer::_paintingState);
    // A state without a panel simply leaves the others hidden, which is how HideAllPanels works
    // with NONE.
    if (shown == _panels.end()) return;
    ShowElementHorizontalMooving(shown->Panel(), _targetPanelPosition->AnchoredPosition().x);
    // Shown at once, while the panel is still sliding in, and after the call above has killed any
    // hide still under way.
    ShowItems(shown->Panel(), true);
    if (shown->FirstUIItem()) shown->FirstUIItem()->Click();
}

// Opens nothing itself: it only clears away the panels when CheckState does not report this
// mechanic. Passing false has no effect; ShowCleaner follows the same pattern.
void UIController::ShowSmudgeElements(bool show) {
    if (show && !_paintSceneController->CheckState(PaintingState::SMUDGE)) HideAllPanels();
}

void UIController::ShowCleaner(bool show) {
    if (show && !_paintSceneController->CheckState(PaintingState::CLEANER)) HideAllPanels();
}

void UIController::ShowHandElements(bool show) {
    if (show) {
        HideAllPanels();
    } else {
        HandButton->GetComponent<ButtonShaker>()->StartShow(kTopButtonShownY);
        // ShowMechanicsPanel switches the object off after sliding it out and does not switch it
        // on again, so that has to happen here before the slide back in.
        MechanicsPanel->Owner()->SetActive(true);
    }
    ShowMechanicsPanel(!show);
    const float x = show ? kSideButtonShownX : kSideButtonHiddenX;
    ShowElementHorizontalMooving(HandButtonClearAll, x);
    // The menu mirrors the other button: 80 and -80 when shown, -160 and 160 when hidden.
    ShowElementHorizontalMooving(Menu, -x);
}

void UIController::ShowMechanicsPanel(bool show) {
    if (show) {
        CategoryStartUIItem->Click();
        ShowElementHorizontalMooving(MechanicsPanel, showLeftPosition.x);
    } else {
        // Switching off waits for the end of the slide, or the panel would vanish instead of
        // moving out.
        ShowElementHorizontalMooving(MechanicsPanel, hidePositionLeft,
                                     [panel = MechanicsPanel] { panel->Owner()->SetActive(false); });
    }
}

// Switches the panel off without a slide, unlike ShowMechanicsPanel(false).
// ShowHandElements(false) brings both the panel and the hand button back.
void UIController::HideMechanicsElements() {
    MechanicsPanel->Owner()->SetActive(false);
    ShowElementVerticalMooving(HandButton, kTopButtonHiddenY);
}

void UIController::ShowQuestion(Ref<SceneObject> question) {
    // Null matches neither panel, so it closes both questions and lifts the blocker with them.
    // Opening one question closes the other in the same pass.
    for (const auto& panel : {SubmitPanelApplyAll, SubmitPanelClearAll}) panel->SetActive(panel == question);
    Blocker->SetActive(question != nullptr);
}

void UIController::ShowApplyPanel(bool show) {
    // The hand's buttons are still in view on the way to the next nail, when there is nothing to copy.
    if (show && !_hasPaid && _paintSceneController->IsChoosing()) {
        Nails().ApplyLoadedSpriteToNailOnPanel();
        ShowQuestion(SubmitPanelApplyAll);
    } else if (SubmitPanelApplyAll->IsActiveSelf()) {
        ShowQuestion(nullptr);
    }
}

void UIController::ShowClearAllPanel(bool show) {
    ShowQuestion(show ? SubmitPanelClearAll : nullptr);
}

void UIController::SubmitOkApplyForAll() {
    ShowApplyPanel(false);
    ApplyForAll(Nails().GetCurrentNailType());
    // Raised last, so listeners find the question closed and the pictures and states already
    // updated.
    panelClosed();
}

void UIController::SubmitCancelApplyForAll() {
    ShowApplyPanel(false);
    panelClosed();
}

void UIController::SubmitOkClearAll() {
    ShowClearAllPanel(false);
    ClearAll();
    panelClosed();
}

void UIController::SubmitCancelClearAll() {
    ShowClearAllPanel(false);
    panelClosed();
}

void UIController::ApplyForAll(NailType type) {
    NailsStateController& nails = Nails();
    nails.ApplyLoadedSprite(false, type);
    _paintSceneController->ScreensaverController->RewriteSpritesDataForOsmer(type);
    nails.SetNailsClearState(nails.GetCurrentNailClearState());
    // A clear nail never counts as coloured: if the current nail is clear, all nails become clear
    // and uncoloured, whatever its coloured state says. Both states come from the current nail,
    // whose type SubmitOkApplyForAll passes in, so picture and states describe the same nail.
    nails.SetNailsColoredState(!nails.GetCurrentNailClearState() && nails.GetCurrentNailColoredState());
}

void UIController::ClearAll() {
    Nails().ApplyLoadedSprite(true, NailType::Nail_1);
}

void UIController::ShowFinishPanel(bool) {
    // Reads the old value and sets the flag in one step, so a second call neither pays nor loads
    // the scene again. The parameter is ignored: even false ends the visit.
    if (std::exchange(_hasPaid, true)) return;
    ShowQuestion(nullptr);
    const auto diamonds = ResourceSystem::GetResource(ResourceType::Diamonds);
    diamonds->Add(rewardForWin);
    Log::Info("EnableWinPanel");
    SceneSwitcher::LoadScene(Scenes::BeautySalonRework);
}

}  // namespace NailsPaint
