#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "game/house/editor/editor_buttons.h"

class InteriorItemSO;
class InteriorPanelElement;
namespace engine {
class ScrollView;
}

/// The editor's list: an icon for each catalogue row of one kind.
class InteriorItemPanelUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Show(::TypeInteriorItem type);
    void Hide(RoomInterior room);

    ::TypeInteriorItem TypeInteriorItem() const { return _typeInteriorItems; }
    std::vector<engine::Ref<InteriorPanelElement>>& PanelElements() { return _panelElements; }
    bool IsShowed() const { return _isShowed; }

private:
    ::TypeInteriorItem _typeInteriorItems = ::TypeInteriorItem::None;
    std::vector<engine::Ref<InteriorPanelElement>> _panelElements;
    engine::Ref<engine::SceneObject> _parentItems;
    bool _isShowed = false;
    std::vector<std::shared_ptr<InteriorItemSO>> _interiorItem;
};

/// Switches off the pictures of an upright list that have been scrolled far out of view.
class ScrollVisibleItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScroll();

    engine::Ref<engine::ScrollView> scrollRect;
    float DistanceToRecalcVisibility = 400.f;
    float DistanceMarginForLoad = 600.f;
    float lastPos = std::numeric_limits<float>::infinity();
};
