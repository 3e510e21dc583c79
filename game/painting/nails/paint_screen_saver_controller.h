#pragma once

#include "game/painting/nails/game_nail.h"
#include "game/painting/strokes/paint_process_controller.h"

class MainGameController;
namespace engine {
class Camera;
}

namespace NailsPaint {

/// Photographs the working nail, and keeps the pictures in the stored settings as Base64 PNG.
/// Each photograph takes in the one before, so the camera must frame the picture exactly: 6.4 units of picture at
/// scale 2 under a camera of size 6.4. Otherwise the paint would creep with every stroke.
class PaintScreenSaverController : public AScreenSaverController {
public:
    static constexpr int kPictureSide = 512;
    static constexpr int kPixelsPerUnit = 80;

    void Describe(engine::Fields& fields) override;

    void ScreenshotProcess(const std::string& name, engine::Vec2 size) override;
    /// At the picture's own size. Nothing for a key that is absent, or holds no picture.
    engine::SpritePtr GetSavedSprite(const std::string& name, engine::Vec2 size, float pixelsPerUnit) override;
    /// Photographs the working nail and shows the result on `colorSprite`. With `primePainter`, that object's pixel
    /// painter starts afresh on the new picture.
    void Bake(engine::Ref<engine::SceneObject> colorSprite, int side, bool primePainter);

    // Keys; without a type, those of the working nail.
    std::string ScreenShotName() const;
    std::string ScreenShotName(NailType type) const;
    std::string ScreenShotNameOsmer() const;
    std::string ScreenShotNameOsmer(NailType type) const;
    std::string FinalScreenShotName(int index) const;
    /// Stores the close-up of one nail, if there is one, as the picture of all five.
    void RewriteSpritesDataForOsmer(NailType type);

private:
    /// Photographs the working nail, stores the photograph under `name` and gives it back.
    engine::TexturePtr Store(const std::string& name, engine::Vec2 size);

    engine::Ref<MainGameController> _mainGameController;
    engine::Ref<engine::Camera> GCamera, GSCamera, FinalCamera;
};

}  // namespace NailsPaint
