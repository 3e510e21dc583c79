/*
 * Computes an orthographic size from the sprite's longer side and the frame's share of the canvas,
 * then a position that puts the sprite in the frame's centre.
 */
#include "game/house/camera/camera_zoom_to_sprite.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/house/camera/camera_depth.h"

using namespace engine;

ENGINE_COMPONENT(CameraZoomToSprite);

void CameraZoomToSprite::Describe(Fields& fields) {
    fields.Required("_screenContainer", _screenContainer);
    fields.Required("_canvas", _canvas);
    fields.Optional("_sprite", _sprite);
    fields.Optional("m_FitType", m_FitType);
}

PositionNSizeCameraContainer CameraZoomToSprite::Zoom(Ref<SpriteRenderer> sprite, Ref<Camera> camera) {
    // Some instance must have run Awake or ZoomEditor before this; the latest to do so supplies
    // the frame.
    CameraZoomToSprite& frame = *m_instanse;
    const Vec2 extents = sprite->Bounds().Extents();
    const Vec2 shareOfScreen = frame._screenContainer->GetRect().Size() / frame._canvas->GetRect().Size();

    frame.m_FitType = extents.x > extents.y ? FitType::Horizontal : FitType::Vertical;
    // Half extents of 4 by 1, an aspect of 2 and a frame half the canvas wide give 4 / (2 * 0.5) =
    // 4.
    const float size = frame.m_FitType == FitType::Horizontal ? extents.x / (Screen::Aspect() * shareOfScreen.x)
                                                              : extents.y / shareOfScreen.y;
    const Vec2 offCentre = frame._screenContainer->Owner()->Position() - camera->Owner()->Position();
    // The frame's offset scales with the zoom: 2 units at size 10 become 0.8 at size 4.
    return {size, {Vec2(sprite->Owner()->Position()) - offCentre / camera->OrthographicSize() * size, kCameraDepth}};
}

PositionNSizeCameraContainer CameraZoomToSprite::ZoomEditor() {
    m_instanse = this;
    return Zoom(_sprite, Camera::Main());
}
