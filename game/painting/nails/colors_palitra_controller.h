#pragma once

#include "engine/scene/scene_object.h"

class ColorUIItem;
class PaintingTexture;
namespace engine {
class Image;
}

namespace NailsPaint {

/// A picture of all colours. The one under the finger becomes an item's colour, and on lifting the paint's.
class ColorsPalitraController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;

    /// Pops up beside the item, or shrinks away.
    void Show(bool show, engine::Ref<ColorUIItem> item);
    void SetTargetColorsItem(engine::Ref<ColorUIItem> item);
    void Init();

private:
    static bool IsPointerOnPalette();

    engine::Ref<PaintingTexture> paintingTexture;
    engine::Ref<engine::Image> colorIndicator;
    engine::Color targetColor;
    engine::Ref<ColorUIItem> targetItem;
    /// The finger came down on the palette.
    bool started = false;
};

}  // namespace NailsPaint
