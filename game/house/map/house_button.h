/*
 * Keeps what a map button must remember between press and click, and offers one event for its own
 * tap and one for a tap on any button.
 */
#pragma once

#include "engine/ui/pointer_event.h"
#include "game/flow/scenes/scenes.h"
#include "game/interaction/touch/interactive_object.h"

namespace engine {
class Image;
}
namespace Zelvaro::Map {
class CameraController;
}

/// A place on the map. A tap flies the camera in and loads its scene; a swipe that starts on it does not.
class HouseButton : public InteractiveObject, public engine::IPointerDown, public engine::IPointerClick {
public:
    // One event for the whole class: raising it reaches the handlers of all enabled buttons, the
    // tapped one included.
    static inline engine::Event<> OnClickStatic;
    engine::Event<> OnClick;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEvent&) override { isPointerDown = true; }
    void OnPointerClick(engine::PointerEvent& event) override;

    Scenes TargetScene() const { return _nextScene; }
    // Takes effect up to the moment of loading, since ScaleOnClick reads the scene after its wait.
    void SetTargetScene(Scenes scene) { _nextScene = scene; }

private:
    // Runs for any swipe, wherever it began; a click then needs a new press.
    void BreakClick() { isPointerDown = false; }
    void HouseButton_OnClick();
    engine::Routine ScaleOnClick();

    engine::Ref<Zelvaro::Map::CameraController> cameraController;
    engine::Ref<engine::SceneObject> _target;
    float _targetOrtoSize = 5.f;
    float _duration = 1.f;
    Scenes _nextScene = Scenes::None;
    engine::Ref<engine::Image> _image;
    bool isPointerDown = false;
};
