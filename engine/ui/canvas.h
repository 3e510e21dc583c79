#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

/// An overlay is drawn over everything and its world units are pixels. A camera canvas rides in front of its camera
/// and sorts among sprites. A world canvas stays where it is put.
ENGINE_ENUM(CanvasMode, Overlay, Camera, World);

/// The root of a tree of UI pictures, which are drawn parents first and then in sibling order. Inside another canvas it
/// only matters for sorting its part of the tree by itself, or hiding it when disabled.
class Canvas : public Drawable {
public:
    Canvas() { sortingLayer = SortingLayer::UI; }

    /// The outermost canvas at or above the object.
    static Ref<Canvas> RootOf(Ref<SceneObject> object);
    /// Lays everything out now, as happens anyway before each drawing.
    static void ForceUpdate();

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    int ExecutionOrder() const override;
    void Draw(DrawList& list) override;
    void See(const Sighting& sighting) const override;
    bool IsOverlay() const override;
    bool SeenBy(const Camera& camera) const override;

    bool IsRoot() const;
    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    /// The main camera unless another was set; none for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);
    /// Pixels to the canvas unit.
    float ScaleFactor() const;

    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;

    /// The canvases on active objects, in scene order.
    static const std::vector<Ref<Canvas>>& All();
    /// The objects whose pictures take a touch at this point, back to front.
    std::vector<Ref<SceneObject>> Raycast(Vec2 screenPoint) const;

    /// Makes a nested canvas sort by its own layer and order. Content that gives an order means this too.
    bool overrideSorting = false;

private:
    bool DrawsByItself() const;
    void FitToScreen();

    CanvasMode _mode = CanvasMode::Camera;
    Ref<Camera> _camera;
};

/// How the canvas's units follow the screen. Without one, a canvas is as high as the reference, and at least 4:3 wide.
class CanvasScaler : public Component {
public:
    /// Expand keeps the whole reference in view, and Shrink fills the view with it.
    ENGINE_NESTED_ENUM(Mode, Match, Expand, Shrink, Constant);
    static constexpr Vec2 kReference{1778.f, 1000.f};

    void Describe(Fields& fields) override;
    float ScaleFor(Vec2 screenSize) const;

    Mode mode = Mode::Match;
    Vec2 reference = kReference;
    /// 0 follows the width, 1 the height.
    float match = 1.f;
};

/// A switch: while it is disabled, nothing at or below its object takes touches.
class GraphicRaycaster : public Component {};

/// Fades, locks or lets touches through everything below it.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float _alpha = 1.f;
};

/// Cuts the pictures below it to its rectangle.
class RectMask : public Component {
public:
    void OnLoaded() override;
};

/// Cuts the pictures below it to the shape of its object's image.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;

    bool showGraphic = true;
};

}  // namespace engine
