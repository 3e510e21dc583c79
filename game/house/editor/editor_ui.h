#pragma once

#include <vector>

#include "game/house/editor/editor_buttons.h"

class DefaultMovePanel;
class InteriorItemPanelUI;
namespace engine {
class ScrollView;
}

/// Runs the furniture editor's tabs and its two sliding panels. A tab opens them; they close to show the room as soon
/// as a piece is pulled out.
class UIControllerInteriorEditor : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void ScrollRectHandler(bool flag);

private:
    void SelectGroupButtonItems(engine::Ref<ButtonSelectRoom> tab);
    void UpdatePanel(TypeInteriorItem type);
    void SetShown(bool isShown);

    std::vector<engine::Ref<ButtonSelectRoom>> _buttonSelectRoom;
    std::vector<engine::Ref<ButtonsRoomItems>> _buttonsRoomItems;
    engine::Ref<InteriorItemPanelUI> _panel;
    engine::Ref<DefaultMovePanel> _movePanel, _moveItem;
    engine::Ref<engine::Button> _buttonHide, _blockerButton;
    std::vector<engine::Ref<engine::ScrollView>> _scrollRects;
    bool _isShow = false;
    engine::Ref<ButtonSelectRoom> _currentButtonSelectRoom;
    engine::Ref<ButtonsRoomItems> _currentButtonsRoomItems;
};
