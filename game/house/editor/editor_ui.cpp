/*
 * Leads from a room tab to the list of pieces and back out. Pressing a tab marks it, activates the
 * groups for its room and fills the panel with the current kind, and later presses in the group
 * refill it. Choosing a piece, the hide button or the blocker closes everything again. The
 * buttons, lists and both moving panels are switched together in `SetShown`, so they cannot drift
 * apart.
 */
#include "game/house/editor/editor_ui.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/house/editor/item_panel.h"
#include "game/interaction/panels/base_ui_panel.h"

using namespace engine;

ENGINE_COMPONENT(UIControllerInteriorEditor);

void UIControllerInteriorEditor::Describe(Fields& fields) {
    fields.Required("_buttonSelectRoom", _buttonSelectRoom);
    fields.Required("_buttonsRoomItems", _buttonsRoomItems);
    fields.Required("_panel", _panel);
    fields.Required("_movePanel", _movePanel);
    fields.Required("_moveItem", _moveItem);
    fields.Required("_buttonHide", _buttonHide);
    fields.Required("_blockerButton", _blockerButton);
    fields.Optional("_scrollRects", _scrollRects);
    fields.Method("Show", this, &UIControllerInteriorEditor::Show);
}

void UIControllerInteriorEditor::OnEnable() {
    const Callback hide{this, &UIControllerInteriorEditor::Hide};
    for (const auto& button : {_buttonHide, _blockerButton}) {
        // These two subscriptions are not removed on disabling, so without the test each new
        // enabling would add another.
        if (!button->onClick.Contains(hide)) button->onClick += hide;
    }
    for (const auto& tab : _buttonSelectRoom) {
        tab->RoomSelected += {this, &UIControllerInteriorEditor::SelectGroupButtonItems};
    }
}

void UIControllerInteriorEditor::OnDisable() {
    if (_currentButtonsRoomItems) _currentButtonsRoomItems->OnButtonClick.RemoveAllOf(this);
    for (const auto& tab : _buttonSelectRoom) {
        if (tab) tab->RoomSelected.RemoveAllOf(this);
    }
}

void UIControllerInteriorEditor::Show() {
    SetShown(true);
}

void UIControllerInteriorEditor::Hide() {
    SetShown(false);
    // Only the mark is cleared. The tab and its group are still remembered after hiding.
    if (_currentButtonSelectRoom) _currentButtonSelectRoom->UnSelect();
}

void UIControllerInteriorEditor::ScrollRectHandler(bool flag) {
    for (const auto& list : _scrollRects) list->SetEnabled(flag);
}

void UIControllerInteriorEditor::SetShown(bool isShown) {
    _isShow = isShown;
    _buttonHide->Owner()->SetActive(isShown);
    _blockerButton->Owner()->SetActive(isShown);
    ScrollRectHandler(isShown);
    _movePanel->ShowHide(isShown);
    _moveItem->ShowHide(isShown);
}

void UIControllerInteriorEditor::SelectGroupButtonItems(Ref<ButtonSelectRoom> tab) {
    // The old tab is cleared before the new one is marked. In the other order, pressing the same
    // tab twice would leave it without its mark.
    if (_currentButtonSelectRoom) _currentButtonSelectRoom->UnSelect();
    _currentButtonSelectRoom = tab;
    tab->Select();

    for (const auto& group : _buttonsRoomItems) {
        const bool isWanted = group->TypeRoom() == tab->TypeCategory();
        // Removed from every group first, so a group left behind no longer refills the panel, and
        // choosing the same room again does not subscribe twice.
        group->OnButtonClick.RemoveAllOf(this);
        group->Owner()->SetActive(isWanted);
        if (!isWanted) continue;
        // The group has to be active before it starts listening, because being disabled makes it
        // drop its buttons.
        group->Show();
        group->OnButtonClick += {this, &UIControllerInteriorEditor::UpdatePanel};
        _currentButtonsRoomItems = group;
    }
    // The group remembers its last press, so coming back to a room reopens the kind seen there
    // before. A room needs a group of its own for this to find the right one.
    UpdatePanel(_currentButtonsRoomItems->CurrentType());
    if (!_isShow) Show();
}

void UIControllerInteriorEditor::UpdatePanel(TypeInteriorItem type) {
    // The panel may still be open with another kind, after a press on a furniture button for
    // example, so that one is put away first.
    if (_panel->IsShowed()) _panel->Hide(_currentButtonsRoomItems->TypeRoom());
    _panel->Show(type);
    for (const auto& icon : _panel->PanelElements()) icon->OnSelectedItem += {this, &UIControllerInteriorEditor::Hide};
}
