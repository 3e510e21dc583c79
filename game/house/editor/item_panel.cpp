/*
 * Fills and empties the editor's list, and separately saves drawing in long lists. `Show` gets the
 * rows of one kind from the static data service and has the UI factory build an icon for each;
 * `Hide` destroys those icons. `ScrollVisibleItem` knows nothing of the panel: it listens to a
 * scroll view and switches the pictures under its content by their distance from the view.
 */
#include "game/house/editor/item_panel.h"

#include "engine/assets/fields.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/container/di_container.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/ui/ui_factory.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/house/interior/interior_item_so.h"
#include "game/interaction/widgets/svg_image_custom.h"

using namespace engine;

ENGINE_COMPONENT(InteriorItemPanelUI);
ENGINE_COMPONENT(ScrollVisibleItem);

void InteriorItemPanelUI::Describe(Fields& fields) {
    fields.Required("_parentItems", _parentItems);
}

void InteriorItemPanelUI::Show(::TypeInteriorItem type) {
    const auto uiFactory = GetService<IUIFactory>();
    _typeInteriorItems = type;
    _interiorItem = GetService<IStaticDataService>()->ForInteriorItemsOfType(type);
    // Icons are added to those already held, so a `Hide` has to come between two calls.
    for (const auto& row : _interiorItem) {
        const auto icon = uiFactory->CreateEditorInteriorPanelElement(row->Type, row->Index, row->IconPath,
                                                                      row->FloorColor, _parentItems, row->PaidConfig);
        icon->Owner()->SetLocalPosition(Vec3(0.f));
        _panelElements.push_back(icon);
    }
    // Back to the top: the list before may have been longer.
    RectTransform::Of(_parentItems)->SetAnchoredPosition(Vec2(0.f));
    _isShowed = true;
}

void InteriorItemPanelUI::Hide(RoomInterior) {
    for (const auto& icon : _panelElements) {
        // Out of the layout now, as the next icons are laid out before these are gone.
        icon->Owner()->SetActive(false);
        Destroy(icon->Owner());
    }
    _panelElements.clear();
    _isShowed = false;
}

void ScrollVisibleItem::Describe(Fields& fields) {
    fields.Required("scrollRect", scrollRect);
    fields.Optional("DistanceToRecalcVisibility", DistanceToRecalcVisibility);
    fields.Optional("DistanceMarginForLoad", DistanceMarginForLoad);
}

void ScrollVisibleItem::OnEnable() {
    // Infinity lets the first scroll event after enabling pass the distance test, whatever the
    // position.
    lastPos = std::numeric_limits<float>::infinity();
    scrollRect->onValueChanged += {this, &ScrollVisibleItem::OnScroll};
}

void ScrollVisibleItem::OnDisable() {
    if (scrollRect) scrollRect->onValueChanged -= {this, &ScrollVisibleItem::OnScroll};
}

void ScrollVisibleItem::OnScroll() {
    const Ref<SceneObject> content = scrollRect->content->Owner();
    const float y = content->LocalPosition().y;
    // `lastPos` moves only on a recalculation, so small steps add up. With the default of 400,
    // after one at 1000 nothing happens until 600 or 1400 is reached. The load margin should stay
    // larger than this distance, or pictures could scroll into view while still off.
    if (std::abs(lastPos - y) < DistanceToRecalcVisibility) return;
    lastPos = y;

    const Rect view = RectTransform::Of(scrollRect->Owner())->GetRect();
    const float top = view.Max().y + DistanceMarginForLoad;
    const float bottom = view.Min().y - DistanceMarginForLoad;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const Ref<SceneObject> child = content->Child(i);
        const auto picture = child->GetComponentInChildren<SVGImageCustom>();
        if (!picture) continue;
        // Brings the child into the view's own space, where `top` and `bottom` are measured. With
        // a view from -500 to 500 and the default margin, `top` is 1100: a card reaching 100
        // either side of its middle is on at 1150 (lower edge 1050) and off at 1250 (lower edge
        // 1150).
        const float middle = scrollRect->Owner()->InverseTransformPoint(child->Position()).y;
        const Rect card = RectTransform::Of(child)->GetRect();
        picture->SetEnabled(middle + card.Min().y <= top && middle + card.Max().y >= bottom);
    }
}
