/*
 * Keeps the camera, its four edge markers and the two scene ends that a scene registers, and moves
 * the camera's markers into place. The camera has to be set before its markers, because their
 * positions are worked out from it.
 */
#include "game/flow/contexts/providers.h"

#include "engine/render/camera.h"

using namespace engine;

Ref<SceneObject> ICameraProvider::CameraObject() const {
    return GetCamera()->Owner();
}

void CameraProvider::SetCameraBorder(ObjectRef leftBorder, ObjectRef rightBorder, ObjectRef topCameraBorder,
                                     ObjectRef bottomCameraBorder) {
    _leftCameraBorder = leftBorder;
    _rightCameraBorder = rightBorder;
    _topCameraBorder = topCameraBorder;
    _bottomCameraBorder = bottomCameraBorder;
    // Viewport coordinates run from 0 to 1, so this marker goes to the bottom left corner and the
    // right one to the top right; the other two sit halfway across, at x = 0.5.
    leftBorder->SetPosition(_camera->ViewportToWorldPoint({0.f, 0.f, 0.f}));
    rightBorder->SetPosition(_camera->ViewportToWorldPoint({1.f, 1.f, 0.f}));
    topCameraBorder->SetPosition(_camera->ViewportToWorldPoint({0.5f, 1.f, 0.f}));
    bottomCameraBorder->SetPosition(_camera->ViewportToWorldPoint({0.5f, 0.f, 0.f}));
}

void SceneBorderProvider::SetBorders(ObjectRef leftBorder, ObjectRef rightBorder) {
    _leftBorder = leftBorder;
    _rightBorder = rightBorder;
}

Ref<SceneObject> SceneBorderProvider::GetBorders(BorderType type) const {
    if (type == BorderType::Left) return _leftBorder;
    if (type == BorderType::Right) return _rightBorder;
    return nullptr;
}
