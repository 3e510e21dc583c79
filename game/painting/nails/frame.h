#pragma once

#include "engine/base/enum.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Collider;
struct Gesture;
class SpriteRenderer;
}  // namespace engine

/// The kinds of decoration; a trafaret is a stencil.
ENGINE_ENUM(NailStyle, None = -1, TRAFARET = 0, STICKER = 1, STONES = 2);

namespace NailsPaint {

/// A sticker, stone or stencil lying loose on the working nail until the nail is finished.
class Frame : public engine::Component {
public:
    static inline engine::Event<engine::Ref<engine::SceneObject>> tapOnItem;
    static inline engine::Event<engine::Vec3> dropItem;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    NailStyle Style() const { return style; }
    void SetStyle(NailStyle value) { style = value; }
    void SetSticker(const engine::SpritePtr& sprite);
    void SetColour(engine::Color color);
    engine::Color GetColour() const;
    void OnSetStickersColor(engine::Color color);
    void ChangeOrder(int order);
    /// Makes it part of the nail's next photograph.
    void SetFinalLayer();

    /// Whether it can be touched. `On` only wakes frames of the given style.
    void Off();
    void On(NailStyle wanted);
    /// Whether pinching and twisting act on it.
    void Show(engine::Ref<engine::SceneObject> object);
    void Hide();

    void PostEventTapOnItem() { tapOnItem(Owner()); }
    void PostEventDropItem() { dropItem(Owner()->Position()); }

private:
    void SetTouchable(bool touchable);

    /// The decoration, cut to the nail, and its faint twin, which shows what hangs over the edge.
    engine::Ref<engine::SpriteRenderer> Sticker, StickerHide;
    int _nailZoneLayerNumber = 6;
    NailStyle style = NailStyle::None;
    engine::Ref<engine::Collider> coll;
};

/// Lets one finger drag a frame.
class TouchController : public engine::Component {
public:
    void Awake() override { frameComponent = GetComponent<Frame>(); }
    void OnEnable() override;
    void OnDisable() override;
    /// Takes hold of the frame afresh, where the finger is now.
    void SetInitialPos();

private:
    static bool MayDrag(const engine::Gesture& gesture);
    void OnTouchStart(const engine::Gesture& gesture);
    void OnTouchHeld(const engine::Gesture& gesture);
    void OnTouchUp(const engine::Gesture& gesture);

    engine::Ref<Frame> frameComponent;
    /// From the frame to the finger.
    engine::Vec2 initialPos{};
    bool IsMoveStart = false;
};

}  // namespace NailsPaint
