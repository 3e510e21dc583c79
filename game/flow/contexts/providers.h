/*
 * Declares two services through which game code reaches objects of the current scene without
 * searching for them: one for the camera and its edge markers, one for the ends of the scene.
 * Registrars fill them through the setters, and other code reads them through the getters. Both
 * only keep references to objects that stand in the scene. What the getters give is therefore only
 * as fresh as the last registration.
 */
#pragma once

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "game/flow/container/service.h"

namespace engine {
class Camera;
}

/// The scene's camera and four markers on the edges of its view. In a scene that registers none they test false.
class ICameraProvider : public IService {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    virtual void SetCamera(engine::Ref<engine::Camera> camera) = 0;
    virtual engine::Ref<engine::Camera> GetCamera() const = 0;
    // A template can't be virtual, so this one is built on the virtual `GetCamera` and works for
    // any implementation. It needs a camera to have been set. A missing component ends in an
    // exception, so callers needn't test the result.
    template <class T>
    engine::Ref<T> GetCameraComponent() const {
        if (const auto component = CameraObject()->GetComponent<T>()) return component;
        throw std::runtime_error("There is no component on the camera");
    }
    virtual ObjectRef GetLeftCameraBorder() const = 0;
    virtual ObjectRef GetRightCameraBorder() const = 0;
    /// Moves the markers onto the edges, once: make them children of the camera.
    virtual void SetCameraBorder(ObjectRef leftBorder, ObjectRef rightBorder, ObjectRef topCameraBorder,
                                 ObjectRef bottomCameraBorder) = 0;
    virtual ObjectRef GetTopCameraBorder() const = 0;
    virtual ObjectRef GetBottomCameraBorder() const = 0;

private:
    // Defined in the .cpp file, where the full `Camera` type is known; here the forward
    // declaration is enough.
    ObjectRef CameraObject() const;
};

class CameraProvider : public ICameraProvider {
public:
    // Only swaps the reference. Markers placed for an earlier camera stay where they are until
    // `SetCameraBorder` is called again.
    void SetCamera(engine::Ref<engine::Camera> camera) override { _camera = camera; }
    engine::Ref<engine::Camera> GetCamera() const override { return _camera; }
    ObjectRef GetLeftCameraBorder() const override { return _leftCameraBorder; }
    ObjectRef GetRightCameraBorder() const override { return _rightCameraBorder; }
    void SetCameraBorder(ObjectRef leftBorder, ObjectRef rightBorder, ObjectRef topCameraBorder,
                         ObjectRef bottomCameraBorder) override;
    ObjectRef GetTopCameraBorder() const override { return _topCameraBorder; }
    ObjectRef GetBottomCameraBorder() const override { return _bottomCameraBorder; }

private:
    engine::Ref<engine::Camera> _camera;
    ObjectRef _leftCameraBorder, _rightCameraBorder, _topCameraBorder, _bottomCameraBorder;
};

enum class BorderType { Left, Right };

/// How far the scene reaches to the left and right.
class ISceneBorderProvider : public IService {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    virtual void SetBorders(ObjectRef leftBorder, ObjectRef rightBorder) = 0;
    virtual ObjectRef GetBorders(BorderType type) const = 0;
    virtual ObjectRef GetLeftBorder() const = 0;
    virtual ObjectRef GetRightBorder() const = 0;
};

class SceneBorderProvider : public ISceneBorderProvider {
public:
    // Unlike the camera's `SetCameraBorder`, this moves nothing: the two objects mark the ends by
    // where they already stand.
    void SetBorders(ObjectRef leftBorder, ObjectRef rightBorder) override;
    ObjectRef GetBorders(BorderType type) const override;
    ObjectRef GetLeftBorder() const override { return _leftBorder; }
    ObjectRef GetRightBorder() const override { return _rightBorder; }

private:
    ObjectRef _leftBorder, _rightBorder;
};
