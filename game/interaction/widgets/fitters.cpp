/*
 * Sizes and places objects after their grid, sprite or image. The grid fitters share a base that
 * counts cells and sets the height, and differ in how they treat an unfinished row. The collider
 * fitter can be held back until a furniture item announces that it is initialised.
 */
#include "game/interaction/widgets/fitters.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/house/editor/editor_base_item.h"

using namespace engine;

ENGINE_COMPONENT(ScrollViewGrid);
ENGINE_COMPONENT(ContainerFitter);
ENGINE_COMPONENT(ContentSizeFitter);
ENGINE_COMPONENT(UI::FitImageNativeSize);
ENGINE_COMPONENT(UI::FitSVGImageNativeSize);
ENGINE_COMPONENT(Zelvaro::ColliderFitSprite);
ENGINE_COMPONENT(ColliderFitSpriteAfterInitialized);

void ScrollViewGrid::Describe(Fields& fields) {
    fields.Required("_targetContent", _targetContent);
}

void GridFitter::Describe(Fields& fields) {
    fields.Optional("_gridLayoutGroup", _gridLayoutGroup);
    fields.Optional("_rectTransform", _rectTransform);
}

void GridFitter::OnEnable() {
    Owner()->SetLocalPositionXY({Owner()->LocalPosition().x, 0.f});
}

const GridLayout& GridFitter::Grid() const {
    return _gridLayoutGroup ? *_gridLayoutGroup : *GetComponent<GridLayout>();
}

int GridFitter::CountCells() const {
    return int(GetComponentsInChildren<RectTransform>().size());
}

int GridFitter::CellsInARow() const {
    // The larger of the two settings serves as the row length, whichever of them holds it.
    return std::max(Grid().columns, Grid().rows);
}

void GridFitter::SetHeight(float height) {
    const auto rect = _rectTransform ? _rectTransform : RectTransform::Of(Owner());
    rect->SetSizeDelta({rect->SizeDelta().x, height});
}

void ContainerFitter::OnEnable() {
    // This override replaces the base version, so the scroll back to the top has to be called
    // explicitly.
    GridFitter::OnEnable();
    FitContentSize();
}

void ContainerFitter::FitContentSize() {
    const int cells = CountCells();
    Log::Error(fmt::format(" ContainerFitter countOfChildren = {0}", cells));
    // Integer division drops an unfinished row: 7 cells at 3 a row make 2. With cells 100 high and
    // a spacing of 10, the height is 220.
    const int rows = CellsInARow() == 0 ? 0 : cells / CellsInARow();
    SetHeight((Grid().cell.y + Grid().spacing.y) * float(rows));
}

void ContentSizeFitter::FitContent() {
    // Keeps the fraction: 6 cells at 4 a row make 1.5 rows, so cells 100 high with a spacing of 10
    // give 150 + 5 = 155. The minimum of 1 prevents a division by zero.
    const float rows = float(CountCells()) / float(std::max(CellsInARow(), 1));
    SetHeight(rows * Grid().cell.y + (rows - 1.f) * Grid().spacing.y);
}

void UI::FitImageNativeSize::Describe(Fields& fields) {
    fields.Optional("_scaleToSize", _scaleToSize);
    fields.Method("Fit", this, &FitImageNativeSize::Fit);
}

void UI::FitImageNativeSize::Fit() {
    const auto image = GetComponent<Image>();
    // Restores the sprite's own proportions before measuring, so repeated fits do not build on
    // each other. A size of 200 by 100 scaled to 85 becomes 85 by 42.5.
    image->SetNativeSize();
    const Vec2 size = image->GetRectTransform()->SizeDelta();
    const float longerSide = std::max(size.x, size.y);
    if (longerSide > 0.f) image->GetRectTransform()->SetSizeDelta(size * _scaleToSize / longerSide);
}

void Zelvaro::ColliderFitSprite::Describe(Fields& fields) {
    fields.Optional("_spriteRenderer", _spriteRenderer);
    fields.Optional("_svgImage", _svgImage);
}

void Zelvaro::ColliderFitSprite::Update() {
    if (Input::KeyDown(Key{'f'})) FitSize();
}

void Zelvaro::ColliderFitSprite::FitSize() {
    // The image takes precedence over the renderer when both are set.
    const SpritePtr sprite = _svgImage ? _svgImage->GetSprite() : _spriteRenderer ? _spriteRenderer->sprite : nullptr;
    // Mirrored objects have a negative scale, which must not give a negative size; a zero scale
    // would mean dividing by zero.
    const Vec2 scale = glm::abs(Vec2(Owner()->WorldScale()));
    if (!sprite || scale.x == 0.f || scale.y == 0.f) return;
    // The collider's size is local, so the object's scale is divided out: a 4 by 2 sprite at scale
    // 2 gives 2 by 1, raised by 0.5 to rest on the origin.
    const Vec2 size = sprite->Size() / scale;
    const auto collider = GetComponent<BoxCollider>();
    collider->SetSize(size);
    collider->SetOffset({0.f, size.y / 2.f});
}

void ColliderFitSpriteAfterInitialized::Describe(Fields& fields) {
    fields.Required("_item", _item);
}

void ColliderFitSpriteAfterInitialized::OnEnable() {
    _item->OnItemInit += {this, &ColliderFitSpriteAfterInitialized::EnableFitter};
}

void ColliderFitSpriteAfterInitialized::OnDisable() {
    // The item may already be gone when this component is disabled.
    if (_item) _item->OnItemInit -= {this, &ColliderFitSpriteAfterInitialized::EnableFitter};
}
