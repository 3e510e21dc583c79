/*
 * Gives each listed sprite its own wiping mask and reports once the whole group is done.
 * EnableAction matches the number of masks to the sprites, hands each mask a new texture that the
 * sprite's material shares, and then switches the masks on. A mask that completes comes back
 * through OnMaskComplete, which fades that sprite and checks the others.
 */
#include "game/painting/masks/controller_mask.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

ENGINE_COMPONENT(DrawAndErase::ControllerMask);

namespace DrawAndErase {

constexpr float kCompletionSeconds = 1.f;

void ControllerMask::Describe(Fields& fields) {
    fields.Optional("spriteTarget", spriteTarget);
    fields.Optional("percentToRdy", percentToRdy);
    fields.Optional("m_BrushSize", m_BrushSize);
    fields.Optional("spriteMaterial", spriteMaterial);
    fields.Required("eraseMaterial", eraseMaterial);
    fields.Optional("renderTexture", renderTexture);
    fields.Required("cameraMask", cameraMask);
    fields.Optional("sprites", sprites);
    fields.Optional("m_Offset", m_Offset);
    fields.Method("EnableAction", this, &ControllerMask::EnableAction);
    fields.Method("EnableCameras", this, &ControllerMask::EnableCameras);
    fields.Method("DisableCameras", this, &ControllerMask::DisableCameras);
}

void ControllerMask::Awake() {
    instance = this;
}

void ControllerMask::OnDisable() {
    for (const auto& mask : cameraMasks)
        if (mask) mask->OnComplete -= {this, &ControllerMask::OnMaskComplete};
}

void ControllerMask::EnableAction() {
    Log::Info("EnableAction");
    CreateMasks();
    for (size_t i = 0; i < sprites.size(); ++i) Prepare(*cameraMasks[i], sprites[i]);
    EnableCameras();
    for (const auto& mask : cameraMasks) {
        // Masks are reused when EnableAction runs again, so the old subscription goes first.
        // Otherwise one completion would call OnMaskComplete twice.
        mask->OnComplete -= {this, &ControllerMask::OnMaskComplete};
        mask->OnComplete += {this, &ControllerMask::OnMaskComplete};
    }
}

void ControllerMask::EnableCameras() {
    for (const auto& mask : cameraMasks) mask->SetActive(true);
}

void ControllerMask::DisableCameras() {
    for (const auto& mask : cameraMasks) mask->SetActive(false);
}

// A mask without a sprite could never complete, and would hold up the whole group.
void ControllerMask::CreateMasks() {
    // Surplus masks leave from the back, so the original, which sits in the first slot, goes last.
    // It is not destroyed, because later copies are made from it.
    for (; cameraMasks.size() > sprites.size(); cameraMasks.pop_back()) {
        cameraMasks.back()->active = false;
        if (cameraMasks.back() != cameraMask) Destroy(cameraMasks.back()->Owner());
    }
    // The first slot takes the original itself, so three sprites need two copies.
    while (cameraMasks.size() < sprites.size())
        cameraMasks.push_back(cameraMasks.empty() ? cameraMask : Instantiate(cameraMask, Owner()));
}

void ControllerMask::Prepare(CameraMask& mask, Ref<SceneObject> sprite) const {
    const auto renderer = sprite->GetComponent<SpriteRenderer>();
    const auto texture = std::make_shared<Texture>(renderTexture.x, renderTexture.y);
    // The renderer's own colour goes on tinting the sprite, so the material needs no copy of it.
    renderer->material = spriteMaterial;
    // Set after the material is replaced, so that the texture lands on the material now in use.
    renderer->OwnMaterial().maskTexture = texture;
    mask.SetMainParameters(sprite, eraseMaterial, texture, m_BrushSize)
        .SetPercent(percentToRdy)
        .SetSpriteTarget(spriteTarget)
        .Begin()
        .SetPointerOffset(m_Offset);
}

void ControllerMask::OnMaskComplete(Ref<CameraMask> mask) {
    mask->SetShowHideAnimation(kCompletionSeconds);
    // With three sprites, the first two completions still find an unfinished mask, and the third
    // raises OnComplete.
    if (std::ranges::all_of(cameraMasks, [](const auto& each) { return each->onComplete; })) OnComplete();
}

}  // namespace DrawAndErase
