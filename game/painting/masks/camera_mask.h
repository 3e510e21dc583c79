#pragma once

#include <optional>
#include <vector>

#include "engine/base/enum.h"
#include "engine/render/material.h"
#include "engine/scene/scene_event.h"

namespace DrawAndErase {

/// What wiping does to a sprite.
ENGINE_ENUM(SpriteTarget, Draw, Erase);

/// The mask of one sprite: stamps the brush wherever the held finger passes, and completes when enough is covered.
/// A ControllerMask sets it up. The mask is a small texture that is stamped in memory, so it needs no camera.
class CameraMask : public engine::Component {
public:
    using DOnComplete = engine::Event<engine::Ref<CameraMask>>;

    void Describe(engine::Fields& fields) override;
    void Update() override;
    void LateUpdate() override;

    /// A mask that has completed stays off until the next Begin.
    CameraMask& SetActive(bool value);
    CameraMask& SetPercent(float percent);
    CameraMask& SetSpriteTarget(SpriteTarget target);
    CameraMask& SetPointerOffset(engine::Vec2 offset);
    CameraMask& SetMainParameters(engine::Ref<engine::SceneObject> masked, engine::MaterialPtr brush,
                                  engine::TexturePtr mask);
    CameraMask& SetMainParameters(engine::Ref<engine::SceneObject> masked, engine::MaterialPtr brush,
                                  engine::TexturePtr mask, float brushScale);
    /// Measures the sprite where it now stands, and forgets all wiping.
    CameraMask& Begin();

    /// Fades an erased sprite out, or a drawn one in.
    void SetShowHideAnimation(float duration);
    /// Stamps the brush at a point in mask pixels and returns the mask.
    engine::TexturePtr CutHole(engine::Vec2 hole);
    /// The share of the mask that the brush has touched.
    static float CleaningPercent(const engine::Texture& mask);

    /// The finger has reached a place that it had not wiped yet.
    engine::SceneEvent<> OnErase;
    DOnComplete OnComplete;

    SpriteTarget spriteTarget = SpriteTarget::Draw;
    engine::Ref<engine::SceneObject> sprite;
    float percentToShow = 0.f;
    bool active = false;
    bool onComplete = false;
    std::vector<engine::Vec2> m_Holes;

private:
    engine::Vec2 MaskSize() const;

    float m_OnEraseDist = 5.f;
    engine::MaterialPtr eraseMaterial;
    engine::TexturePtr renderTexture;
    engine::Rect screenRect;
    bool clearGL = false;
    std::optional<engine::Vec2> newHolePosition;
    float scale = 1.f;
    engine::Vec2 m_PointerOffset{};
};

}  // namespace DrawAndErase
