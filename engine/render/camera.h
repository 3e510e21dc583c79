#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

class RenderTexture;

/// An orthographic view, centred on its object and turned with it. Every enabled camera without a target draws to
/// the screen each frame; one that only takes photographs is left disabled. Depth never hides anything.
class Camera : public Component {
public:
    /// The enabled camera tagged "MainCamera", or failing that the first one that draws to the screen.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Ref<Camera>>& All();

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Before whatever asks for the main camera as it wakes.
    int ExecutionOrder() const override { return -100; }

    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

    /// Of the target, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// The part of the world in view, when the camera is not turned.
    Rect WorldRect() const;
    Affine WorldToPixels() const;
    bool Sees(int layer) const { return cullingMask >> layer & 1; }

    Vec2 ScreenToWorld(Vec2 pixels) const;
    /// Where the pointer is, or last was.
    Vec2 PointerInWorld() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToPixels().Point(world); }
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * PixelSize()); }
    Vec2 WorldToViewport(Vec2 world) const { return WorldToScreen(world) / PixelSize(); }
    /// The same with z, which on the screen side is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 pixels) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;

    /// Draws into `target` now, enabled or not.
    void Render();
    /// Draws once into a picture of its own.
    TexturePtr Photograph(int width, int height);

    /// Half the height of the view, in world units.
    float orthographicSize = 5.f;
    Color backgroundColor = Color::Hex(0xFFF8EE);
    /// When false, it draws over what the cameras before it left.
    bool clears = true;
    /// Cameras draw from the lowest depth up.
    float depth = 0.f;
    /// A bit for each object layer that it sees.
    std::uint32_t cullingMask = ~0u;
    float nearClipPlane = 0.3f;
    std::shared_ptr<RenderTexture> target;
    /// Width over height of the narrowest view the scene can be laid out in; none when 0. In a narrower window a
    /// camera on the screen keeps the view at this shape, between bars of `barColor` (see Screen).
    float narrowestAspect = 0.f;
    Color barColor = Color::Black();
    /// While a camera on the screen that clears keeps what holds still, whole drawings of the screen (captures, the
    /// play driver) keep their picture and draw again only what changed, as the window does (see
    /// ScenePainter::PaintScreen). Worth it where a few big still layers lie under the rest.
    bool keepsStill = false;

private:
    /// The widest shape, [width, height], that the scene has pictures for; none when 0. Whatever fitted the view as the
    /// scene loaded, a window resized later gets the height from the content up to that shape, and that shape's width
    /// beyond it.
    Vec2 _widest{0.f};
    /// Content gives the narrowest shape as [width, height].
    Vec2 _narrowest{0.f};
    float _contentSize = 0.f;
    Vec2 _fittedPixels{0.f};
    /// Content names layers in lists, which OnLoaded folds into the mask.
    std::vector<int> _onlyLayers, _hiddenLayers;
};

}  // namespace engine
