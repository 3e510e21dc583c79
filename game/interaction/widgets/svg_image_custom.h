#pragma once

#include "engine/ui/image.h"

/// The picture of a garment or a good on a panel. Unlike a plain image it draws nothing without a sprite, and another
/// sprite can stand in for its own.
class SVGImageCustom : public engine::Image {
public:
    void Describe(engine::Fields& fields) override;
    void Draw(engine::DrawList& list, const engine::Rect& rect, engine::Color color) const override;

    const std::shared_ptr<engine::Sprite>& activeSprite() const override;
    /// Sprite pixels to the canvas unit.
    float pixelsPerUnit() const;

    std::shared_ptr<engine::Sprite> m_OverrideSprite;
};
