/*
 * Turns what GCamera sees into a texture and keeps it in the settings as the Base64 text of a PNG,
 * from which GetSavedSprite builds a sprite again. ScreenshotProcess and Bake both go through
 * Store; Bake also puts the fresh photograph on a sprite object and can hand it to that object's
 * PaintingTexture. The keys join the current skin index with a nail type or a number, so each skin
 * has pictures of its own.
 */
#include "game/painting/nails/paint_screen_saver_controller.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/encoding.h"
#include "engine/storage/prefs.h"
#include "game/painting/nails/main_game_controller.h"
#include "game/painting/nails/nails_state_controller.h"
#include "game/painting/nails/paint_scene_controller.h"
#include "game/painting/pixels/painting_texture.h"

using namespace engine;

ENGINE_COMPONENT(NailsPaint::PaintScreenSaverController);

namespace NailsPaint {

void PaintScreenSaverController::Describe(Fields& fields) {
    AScreenSaverController::Describe(fields);
    fields.Required("_mainGameController", _mainGameController);
    fields.Required("GCamera", GCamera);
    fields.Optional("GSCamera", GSCamera);
    fields.Optional("FinalCamera", FinalCamera);
}

void PaintScreenSaverController::ScreenshotProcess(const std::string& name, Vec2 size) {
    Store(name, size);
}

TexturePtr PaintScreenSaverController::Store(const std::string& name, Vec2 size) {
    const Vec2i pixels(size);
    Log::Info(fmt::format("||X:{} | Y:{}||", pixels.x, pixels.y));
    if (isTransparent) GCamera->clears = true;
    TexturePtr photograph = GCamera->Photograph(pixels.x, pixels.y);
    // Strokes on the same nail replace one another, so only the last is encoded, when the settings are saved. The
    // painter may go on to paint into the photograph itself.
    Prefs::SetStringWhenNeeded(name, [picture = photograph->Copy()] {
        const std::string bytes = picture->EncodePng();
        // PNG data is binary and may hold zero bytes, while the settings take text, hence the
        // Base64.
        return Base64::Encode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    });
    return photograph;
}

SpritePtr PaintScreenSaverController::GetSavedSprite(const std::string& name, Vec2, float pixelsPerUnit) {
    const auto bytes = Base64::Decode(Prefs::GetString(name));
    // Text that is not Base64 ends here; text that decodes to something other than a picture ends
    // at the null check below. Callers must expect null either way.
    if (!bytes) return nullptr;
    const TexturePtr picture = Texture::Decode({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
    return picture ? Sprite::Create(picture, {0.5f, 0.5f}, pixelsPerUnit) : nullptr;
}

// The nail shows the photograph it stored, which has the very pixels that reading the stored picture back would give.
void PaintScreenSaverController::Bake(Ref<SceneObject> colorSprite, int side, bool primePainter) {
    const TexturePtr photograph = Store(ScreenShotName(), Vec2(side));
    const auto renderer = colorSprite ? colorSprite->GetComponent<SpriteRenderer>() : nullptr;
    // The photograph is already stored by now, so without an object or renderer only the display
    // is skipped.
    if (!renderer) return;
    // At 80 pixels per unit a side of 512 gives a sprite 6.4 units wide. The pivot is the centre
    // because PaintingTexture measures the same reach to both sides of it.
    renderer->sprite = Sprite::Create(photograph, {0.5f, 0.5f}, kPixelsPerUnit);

    const auto painter = colorSprite->GetComponent<PaintingTexture>();
    if (!primePainter || !painter) return;
    // Both calls read the renderer's sprite, so they must follow its replacement above.
    // CreateNewTexture takes the photograph without copying it, and later strokes write straight
    // into it.
    painter->StartTexture();
    painter->CreateNewTexture();
    // Counted on top of the last picture, the sponge could never wipe off enough.
    painter->ResetCountPixels();
    // Counts the texture adopted above, so it has to come after both CreateNewTexture and the
    // reset.
    painter->PixelsCounting();
}

std::string PaintScreenSaverController::ScreenShotName() const {
    return ScreenShotName(Nails().GetCurrentNailType());
}

std::string PaintScreenSaverController::ScreenShotName(NailType type) const {
    return fmt::format("{0}_{1}", _mainGameController->GetCurrentSkinIndex(), EnumName(type));
}

std::string PaintScreenSaverController::ScreenShotNameOsmer() const {
    return ScreenShotNameOsmer(Nails().GetCurrentNailType());
}

// The slash and the suffix keep this key apart from the plain one of the same nail, so both
// pictures can be stored side by side.
std::string PaintScreenSaverController::ScreenShotNameOsmer(NailType type) const {
    return fmt::format("{0}/{1}_Osmer", _mainGameController->GetCurrentSkinIndex(), EnumName(type));
}

std::string PaintScreenSaverController::FinalScreenShotName(int index) const {
    return fmt::format("{0}/{1}_FinalScreen", _mainGameController->GetCurrentSkinIndex(), index);
}

// Copies the stored text as it is, without decoding it. The key is checked first, because
// otherwise the result of reading an absent key would replace the pictures of all the nails.
void PaintScreenSaverController::RewriteSpritesDataForOsmer(NailType type) {
    if (!Prefs::HasKey(ScreenShotNameOsmer(type))) return;
    const std::string picture = Prefs::GetString(ScreenShotNameOsmer(type));
    for (const auto& nail : Nails().GetGameNails()) Prefs::SetString(ScreenShotName(nail->record->Type), picture);
}

}  // namespace NailsPaint
