#pragma once

#include <memory>

#include "game/painting/nails/paint_screen_saver_controller.h"

/// The simplest nail painter: one stroke of blue polish, from the start until the finger lifts, baked into the nail.
class PaintNails : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    void Save() { SaveInProcess(); }
    void SaveInProcess();
    static int GetSpriteSizePixels() { return NailsPaint::PaintScreenSaverController::kPixelsPerUnit; }

private:
    std::unique_ptr<IPaintProcess> process;
    engine::Ref<engine::SceneObject> LinesParent, substrate, colorSprite;
    engine::Ref<PaintingTexture> paintingTexture;
    int currentCount = 0;
    engine::Ref<NailsPaint::PaintScreenSaverController> ScreensaverController;
    int nailInProcessScreenSize = NailsPaint::PaintScreenSaverController::kPictureSide;
};
