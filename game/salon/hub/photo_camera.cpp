/*
 * Turns a tap on the photo camera into a printed picture. The tap locks the prop and starts its
 * animation; the event at the animation's end unlocks it and makes the photo, which spawns a print
 * from the pool, renders the photo camera into a texture and hands the result to the print. The
 * developers' screenshot shares the same capture step but takes its size from the main view.
 */
#include "game/salon/hub/photo_camera.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "game/flow/audio/sound_service.h"
#include "game/interaction/pool/object_pool.h"
#include "game/salon/hub/carried_props.h"

using namespace engine;

ENGINE_COMPONENT(Photocamera);
ENGINE_COMPONENT(PhotoCameraAnimatorEvent);
ENGINE_COMPONENT(ScreenshotCamera);
ENGINE_COMPONENT(SimpleDebugScreenshotCamera);

namespace {

/// A print has one pixel to this many of its subject, each way.
constexpr int kReduction = 6;
constexpr float kPrintHeight = 2.f;

/// Each print gets a picture of its own.
SpritePtr Capture(Camera& camera, Vec2 subjectPixels, const std::filesystem::path& file) {
    // Whole-number division drops the remainder: 1205 by 600 pixels gives 200 by 100. The floor of
    // 1 keeps a subject under six pixels from asking for an empty texture.
    const Vec2i size = glm::max(Vec2i(subjectPixels) / kReduction, Vec2i(1));
    // Made anew for each capture, as reusing one would tie prints to the same pixels. It stays the
    // camera's target until the next capture replaces it.
    camera.target = std::make_shared<RenderTexture>(size.x, size.y);
    camera.Render();
    const TexturePtr picture = camera.target->Read();
    Files::Write(file, picture->EncodePng());
    return Sprite::Create(picture);
}

}  // namespace

void Photocamera::Describe(Fields& fields) {
    ClickActionNonDrag::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Required("_renderCamera", _renderCamera);
    fields.Required("_background", _background);
    fields.Required("_objectPool", _objectPool);
}

void Photocamera::ClickAction() {
    // Further taps are held off until OnAnimationEnd, so the animation has to raise that event for
    // the prop to work again.
    SetInteractiveFalse();
    _animator->SetTrigger("Camera");
    _soundService->Play("SFX_make_photo");
}

void Photocamera::MakePhoto() {
    const Vec3 position = Owner()->Position();
    // Depth is set to 0 whatever the camera's own; a camera at height -1 puts its print at height
    // 1.
    const auto print = _objectPool->SpawnFromPool("Photo", {position.x, position.y + kPrintHeight, 0.f});
    _soundService->Play("SFX_photo_out");
    // The pooled "Photo" object must carry a Photo component, which is used here unchecked.
    CaptureScreenShot(print->GetComponent<Photo>()->PhotoSR());
}

void Photocamera::CaptureScreenShot(Ref<SpriteRenderer> renderer) {
    // Sized by the backdrop's own pixels, so the print does not vary with the screen. The fixed
    // name means each photo replaces the last on disk.
    renderer->sprite = Capture(*_renderCamera, _background->sprite->PixelSize(), Folders::Data() / "1.png");
}

void PhotoCameraAnimatorEvent::Describe(Fields& fields) {
    fields.Required("_photocamera", _photocamera);
    fields.Required("_particleSystemStars", _particleSystemStars);
    fields.Method("OnFlash", this, &PhotoCameraAnimatorEvent::OnFlash);
    fields.Method("OnAnimationEnd", this, &PhotoCameraAnimatorEvent::OnAnimationEnd);
}

void PhotoCameraAnimatorEvent::OnFlash() {
    _particleSystemStars->Play();
}

void PhotoCameraAnimatorEvent::OnAnimationEnd() {
    _photocamera->SetInteractiveTrue();
    _photocamera->MakePhoto();
}

void ScreenshotCamera::Describe(Fields& fields) {
    fields.Required("_renderCamera", _renderCamera);
    fields.Required("_background", _background);
    fields.Required("_photo", _photo);
    fields.Method("CaptureTerrainScreenShots", this, &ScreenshotCamera::CaptureTerrainScreenShots);
}

void ScreenshotCamera::CaptureTerrainScreenShots() {
    const auto view = Camera::Main();
    // Orthographic size is half the view's height, hence the 0.5. A backdrop 4 units tall at scale
    // 1, seen with size 5, fills 4 * 0.5 / 5 = 0.4 of the height.
    const Vec2 inViewHeights =
        _background->sprite->Size() * Vec2(Owner()->WorldScale()) * 0.5f / view->OrthographicSize();
    const Vec2 pixels = inViewHeights * Vec2(1.f, view->Aspect()) * view->PixelSize();
    _photo->sprite =
        Capture(*_renderCamera, pixels, std::filesystem::path(Content::BakedFolder()) / "Screenshots" / "1.png");
}

void SimpleDebugScreenshotCamera::Describe(Fields& fields) {
    fields.Optional("_renderCamera", _renderCamera);
    fields.Method("CaptureScreenshot", this, &SimpleDebugScreenshotCamera::CaptureScreenshot);
}

void SimpleDebugScreenshotCamera::CaptureScreenshot() {
    Log::Warning("Screen capture works only in the editor");
}

void SimpleDebugScreenshotCamera::RestoreCamera(Ref<Camera> previous) {
    // Checked before either camera is touched: with nothing to go back to, the render camera stays
    // on.
    if (!previous || !_renderCamera) return;
    _renderCamera->SetEnabled(false);
    previous->SetEnabled(true);
}
