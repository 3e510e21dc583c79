/*
 * Opens and closes a panel by scaling its body between 0 and 1 in unscaled time. ShowPannel is the
 * way in for code, buttons and blocker taps: opening activates the objects before the body grows,
 * while closing deactivates them once it has shrunk. With contains_external_links set, the panel
 * is also registered with OrderedViewsManager while open, and may be told through
 * OnVisibilityChanged to close even during the opening call.
 */
#include "core/ui/dialogue_panel.h"

#include "core/runtime/do_smooth_instruction.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

ENGINE_COMPONENT(WEQ::DialoguePanel);
ENGINE_COMPONENT(WEQ::SettingsPanel);
ENGINE_COMPONENT(WEQ::CanvasBlocker);

namespace WEQ {

void DialoguePanel::Describe(Fields& fields) {
    fields.Required("pannel", pannel);
    fields.Required("blocker", blocker);
    fields.Optional("anim_duration", anim_duration);
    fields.Optional("contains_external_links", contains_external_links);
    fields.Optional("disable_on_overlap_view", disable_on_overlap_view);
    fields.Optional("order_of_view", order_of_view);
    fields.Method("ShowPannel", this, &DialoguePanel::ShowPannel);
    fields.Method("TogglePannel", this, &DialoguePanel::TogglePannel);
    fields.Method("OpenSettingsPannel", this, &DialoguePanel::OpenSettingsPannel);
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // A view in front either closes this one or just hides its objects. In the second case
    // pannelVisible and the registration stay as they were, so the panel can come back.
    if (!visible && disable_on_overlap_view)
        ShowPannel(false);
    else
        ActivatePanelObjects(visible);
}

void DialoguePanel::Awake() {
    blocker_handler = blocker->GetOrAddComponent<PointerClickHandler>();
}
void DialoguePanel::Start() {
    // Closes the panel at once, whatever state the content left it in; subscribers of
    // OnVisibleChanged hear false here.
    ShowPannel(false, false);
}
void DialoguePanel::OnEnable() {
    blocker_handler->click += {this, &DialoguePanel::OnBlockerTapped};
}

void DialoguePanel::OnDisable() {
    // The blocker may be gone before this component is.
    if (blocker_handler) blocker_handler->click -= {this, &DialoguePanel::OnBlockerTapped};
    DestroyLink();
}

void DialoguePanel::OnBlockerTapped() {
    if (Time::UnscaledNow() >= timeAllowBlocker) OnBlockerClick();
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // With the default 0.2 s and a frame of 0.02 s, taps beside the panel count again 0.22 s after
    // this call.
    timeAllowBlocker = Time::UnscaledNow() + anim_duration + Time::UnscaledDelta();
    // A closing run left going would deactivate the view that is now being reopened.
    showRoutine.Stop();
    if (!use_tween) return NoTweenAction(param);
    if (!param) return TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
    ActivateView();
    // Opening behind another view has closed it again.
    if (pannelVisible) TweenAnimation(true, nullptr);
}

void DialoguePanel::TweenAnimation(bool show, Callback complete) {
    // No routine runs on an object that is off or on its way out.
    if (!Owner()->IsActiveInHierarchy()) {
        SetBodyScale(Vec3(show ? 1.f : 0.f));
        return complete();
    }
    // Starts from the present scale, so a panel caught at 0.6 while opening shrinks from 0.6,
    // still over the full anim_duration.
    DoSmoothInstruction motion(pannel->Owner()->LocalScale(), Vec3(show ? 1.f : 0.f), anim_duration,
                               {this, &DialoguePanel::SetBodyScale});
    showRoutine = StartRoutine(motion.SetUnscaleTime(true).OnComplete(complete).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
    SetBodyScale(Vec3(show ? 1.f : 0.f));
    show ? ActivateView() : DeactivateView();
}

void DialoguePanel::SetBodyScale(Vec3 scale) {
    pannel->Owner()->SetLocalScale(scale);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    pannel->Owner()->SetActive(param);
    blocker->SetActive(param);
    OnVisibleChanged(param);
}

void DialoguePanel::ActivateView() {
    CreateLink();
    ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    // Also reached when no view was added, as from Start, and again from OnDisable after a close.
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

}  // namespace WEQ
