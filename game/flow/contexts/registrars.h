/*
 * Declares the components that a scene carries to publish its camera, borders, doll starting point
 * and rooms, along with two empty marker components. A scene context calls `Register` on them, in
 * the order of its own list or else in scene order. That order matters for the camera and its
 * borders.
 */
#pragma once

#include "game/flow/contexts/scene_context.h"

class Room;
namespace engine {
class Camera;
}

class CameraRegistrar : public Registrar {
public:
    void Describe(engine::Fields& fields) override;
    void Register(DiContainer& container) override;

private:
    engine::Ref<engine::Camera> _camera;
};

/// Must run after the camera's registrar.
class CameraBordersRegistrar : public Registrar {
public:
    void Describe(engine::Fields& fields) override;
    void Register(DiContainer& container) override;

private:
    engine::Ref<engine::SceneObject> _leftCameraBorder, _rightCameraBorder, _topCameraBorder, _bottomCameraBorder;
};

// Independent of the camera, so it may run before or after the camera's registrars.
class SceneBordersRegistrar : public Registrar {
public:
    void Describe(engine::Fields& fields) override;
    void Register(DiContainer& container) override;

private:
    engine::Ref<engine::SceneObject> _leftSceneBorder, _rightSceneBorder;
};

class CharacterInitialPointRegistrar : public Registrar {
public:
    void Describe(engine::Fields& fields) override;
    void Register(DiContainer& container) override;

private:
    engine::Ref<engine::SceneObject> _characterInitialPoint;
};

class InteriorRoomRegistrar : public Registrar {
public:
    void Describe(engine::Fields& fields) override;
    void Register(DiContainer& container) override;

private:
    // Unlike the single references of the other registrars, this is a list, so one component can
    // publish every room of a floor.
    std::vector<engine::Ref<Room>> _rooms;
};

/// Marks an edge of the camera's view.
class CameraBorder : public engine::Component {};

namespace Game::Features::SceneBorder {
/// Marks an end of the scene.
class SceneBorder : public engine::Component {};
}  // namespace Game::Features::SceneBorder
