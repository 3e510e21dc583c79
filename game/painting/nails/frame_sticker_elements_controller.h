#pragma once

#include <vector>

#include "game/painting/nails/frame.h"

namespace NailsPaint {

class PaintSceneController;

/// Puts stickers, stones and stencils on the working nail, sizes and turns them under two fingers, and throws away
/// those dragged off the nail.
class FrameStickerElementsController : public engine::Component {
public:
    /// A frame has been pinched, either way, or twisted.
    static inline engine::Event<> zoomOut, twist;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Does nothing when the nail is full.
    void On_FrameSpawnSticker(const engine::SpritePtr& sprite, engine::Vec3 position, NailStyle style);
    void On_FrameSpawnTrafaret(const engine::SpritePtr& sprite);
    void On_ChangeItem(const engine::SpritePtr& sprite);
    /// Throws away the frame that was touched last.
    void Close();

    void SetFramesFianalLayer();
    /// Removes the frames once they are in the nail's photograph.
    void Apply();
    void DeleteFrames();

    void OnSetStickersColor(engine::Color color) { targetColor = memoriedColor = color; }
    void ResetMemoriedColor();
    void ResetColour() { targetColor = engine::Color::White(); }
    void OnChangeSliderRotationValue(float degrees) { sliderRotationAngle = degrees; }
    void OnChangeSliderScaleValue(float scale) { sliderScaleValue = scale; }
    /// Frames never grow beyond their own size, whatever is asked.
    void SetMaxScale(float) { MaxScale = 1.f; }

private:
    static constexpr engine::Color kNoColorYet{0.5f, 0.5f, 0.5f, 1.f};

    void Spawn(const engine::SpritePtr& sprite, NailStyle style, engine::Color color, float scale);
    void OnDrop(engine::Vec3 position);
    bool MayTransform(const engine::Gesture& gesture) const;
    void Pinch(const engine::Gesture& gesture, float direction);
    void OnTwist(const engine::Gesture& gesture);
    void EndGesture(bool& isUnderWay);

    engine::Ref<PaintSceneController> _paintSceneController;
    engine::Ref<engine::SceneObject> frameTemplate, particleTemplate, parentAccessory;
    float sliderScaleValue = 0.5f, sliderRotationAngle = 0.f;
    /// The stencil's colour now, and the one the next stencil gets.
    engine::Color targetColor, memoriedColor = kNoColorYet;
    engine::Ref<Frame> currentItem;
    std::vector<engine::Ref<Frame>> allFrames;
    /// Stickers and stones; stencils do not count.
    int countStickers = 0;
    float speed = 0.05f;
    float MinScale = 0.2f, MinScaleStickers = 1.f, MinScaleStones = 0.2f, MinScaleTrafarets = 0.7f, MaxScale = 1.f;
    engine::Vec3 targetNailPosition{};
    bool isPinchStart = false, isTwistStart = false;
};

}  // namespace NailsPaint
