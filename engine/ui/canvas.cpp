/*
 * Fits canvases to the screen, converts points between screen and world, and decides which canvas
 * draws and takes hits. The topmost canvas above an object is its root, and the mode, camera and
 * scale are read from there, so nested canvases follow it. Each layout step fits the roots first,
 * then refreshes the rects below them, and then runs the layout parts. Drawing and raycasts are
 * passed on only by canvases that draw by themselves.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/quick_component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_parts.h"

ENGINE_COMPONENT(engine::Canvas);
ENGINE_COMPONENT(engine::CanvasScaler);
ENGINE_COMPONENT(engine::GraphicRaycaster);
ENGINE_COMPONENT(engine::CanvasGroup);
ENGINE_COMPONENT(engine::RectMask);
ENGINE_COMPONENT(engine::Mask);
ENGINE_FRAME_STEP(Layout, engine::Canvas::ForceUpdate);

namespace engine {
namespace {

/// After the cameras have woken and taken their size.
constexpr int kExecutionOrder = -30;
/// Cameras stand at z = -10, so this puts the canvas in the plane of the sprites.
constexpr float kDistanceFromCamera = 10.f;

}  // namespace

Ref<Canvas> Canvas::RootOf(Ref<SceneObject> object) {
    Ref<Canvas> root;
    for (; object; object = object->Parent()) {
        // Does not stop at the first hit: the last one found is the topmost. Null when there is
        // none.
        if (Canvas* canvas = PartsOf(*object).canvas) root = canvas;
    }
    return root;
}

const std::vector<Ref<Canvas>>& Canvas::All() {
    static std::vector<Ref<Canvas>> all;
    static std::optional<std::uint64_t> version;
    // Searched again only after the hierarchy has changed; the empty version makes the first call
    // search.
    if (version != SceneObject::HierarchyVersion()) {
        version = SceneObject::HierarchyVersion();
        all = FindAll<Canvas>();
    }
    return all;
}

void Canvas::ForceUpdate() {
    // A copy, since All may refill its list if the hierarchy changes on the way. For the same
    // reason each canvas is checked again.
    for (const Ref<Canvas>& canvas : std::vector(All())) {
        if (!canvas || !canvas->IsRoot()) continue;
        canvas->FitToScreen();
        RectTransform::Of(canvas->Owner())->Refresh(Inactive::Skip);
    }
    LayoutPart::RunAll();
}

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("mode", _mode);
    fields.Optional("camera", _camera);
    fields.Optional("overrideSorting", overrideSorting);
}

void Canvas::OnLoaded() {
    // A sorting order other than 0 makes the canvas draw by itself, even if the flag was not set.
    overrideSorting |= sortingOrder != 0;
    // Asked before OfLoaded supplies the rect, so only a world root that came without one gets the
    // reference size.
    const bool needsSize = _mode == CanvasMode::World && IsRoot() && !GetComponent<RectTransform>();
    const Ref<RectTransform> rect = RectTransform::OfLoaded(Owner());
    if (needsSize) rect->SetSize(CanvasScaler::kReference);
}

void Canvas::OnEnable() {
    if (IsRoot()) FitToScreen();
}

int Canvas::ExecutionOrder() const {
    return kExecutionOrder;
}

bool Canvas::IsRoot() const {
    return RootOf(Owner()) == this;
}
bool Canvas::DrawsByItself() const {
    return overrideSorting || IsRoot();
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    // Fits a root at once, so its size is right before the next layout.
    OnEnable();
}

Ref<Camera> Canvas::WorldCamera() const {
    const Canvas& root = *RootOf(Owner());
    if (root._mode == CanvasMode::Overlay) return nullptr;
    return root._camera ? root._camera : Camera::Main();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    OnEnable();
}

bool Canvas::IsOverlay() const {
    // True also for a camera canvas that finds no camera: it is then laid out in pixels like an
    // overlay.
    return !WorldCamera();
}

bool Canvas::SeenBy(const Camera& camera) const {
    // Outside the world mode only the canvas's own camera sees it; an overlay has none, so no
    // camera does.
    return RootOf(Owner())->_mode == CanvasMode::World ? Drawable::SeenBy(camera) : WorldCamera() == &camera;
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = QuickComponent<CanvasScaler>(*RootOf(Owner())->Owner());
    if (scaler) return scaler->ScaleFor(Screen::Size());
    // A window narrower than the narrowest tablet shrinks the controls rather than piles them up.
    constexpr float kNarrowest = 4.f / 3.f;
    const Vec2 size = Screen::Size();
    // Height decides from 4:3 upwards. In a square window the width gives 3/4 of the height's
    // factor, and the smaller one wins.
    return std::min(size.y / CanvasScaler::kReference.y, size.x / (CanvasScaler::kReference.y * kNarrowest));
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Ref<Camera> camera = WorldCamera();
    // Without a camera, world units are pixels and the point passes unchanged. The depth is the
    // canvas's own.
    return {camera ? camera->ScreenToWorld(screenPoint) : screenPoint, Owner()->Position().z};
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->WorldToScreen(Vec2(worldPoint)) : Vec2(worldPoint);
}

void Canvas::FitToScreen() {
    const Ref<RectTransform> rect = RectTransform::Of(Owner());
    if (_mode == CanvasMode::World) return;
    const Ref<Camera> camera = WorldCamera();
    const float pixelsPerUnit = ScaleFactor();
    // Size and scale cancel out: with 1000 pixels of height, a factor of 2 and an orthographic
    // size of 5, the rect is 500 high and its scale 0.02, which makes the 10 units the camera
    // shows.
    rect->SetSize(Screen::Size() / pixelsPerUnit);

    SceneObject& object = *Owner();
    const float worldPerPixel = camera ? 2.f * camera->orthographicSize / Screen::Size().y : 1.f;
    const float parentScale = object.Parent() ? std::abs(object.Parent()->WorldScale().y) : 1.f;
    // Divided by the parent's scale, which would otherwise be applied on top; a parent scaled to 0
    // counts as 1.
    const Vec3 scale(pixelsPerUnit * worldPerPixel / (parentScale > 0.f ? parentScale : 1.f));
    const Vec3 position =
        camera ? camera->Owner()->Position() + Vec3(0.f, 0.f, kDistanceFromCamera) : Vec3(Screen::Size() * 0.5f, 0.f);
    // Written only on a change, so a canvas that already fits is left untouched.
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (object.Position() != position) object.SetPosition(position);
}

void Canvas::Draw(DrawList& list) {
    if (DrawsByItself()) PaintCanvas(*this, list);
}

void Canvas::See(const Sighting& sighting) const {
    if (DrawsByItself()) SeeCanvas(*this, sighting);
}

std::vector<Ref<SceneObject>> Canvas::Raycast(Vec2 screenPoint) const {
    // The same condition as in Draw, so a nested canvas that does not draw by itself reports no
    // hits of its own.
    if (!IsActiveAndEnabled() || !DrawsByItself()) return {};
    return ProbeCanvas(*this, Vec2(ScreenToWorld(screenPoint)));
}

void CanvasScaler::Describe(Fields& fields) {
    fields.Optional("mode", mode);
    fields.Optional("reference", reference);
    fields.Optional("match", match);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / reference;
    switch (mode) {
        case Mode::Match:
            // Blends by powers, so opposite ratios cancel: 2 across and 0.5 down at a match of 0.5
            // give 1. A match of 0 takes the width alone, 1 the height alone.
            return std::pow(ratio.x, 1.f - match) * std::pow(ratio.y, match);
        case Mode::Expand:
            // The smaller ratio keeps the whole reference area on screen; the larger one below
            // fills the screen and may cut some of it off.
            return std::min(ratio.x, ratio.y);
        case Mode::Shrink:
            return std::max(ratio.x, ratio.y);
        default:
            return 1.f;
    }
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
    fields.Optional("ignoreParentGroups", ignoreParentGroups);
    fields.Method("SetAlpha", this, &CanvasGroup::SetAlpha);
}

void RectMask::OnLoaded() {
    RectTransform::OfLoaded(Owner());
}

void Mask::Describe(Fields& fields) {
    fields.Optional("showGraphic", showGraphic);
}

}  // namespace engine
