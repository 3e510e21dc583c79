/*
 * Reads the list components' settings from scene data and carries out their reactions. The scroll
 * fade follows its scroll view from OnEnable to OnDisable, and Start runs the same Apply once so
 * that the image is right before the first scroll. The highlight and the tick are repainted by
 * calls to SetSelected and Complete, not by loading the fields.
 */
#include "game/interaction/widgets/list_widgets.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

using namespace engine;

ENGINE_COMPONENT(ContentFiller);
ENGINE_COMPONENT(ColoredItem);
ENGINE_COMPONENT(UI::ImageAlphaControlByScroll);
ENGINE_COMPONENT(UI::SelectedHighlight);

void ContentFiller::Describe(Fields& fields) {
    fields.Optional("_content", _content);
    fields.Optional("_sprites", _sprites);
    fields.Optional("_enumFieldsNumber", _enumFieldsNumber);
    fields.Optional("_enumFields", _enumFields);
    fields.Optional("_icons", _icons);
}

void ColoredItem::Describe(Fields& fields) {
    fields.Optional("paintingSprite", paintingSprite);
    fields.Optional("id", id);
    fields.Required("complete", complete);
    fields.Optional("imageColor", imageColor);
    fields.Optional("isComplete", isComplete);
}

void ColoredItem::Complete() {
    isComplete = true;
    complete->Owner()->SetActive(true);
}

namespace UI {

void ImageAlphaControlByScroll::Describe(Fields& fields) {
    fields.Required("_transparentCurve", _transparentCurve);
    fields.Required("_image", _image);
    fields.Optional("_controlType", _controlType);
    fields.Required("_scrollRect", _scrollRect);
}

void ImageAlphaControlByScroll::OnEnable() {
    _scrollRect->onValueChanged += {this, &ImageAlphaControlByScroll::Apply};
}

void ImageAlphaControlByScroll::Start() {
    // The canvas is laid out first, because the scroll position depends on the sizes of the
    // content and its view.
    Canvas::ForceUpdate();
    Apply(_scrollRect->NormalizedPosition());
}

void ImageAlphaControlByScroll::OnDisable() {
    // The scroll view may already be gone when this object is disabled, as when a scene is torn
    // down.
    if (_scrollRect) _scrollRect->onValueChanged -= {this, &ImageAlphaControlByScroll::Apply};
}

// Takes one axis of the position and clamps it, since a list pulled past its end can leave the 0
// to 1 range. A vertical list at y = 1.2 gets the alpha that the curve holds at 1.
void ImageAlphaControlByScroll::Apply(Vec2 position) {
    _image->SetAlpha(
        _transparentCurve.Evaluate(Clamp01(_controlType == ControlType::Horizontal ? position.x : position.y)));
}

void SelectedHighlight::Describe(Fields& fields) {
    fields.Optional("_highlightImage", _highlightImage);
    fields.Optional("_selectedColor", _selectedColor);
    fields.Optional("_notSelectedColor", _notSelectedColor);
    fields.Optional("_shadow", _shadow);
    fields.Optional("_outline", _outline);
    fields.Optional("_selected", _selected);
}

void SelectedHighlight::SetSelected(bool selected) {
    // The flag is kept even if no visual part is set, so IsSelected still answers correctly.
    _selected = selected;
    if (_highlightImage) _highlightImage->SetColor(selected ? _selectedColor : _notSelectedColor);
    if (_shadow) _shadow->SetEnabled(selected);
    if (_outline) _outline->SetEnabled(selected);
}

}  // namespace UI
