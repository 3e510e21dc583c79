#pragma once

#include "game/painting/nails/paint_screen_saver_controller.h"

class TrayController;
namespace engine {
class Image;
}

namespace NailsPaint {

class PaintSceneController;

/// The nail scene's tool box: runs strokes on the working nail and bakes each into its picture, changes tools, works
/// the sponge's tray, and hands out stencils, stickers and stones.
class PaintProcessesController : public APaintProcessController {
public:
    static inline engine::Event<> startPaint;
    engine::Event<engine::Color> setStickersColor;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

    void Save() override;
    void SaveInProcess();
    void SetProcess(int index) override;
    /// Sets the tools up for a mechanic; `tool` is the number of its tool, if it has one.
    void ResetProcess(PaintingState state, MemorizeSettings memorize, int materialButton, int tool);
    PaintingState GetProcessType() const { return process ? process->GetProcessType() : PaintingState::NONE; }

    using APaintProcessController::SetMaterialButton;
    void SetMaterialButton(const ColorUIItem& source) override;
    void SetGradientSprite(const ColorUIItem& source);

    void ChooseTrafarets(engine::Ref<engine::Image> stencil);
    void ChooseBigStickers(engine::SpritePtr sprite, engine::Vec3 position);
    void ChooseBigStones(engine::SpritePtr sprite, engine::Vec3 position);
    void SetStickersColor(engine::Ref<engine::Image> swatch);

    void CreateSponge();
    void DestroySponge();

    /// Up and to the left, so that the finger hides less of the line.
    const engine::Vec2 paintBrushOffset{-0.1f, 0.1f};

protected:
    bool ConditionsForNotMovingBrush() const override { return GetProcessType() == PaintingState::CLEANER; }
    /// Nothing where the palette lies over the nail.
    engine::Ref<engine::SceneObject> CheckPoint() const override;

private:
    engine::Ref<PaintScreenSaverController> ScreensaverController;
    int nailInProcessScreenSize = PaintScreenSaverController::kPictureSide;
    engine::Ref<PaintSceneController> paintSceneController;
    int _layerMask = 0;
    engine::Ref<TrayController> trayController;
    bool IsSpongeExist = false;
};

}  // namespace NailsPaint
