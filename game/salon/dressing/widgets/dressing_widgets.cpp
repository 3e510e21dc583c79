/*
 * Lets the buttons and lists of the dressing screen react to each other. A click on an item sends
 * its clothes group out through a static event, and an enabled OK panel answers by showing its
 * button. A list about to open announces itself in the same manner, and the other subscribed ones
 * close. The exclusion rules are plain data that this code loads and hands out without applying
 * them.
 */
#include "game/salon/dressing/widgets/dressing_widgets.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"
#include "game/interaction/widgets/fitters.h"
#include "game/interaction/widgets/svg_image_custom.h"

using namespace engine;

ENGINE_COMPONENT(UIItemDressing);
ENGINE_COMPONENT(OkButtonDressingPanel);
ENGINE_COMPONENT(ScrollPanelMove);
ENGINE_COMPONENT(GenderSelectionButton);
ENGINE_COMPONENT(MutuallyExclusiveController);
ENGINE_COMPONENT(RenameUIAsSVGSprite);

void UIItemDressing::Describe(Fields& fields) {
    fields.Optional("_group", _group);
}

void UIItemDressing::CreateImage() {
    const Ref<SceneObject> icon = SceneObject::Create("Image", Owner());
    icon->AddComponent<RectTransform>();
    icon->AddComponent<SVGImageCustom>()->SetSprite(GetComponent<Image>()->GetSprite());
    icon->AddComponent<UI::FitSVGImageNativeSize>()->Fit();
}

void OkButtonDressingPanel::Describe(Fields& fields) {
    fields.Required("_okButton", _okButton);
}

// The event is static and outlives any one panel, so OnDisable has to undo this with the same
// object and method. Clicks made while the panel is disabled go unnoticed.
void OkButtonDressingPanel::OnEnable() {
    UIItemDressing::OnClick += {this, &OkButtonDressingPanel::ShowButton};
}

void OkButtonDressingPanel::OnDisable() {
    UIItemDressing::OnClick -= {this, &OkButtonDressingPanel::ShowButton};
}

void ScrollPanelMove::Describe(Fields& fields) {
    fields.Required("_panel", _panel);
    fields.Optional("_isSubscribeOnShowPanel", _isSubscribeOnShowPanel);
    fields.Optional("_useLocalPos", _useLocalPos);
    fields.Method("ShowPanel", this, &ScrollPanelMove::ShowPanel);
    fields.Method("HidePanel", this, &ScrollPanelMove::HidePanel);
    fields.Method("ShowHidePanel", this, &ScrollPanelMove::ShowHidePanel);
    fields.Method("ScrollRectHandler", this, &ScrollPanelMove::ScrollRectHandler);
}

void ScrollPanelMove::OnEnable() {
    _scrollRect = GetComponent<ScrollView>();
    if (_isSubscribeOnShowPanel) OnShowPanel += {this, &ScrollPanelMove::MakeWayFor};
}

void ScrollPanelMove::OnDisable() {
    OnShowPanel -= {this, &ScrollPanelMove::MakeWayFor};
}

void ScrollPanelMove::ShowPanel() {
    if (_isShow) return;
    // Sent while this panel is still closed. With A open and B asked to show, A hides, B ignores
    // its own call in MakeWayFor, and then B opens.
    OnShowPanel(this);
    SetShown(true);
}

void ScrollPanelMove::ScrollRectHandler(bool canScroll) {
    _scrollRect->SetEnabled(canScroll);
}

void ScrollPanelMove::SetShown(bool shown) {
    // ShowPanel and the toggle go by this flag, not by the object's real state, so the panel
    // should be switched through here.
    _isShow = shown;
    _panel->SetActive(shown);
}

void ScrollPanelMove::MakeWayFor(Ref<ScrollPanelMove> shown) {
    if (shown != this) HidePanel();
}

void GenderSelectionButton::Describe(Fields& fields) {
    fields.Required("_gender", _gender);
    fields.Method("OnClick", this, &GenderSelectionButton::OnClick);
}

void MutuallyExclusiveContainer::Describe(Fields& fields) {
    fields.Optional("_selectedType", _selectedType);
    fields.Optional("_selectedGroup", _selectedGroup);
    fields.Optional("_typesToDisable", _typesToDisable);
}

void MutuallyExclusiveController::Describe(Fields& fields) {
    fields.Optional("_UIItemGroup", _UIItemGroup);
    fields.Optional("_mutuallyExclusiveContainer", _mutuallyExclusiveContainer);
    fields.Optional("_uIItemDressings", _uIItemDressings);
}

void RenameUIAsSVGSprite::Rename() {
    // Without a sprite the object keeps its name.
    if (const SpritePtr sprite = GetComponent<Image>()->GetSprite()) Owner()->SetName(sprite->Name());
}
