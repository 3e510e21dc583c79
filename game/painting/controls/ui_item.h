#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/painting/strokes/painting_state.h"

namespace engine {
class Image;
}
namespace UI {
class ISelectable;
}

/// Something to choose from a painting panel. Everyone hears of a click, and among the items of one kind the one
/// clicked last shows as chosen.
class UIItem : public engine::Component {
public:
    static inline engine::Event<engine::Ref<UIItem>> onClick;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Click() { onClick(this); }
    virtual void OnItemClick(engine::Ref<UIItem> target);

    PaintingState ItemType() const { return paintingType; }
    engine::Color MainColor() const { return mainColor; }
    void SetMainColor(engine::Color color) { mainColor = color; }
    int ID() const { return id; }
    void SetID(int value) { id = value; }
    engine::SpritePtr GetMainSprite() const;
    void SetMainSpriteColor(engine::Color color);

private:
    PaintingState paintingType = PaintingState::NONE;
    engine::Color mainColor;
    engine::Ref<engine::Image> mainImage;
    int id = 0;
    engine::Ref<engine::SceneObject> _selectable;
    engine::Ref<UI::ISelectable> _selectableValue;
};

/// An item that sets up the brush: with its colour, its template or its gradient.
class ColorUIItem : public UIItem {
public:
    void Describe(engine::Fields& fields) override;

    const engine::SpritePtr& GetPaintingSprite() const { return paintingSprite; }
    void SetPaintingSprite(engine::SpritePtr sprite) { paintingSprite = std::move(sprite); }
    engine::Ref<engine::SceneObject> GetBrushTemplate() const { return _brushTemplate; }
    engine::SpritePtr GetGradientSprite() const;

private:
    engine::SpritePtr paintingSprite;
    engine::Ref<engine::SceneObject> _brushTemplate;
    engine::Ref<engine::Image> _gradientImage;
};

/// Marks an item as a gradient.
class GradientUIItem : public UIItem {};

/// Marks a panel whose items may be swapped for others.
class UIItemsReplacer : public engine::Component {};
