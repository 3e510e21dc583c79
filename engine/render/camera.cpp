/*
 * Keeps the list of enabled cameras and turns points between the world, the pixels of a camera's
 * target and its viewport. The conversions rest on PixelSize and WorldToPixels, so a change of
 * target, window or pose shows at the next call, with nothing cached. Loading folds the layer
 * lists into one mask and notes the size content gave, from which Update later refits the view.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"

ENGINE_COMPONENT(engine::Camera);

namespace engine {
namespace {

constexpr float kSmallestSize = 1e-4f;

std::vector<Ref<Camera>> enabledCameras;

std::uint32_t MaskOf(const std::vector<int>& layers) {
    std::uint32_t mask = 0;
    // Keeping the low five bits holds the shift within the mask: layer 33 sets the same bit as
    // layer 1.
    for (const int layer : layers) mask |= 1u << (layer & 31);
    return mask;
}

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> first;
    for (const Ref<Camera>& camera : enabledCameras) {
        // The tag wins wherever it stands in the list, so the fallback is returned only after the
        // whole loop.
        if (camera->Owner()->Tag() == "MainCamera") return camera;
        if (!first && !camera->target) first = camera;
    }
    return first;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return enabledCameras;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("size", orthographicSize);
    fields.Optional("background", backgroundColor);
    fields.Optional("clear", clears);
    fields.Optional("depth", depth);
    fields.Optional("cullingMask", cullingMask);
    fields.Optional("layers", _onlyLayers);
    fields.Optional("hide", _hiddenLayers);
    fields.Optional("widest", _widest);
    fields.Optional("narrowest", _narrowest);
    fields.Optional("bars", barColor);
    fields.Optional("keepStill", keepsStill);
}

void Camera::OnLoaded() {
    // Hidden layers are taken out last, so they win: layers 1 and 3 with 3 hidden leave only layer
    // 1. Emptying the lists keeps a second call from undoing a mask set since.
    if (!_onlyLayers.empty()) cullingMask = MaskOf(std::exchange(_onlyLayers, {}));
    cullingMask &= ~MaskOf(std::exchange(_hiddenLayers, {}));
    _contentSize = orthographicSize;
    if (_narrowest.y > 0.f) narrowestAspect = _narrowest.x / _narrowest.y;
}

void Camera::Update() {
    if (_widest.y <= 0.f || PixelSize() == _fittedPixels) return;
    // The first frame finds the view as the scene fitted it; only a later change of the window is ours to follow.
    if (_fittedPixels != Vec2(0.f)) {
        const float widest = _widest.x / _widest.y;
        // Past the widest shape the width holds still and the height shrinks. With a size of 5 and
        // a widest shape of 2, an aspect of 2.5 gives a size of 4, and half the width stays 10.
        orthographicSize = Aspect() > widest ? _contentSize * widest / Aspect() : _contentSize;
    }
    _fittedPixels = PixelSize();
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabledCameras, Ref(this));
}

Vec2 Camera::PixelSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

Rect Camera::WorldRect() const {
    return Rect::FromCenter(Vec2(Owner()->Position()), Vec2(Aspect(), 1) * (2 * orthographicSize));
}

Affine Camera::WorldToPixels() const {
    const Affine& pose = Owner()->LocalToWorld();
    // A height of 1000 pixels and a size of 5 make 100 pixels a unit. The floor keeps a size of 0
    // from dividing by zero.
    const float pixelsPerUnit = PixelSize().y / (2 * std::max(orthographicSize, kSmallestSize));
    // Normalizing drops the object's scale, so only its turn reaches the view; an axis of no
    // length counts as not turned.
    const Vec2 facing = Normalized(Vec2(pose.x));
    const Vec2 right = (facing == Vec2(0) ? Vec2(1, 0) : facing) * pixelsPerUnit;
    Affine view{{right.x, -right.y, 0}, {right.y, right.x, 0}};
    // Set last, from the turned and scaled axes, so that the camera's own position lands in the
    // middle of the target.
    view.origin = Vec3(PixelSize() * 0.5f - view.Point(Vec2(pose.origin)), 0);
    return view;
}

Vec2 Camera::ScreenToWorld(Vec2 pixels) const {
    const Affine view = WorldToPixels();
    const Vec2 x(view.x), y(view.y), fromCentre = pixels - PixelSize() * 0.5f;
    // The view's axes are at right angles and equally long, so dot products over the squared
    // length undo it. At 100 pixels a unit, 250 pixels right of the centre is 250 * 100 / 10000,
    // or 2.5 units.
    return Vec2(Owner()->Position()) + Vec2(glm::dot(fromCentre, x), glm::dot(fromCentre, y)) / glm::dot(x, x);
}

Vec2 Camera::PointerInWorld() const {
    return ScreenToWorld(Input::PointerPosition());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 pixels) const {
    return {ScreenToWorld(Vec2(pixels)), Owner()->Position().z + pixels.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return {WorldToScreen(Vec2(world)), world.z - Owner()->Position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return ScreenToWorldPoint(point * Vec3(PixelSize(), 1));
}

void Camera::Render() {
    if (target) ScenePainter::Shared().Paint(*this, target.get());
}

TexturePtr Camera::Photograph(int width, int height) {
    // The size of the new target also sets the aspect while drawing. The usual target is put back
    // before the picture is read.
    auto usualTarget = std::exchange(target, std::make_shared<RenderTexture>(width, height));
    Render();
    return std::exchange(target, std::move(usualTarget))->Read();
}

}  // namespace engine
