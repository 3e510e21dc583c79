/*
 * Stamps a brush shape into a mask along the pointer's path and reports once the covered share
 * reaches a threshold. The setters chain and supply the sprite, brush and mask; Begin then
 * measures the sprite and resets the round, and SetActive(true) has to follow because Begin leaves
 * the mask inactive. Update turns the pointer into a position in the mask, and LateUpdate stamps
 * it and checks the share. After completion the mask stays inactive until the next Begin.
 */
#include "game/painting/masks/camera_mask.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/runtime/pause_manager.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(DrawAndErase::CameraMask);

namespace DrawAndErase {
namespace {

// Lays alpha over what is there, so a pixel never loses cover or passes 255: 128 over 128 gives
// 128 + 63 = 191.
void Cover(Pixel& pixel, int alpha) {
    pixel.a = static_cast<uint8_t>(alpha + pixel.a * (255 - alpha) / 255);
}

}  // namespace

void CameraMask::Describe(Fields& fields) {
    fields.Optional("OnErase", OnErase);
    fields.Optional("m_OnEraseDist", m_OnEraseDist);
}

CameraMask& CameraMask::SetActive(bool value) {
    if (!onComplete) active = value;
    return *this;
}

CameraMask& CameraMask::SetPercent(float percent) {
    percentToShow = percent;
    return *this;
}

CameraMask& CameraMask::SetSpriteTarget(SpriteTarget target) {
    spriteTarget = target;
    return *this;
}

CameraMask& CameraMask::SetPointerOffset(Vec2 offset) {
    m_PointerOffset = offset;
    return *this;
}

CameraMask& CameraMask::SetMainParameters(Ref<SceneObject> masked, MaterialPtr brush, TexturePtr mask) {
    sprite = masked;
    eraseMaterial = std::move(brush);
    renderTexture = std::move(mask);
    return *this;
}

CameraMask& CameraMask::SetMainParameters(Ref<SceneObject> masked, MaterialPtr brush, TexturePtr mask,
                                          float brushScale) {
    scale = brushScale;
    return SetMainParameters(masked, std::move(brush), std::move(mask));
}

CameraMask& CameraMask::Begin() {
    const auto renderer = sprite->GetComponent<SpriteRenderer>();
    m_Holes.clear();

    const Quat rotation = sprite->LocalRotation();
    // Bounds of a turned sprite would be too large, about 2.83 wide for a 2 by 2 square at 45
    // degrees, so it is measured upright and then turned back.
    sprite->SetEulerAngles({0, 0, 0});
    screenRect = renderer->Bounds();
    sprite->SetLocalRotation(rotation);

    Material& material = renderer->OwnMaterial();
    material.alpha = 1;
    if (spriteTarget == SpriteTarget::Draw) material.maskMode = Material::MaskMode::Reveal;

    newHolePosition.reset();
    // The wipe waits for the first active LateUpdate, which does it before cutting a hole.
    clearGL = true;
    active = onComplete = false;
    return *this;
}

Vec2 CameraMask::MaskSize() const {
    return Vec2(renderTexture->Width(), renderTexture->Height());
}

void CameraMask::Update() {
    if (!active) return;
    newHolePosition.reset();
    if (!sprite || !Input::PointerHeld() || PauseManager::IsPaused()) return;
    const Vec2 inside = Camera::Main()->PointerInWorld() + m_PointerOffset - screenRect.Min();
    if (inside.x < 0 || inside.y < 0 || inside.x >= screenRect.width || inside.y >= screenRect.height) return;

    const Vec2 centre = glm::floor(MaskSize() / 2.f);
    // For a sprite 4 by 2 units with a mask of 256 by 128, the point (1, 1) from the lower left is
    // pixel (64, 64), or (-64, 0) from the centre. The next step undoes the sprite's turn about
    // that centre.
    const Vec2 fromCentre = inside * MaskSize() / screenRect.Size() - centre;
    const Vec2 hole = centre + Vec2(Euler({0, 0, -sprite->EulerAngles().z}) * Vec3(fromCentre, 0));
    newHolePosition = hole;

    // A spot within m_OnEraseDist mask pixels of an earlier one raises no OnErase, but it is still
    // cut, since newHolePosition is already set.
    if (std::ranges::any_of(m_Holes, [&](const Vec2& old) { return glm::distance(old, hole) <= m_OnEraseDist; }))
        return;
    m_Holes.push_back(hole);
    OnErase();
}

void CameraMask::LateUpdate() {
    if (!active) return;
    if (std::exchange(clearGL, false)) {
        renderTexture->Fill(Color::Clear());
        renderTexture->Apply();
    }
    // The stamping happens inside this condition, and a frame without a position stops before it.
    // The share runs from 0 to 1, so a threshold of 0.5 means half the mask.
    if (!newHolePosition || CleaningPercent(*CutHole(*newHolePosition)) < percentToShow) return;
    active = false;
    onComplete = true;
    // Both flags are settled first, so a listener can call Begin without having its new round
    // overwritten here.
    OnComplete(this);
}

TexturePtr CameraMask::CutHole(Vec2 hole) {
    const Texture& brush = *eraseMaterial->mainTexture->GetTexture();
    const int brushWidth = brush.Width(), brushHeight = brush.Height(), width = renderTexture->Width();
    // The brush shrinks as the sprite grows: 64 brush pixels at scale 2 on a sprite 4 units wide
    // cover 32 mask pixels.
    const Rect stamp = Rect::FromCenter(hole, scale * Vec2(brushWidth, brushHeight) / screenRect.Size());
    // Takes the pixels whose centres lie in the stamp: from 10.2 to 13.7 that is 10 to 13. The
    // clamp cuts off whatever hangs over the mask's edge.
    const Vec2i first(glm::clamp(glm::ceil(stamp.Min() - 0.5f), Vec2(0), MaskSize()));
    const Vec2i end(glm::clamp(glm::ceil(stamp.Max() - 0.5f), Vec2(0), MaskSize()));

    const Pixel* shape = brush.Pixels().data();
    Pixel* mask = renderTexture->EditPixels().data();
    const auto onBrush = [](int pixel, float from, float length, int brushPixels) {
        return std::clamp(static_cast<int>((pixel + 0.5f - from) / length * brushPixels), 0, brushPixels - 1);
    };
    for (int y = first.y; y < end.y; ++y) {
        const Pixel* row = shape + onBrush(y, stamp.y, stamp.height, brushHeight) * brushWidth;
        for (int x = first.x; x < end.x; ++x)
            Cover(mask[x + y * width], row[onBrush(x, stamp.x, stamp.width, brushWidth)].a);
    }
    renderTexture->Apply();
    return renderTexture;
}

float CameraMask::CleaningPercent(const Texture& mask) {
    return static_cast<float>(Painting::CountVisiblePixels(mask)) / static_cast<float>(mask.Width() * mask.Height());
}

// The animation keeps to what it began with, for the mask may be given its next sprite before it is over.
void CameraMask::SetShowHideAnimation(float duration) {
    if (spriteTarget == SpriteTarget::Erase) {
        const auto renderer = sprite->GetComponent<SpriteRenderer>();
        tween::Value(this, 1, 0, duration, [renderer, mask = renderTexture](float alpha) {
            if (renderer && renderer->OwnMaterial().maskTexture == mask) renderer->OwnMaterial().alpha = alpha;
        });
        return;
    }
    tween::Value(this, 0, 1, duration, [mask = renderTexture](float alpha) {
        const int cover = RoundToInt(alpha * 255);
        // Each step covers the result of the one before, so the mask fills faster than alpha
        // rises; the last step, at 255, makes it full.
        for (Pixel& pixel : mask->EditPixels()) Cover(pixel, cover);
        mask->Apply();
    });
}

}  // namespace DrawAndErase
