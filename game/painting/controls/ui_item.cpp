/*
 * Lets panel items sort out their highlight among themselves, without a list of them kept here. A
 * click goes out on one static event, which an item hears from OnEnable to OnDisable, and each
 * listener compares the clicked item with itself.
 */
#include "game/painting/controls/ui_item.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "game/interaction/widgets/list_widgets.h"

using namespace engine;

ENGINE_COMPONENT(UIItem);
ENGINE_COMPONENT(ColorUIItem);
ENGINE_COMPONENT(GradientUIItem);
ENGINE_COMPONENT(UIItemsReplacer);

void UIItem::Describe(Fields& fields) {
    fields.Required("paintingType", paintingType);
    fields.Optional("mainColor", mainColor);
    fields.Optional("mainImage", mainImage);
    fields.Optional("id", id);
    fields.Optional("_selectable", _selectable);
    fields.Method("Click", this, &UIItem::Click);
}

// An item with no _selectable keeps an empty _selectableValue, and OnItemClick then leaves it
// alone.
void UIItem::Awake() {
    if (_selectable) _selectableValue = _selectable->GetComponent<UI::SelectedHighlight>();
}

void UIItem::OnEnable() {
    onClick += {this, &UIItem::OnItemClick};
}

void UIItem::OnDisable() {
    onClick -= {this, &UIItem::OnItemClick};
}

// With three items of one kind, a click on the second selects it and clears the other two, while
// items of another kind keep their choice.
void UIItem::OnItemClick(Ref<UIItem> target) {
    if (_selectableValue && target->paintingType == paintingType) _selectableValue->SetSelected(target == this);
}

SpritePtr UIItem::GetMainSprite() const {
    return mainImage->GetSprite();
}

void UIItem::SetMainSpriteColor(Color color) {
    mainImage->SetColor(color);
}

void ColorUIItem::Describe(Fields& fields) {
    UIItem::Describe(fields);
    fields.Optional("paintingSprite", paintingSprite);
    fields.Optional("_brushTemplate", _brushTemplate);
    fields.Optional("_gradientImage", _gradientImage);
}

SpritePtr ColorUIItem::GetGradientSprite() const {
    return _gradientImage->GetSprite();
}
