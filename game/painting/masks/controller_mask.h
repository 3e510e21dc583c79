#pragma once

#include <vector>

#include "game/painting/masks/camera_mask.h"

namespace DrawAndErase {

/// Lets the finger wipe sprites away, or into view, and reports when all of them are done. In content:
///     {from: Painting/Masks, ControllerMask: {spriteTarget: Erase, percentToRdy: 0.6, sprites: [Mud]}}
/// That template's brush is m_BrushSize world units across, on a sprite of any size.
class ControllerMask : public engine::Component {
public:
    using DOnComplete = engine::Event<>;

    /// The one that woke last.
    static inline engine::Ref<ControllerMask> instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    /// Gives every sprite a fresh mask and starts wiping.
    void EnableAction();
    /// Resume and pause wiping.
    void EnableCameras();
    void DisableCameras();
    void SetSprites(std::vector<engine::Ref<engine::SceneObject>> objects) { sprites = std::move(objects); }

    DOnComplete OnComplete;

    SpriteTarget spriteTarget = SpriteTarget::Draw;
    /// The share of a sprite's rectangle, transparent corners included, that has to be wiped.
    float percentToRdy = 0.6f;
    float m_BrushSize = 1.f;
    engine::Vec2 m_Offset{};
    std::vector<engine::Ref<engine::SceneObject>> sprites;
    /// One for each sprite, once EnableAction has run.
    std::vector<engine::Ref<CameraMask>> cameraMasks;

private:
    void CreateMasks();
    void Prepare(CameraMask& mask, engine::Ref<engine::SceneObject> sprite) const;
    void OnMaskComplete(engine::Ref<CameraMask> mask);

    engine::MaterialPtr spriteMaterial;
    engine::MaterialPtr eraseMaterial;
    /// The size of each mask in pixels.
    engine::Vec2i renderTexture{128, 128};
    /// On an object of its own, since the other masks are copies of it.
    engine::Ref<CameraMask> cameraMask;
};

}  // namespace DrawAndErase
