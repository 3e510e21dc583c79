#pragma once

// The pieces of the older dressing screen. They know of one another only through static events.

#include <vector>

#include "engine/ui/pointer_event.h"
#include "game/interaction/dolls/clothing.h"

namespace engine {
class ScrollView;
}

/// An item button that announces its kind of clothes.
class UIItemDressing : public engine::Component, public engine::IPointerClick {
public:
    static inline engine::Event<ClothGroup> OnClick;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override { OnClick(_group); }
    ClothGroup Group() const { return _group; }
    void SetGroup(ClothGroup group) { _group = group; }
    /// For authoring: adds a child that shows the item's own picture at icon size.
    void CreateImage();

private:
    ClothGroup _group = ClothGroup::None;
};

/// Shows the OK button once anything has been chosen.
class OkButtonDressingPanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowButton() { _okButton->SetActive(true); }

    engine::Ref<engine::SceneObject> _okButton;
};

/// A list of items that closes when another one is shown.
class ScrollPanelMove : public engine::Component {
public:
    static inline engine::Event<engine::Ref<ScrollPanelMove>> OnShowPanel;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowPanel();
    void HidePanel() { SetShown(false); }
    /// Toggles, and leaves the others as they are.
    void ShowHidePanel() { SetShown(!_isShow); }
    void ScrollRectHandler(bool canScroll);

private:
    void SetShown(bool shown);
    void MakeWayFor(engine::Ref<ScrollPanelMove> shown);

    engine::Ref<engine::SceneObject> _panel;
    bool _isSubscribeOnShowPanel = true;
    bool _useLocalPos = true;
    engine::Ref<engine::ScrollView> _scrollRect;
    bool _isShow = false;
};

/// Content wires a button to OnClick.
class GenderSelectionButton : public engine::Component {
public:
    static inline engine::Event<::Gender> OnSelectGender;

    void Describe(engine::Fields& fields) override;
    ::Gender Gender() const { return _gender; }
    void OnClick() { OnSelectGender(_gender); }

private:
    ::Gender _gender = ::Gender::None;
};

/// The items that cannot be worn together with a chosen one.
class MutuallyExclusiveContainer {
public:
    void Describe(engine::Fields& fields);
    ClothType SelectedType() const { return _selectedType; }
    ClothGroup SelectedGroup() const { return _selectedGroup; }
    const std::vector<ClothType>& TypesToDisable() const { return _typesToDisable; }

private:
    ClothType _selectedType = ClothType::None;
    ClothGroup _selectedGroup = ClothGroup::None;
    std::vector<ClothType> _typesToDisable;
};

/// Holds those rules for the buttons of one kind of clothes.
class MutuallyExclusiveController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    ClothGroup UIItemGroup() const { return _UIItemGroup; }
    const std::vector<::MutuallyExclusiveContainer>& MutuallyExclusiveContainer() const {
        return _mutuallyExclusiveContainer;
    }
    const std::vector<engine::Ref<UIItemDressing>>& UIItemDressings() const { return _uIItemDressings; }

private:
    ClothGroup _UIItemGroup = ClothGroup::None;
    std::vector<::MutuallyExclusiveContainer> _mutuallyExclusiveContainer;
    std::vector<engine::Ref<UIItemDressing>> _uIItemDressings;
};

/// For authoring: names an object after its picture.
class RenameUIAsSVGSprite : public engine::Component {
public:
    void Rename();
};
