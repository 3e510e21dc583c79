#pragma once

// Pieces of the lists that a child picks from.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Image;
class Outline;
class ScrollView;
class Shadow;
class Sprite;
}  // namespace engine

/// What a list of icons is to be filled from.
class ContentFiller : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::SceneObject> _content;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;
    int _enumFieldsNumber = 1;
    std::string _enumFields;
    std::vector<engine::Ref<engine::SceneObject>> _icons;
};

/// One colour of a colouring palette, ticked off once it has been used.
class ColoredItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int GetId() const { return id; }
    int SetId(int value) { return id = value; }
    const std::shared_ptr<engine::Sprite>& GetPaintingSprite() const { return paintingSprite; }
    void SetPaintingImage(std::shared_ptr<engine::Sprite> sprite) { paintingSprite = std::move(sprite); }
    engine::Color GetPaintingColor() const { return imageColor; }
    void Complete();
    /// It looks the same whether it is in use or not.
    void Activate(bool) {}

    bool isComplete = false;

private:
    std::shared_ptr<engine::Sprite> paintingSprite;
    int id = 0;
    engine::Ref<engine::Image> complete;
    engine::Color imageColor;
};

namespace UI {

/// Fades an image, such as a "there is more" arrow, by how far a list has been scrolled.
class ImageAlphaControlByScroll : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ControlType, Vertical, Horizontal);

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Apply(engine::Vec2 position);

    engine::Curve _transparentCurve;
    engine::Ref<engine::Image> _image;
    ControlType _controlType = ControlType::Vertical;
    engine::Ref<engine::ScrollView> _scrollRect;
};

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual void SetSelected(bool selected) = 0;
    virtual bool IsSelected() const = 0;
};

/// Shows which entry of a list is chosen, by colour, shadow and outline.
class SelectedHighlight : public engine::Component, public ISelectable {
public:
    void Describe(engine::Fields& fields) override;
    void SetSelected(bool selected) override;
    bool IsSelected() const override { return _selected; }

private:
    engine::Ref<engine::Image> _highlightImage;
    engine::Color _selectedColor;
    engine::Color _notSelectedColor;
    engine::Ref<engine::Shadow> _shadow;
    engine::Ref<engine::Outline> _outline;
    bool _selected = false;
};

}  // namespace UI
