#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "game/painting/strokes/paint_process.h"

class ColorUIItem;
namespace engine {
struct Gesture;
}

/// Turns one finger on the work area into strokes of the current tool, and keeps the brush's settings from tool to
/// tool.
class APaintProcessController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;

    /// Keeps the finished stroke; here there is nowhere to keep it.
    virtual void Save() { Clean(); }
    /// Removes the strokes, but for those tagged "flag".
    virtual void Clean();
    /// A subclass goes on to make the tool of that number.
    virtual void SetProcess(int index);
    /// Puts the tool away.
    virtual void FinishProcess() { process.reset(); }

    // These do nothing without a tool.
    virtual void SetMaterialButton(int index);
    virtual void SetMaterialButton(const ColorUIItem& source);
    virtual void SetColorButton(const ColorUIItem& source);
    void SetSizeButton(float value);
    void On_PinchIn(const engine::Gesture& gesture);
    void On_PinchOut(const engine::Gesture& gesture);

    void SetSubstrate(engine::Ref<engine::SceneObject> object) { substrate = object; }
    void SetColorSprite(engine::Ref<engine::SceneObject> object) { colorSprite = object; }
    void SetComponents();
    void SetCanPaint(bool value) { canPaint = value; }
    void PixelezedTexture() { Save(); }
    void ResetSettings(MemorizeSettings what);
    void On_spongeBack();

    /// The sorting order of whatever was laid on last.
    int order = 3;
    int currentCount = 0;

protected:
    /// Told when a stroke begins and ends.
    virtual void SetMouseOnSponge(bool) {}
    virtual bool AdditionalConditions() const { return true; }
    virtual bool ConditionsForNotMovingBrush() const { return true; }
    /// The object of the work area under the finger.
    virtual engine::Ref<engine::SceneObject> CheckPoint() const;

    static bool IsOneFinger();
    /// There is a tool, and the finger is somewhere that takes it.
    bool CanWorkHere() const;
    void BeginStroke();
    void EndStroke();
    void SendLineProperties();

    engine::Ref<engine::SceneObject> LinesParent, substrate, colorSprite;
    engine::Ref<PaintingTexture> paintingTexture;
    std::unique_ptr<IPaintProcess> process;
    /// The tool works on the picture's own pixels.
    bool pixelized = false;
    /// A stroke began on the work area.
    bool canPaint = false;

private:
    void Resize(const engine::Gesture& gesture, float direction);

    bool startAction = false;
    engine::Color startColor, color = engine::Color::Black(), memoriedColor;
    int startMaterial = 0, materialIndex = 0, memoriedMaterialIndex = 0;
    float size = 1.f, speed = 0.05f, MaxScale = 1.f, MinScale = 0.5f;
};

/// Photographs what has been painted, and keeps the pictures by name.
class AScreenSaverController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void ScreenshotProcess(const std::string& name, engine::Vec2 size) = 0;
    virtual engine::SpritePtr GetSavedSprite(const std::string& name, engine::Vec2 size, float pixelsPerUnit) = 0;

protected:
    bool isTransparent = true;
};
