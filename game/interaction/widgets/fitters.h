#pragma once

// Components that size or place their object after something else.

#include "engine/scene/scene_object.h"

namespace engine {
class BoxCollider;
class GridLayout;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine
class EditorBaseItem;

/// Moves along with a scroll view's content.
class ScrollViewGrid : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override { Owner()->SetLocalPosition(_targetContent->LocalPosition()); }

private:
    engine::Ref<engine::SceneObject> _targetContent;
};

/// Scrolls a grid back to its top when enabled, and can make it as high as its rows. Every rectangle on and below
/// the object counts as a cell.
class GridFitter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;

protected:
    const engine::GridLayout& Grid() const;
    int CountCells() const;
    int CellsInARow() const;
    void SetHeight(float height);

private:
    engine::Ref<engine::GridLayout> _gridLayoutGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
};

/// Fits whole rows, each time it is enabled.
class ContainerFitter : public GridFitter {
public:
    void OnEnable() override;
    void FitContentSize();
};

/// Fits rows and parts of rows, when asked.
class ContentSizeFitter : public GridFitter {
public:
    void FitContent();
};

namespace UI {

/// Gives an image its sprite's proportions, with the longer side at a set size.
class FitImageNativeSize : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Fit();

private:
    float _scaleToSize = 85.f;
};

/// The same, for the icons of garments and goods.
class FitSVGImageNativeSize : public FitImageNativeSize {};

}  // namespace UI

namespace Zelvaro {

/// Makes its box collider the size of a sprite that stands on the object's origin.
class ColliderFitSprite : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { FitSize(); }
    void Update() override;
    void FitSize();

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Image> _svgImage;
};

}  // namespace Zelvaro

/// Enables its object's `ColliderFitSprite` once the piece of furniture has been given its sprite.
class ColliderFitSpriteAfterInitialized : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableFitter() { GetComponent<Zelvaro::ColliderFitSprite>()->SetEnabled(true); }

    engine::Ref<EditorBaseItem> _item;
};
