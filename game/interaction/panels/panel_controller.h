#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "game/interaction/touch/interactive_object.h"

class ISoundService;

/// The button that brings the dolls' card panel up and sends it down again.
class CharacterPanelButton : public InteractiveObject, public engine::IPointerClick {
public:
    static inline engine::Event<> OnClickButtonStatic;
    engine::Event<> OnClickButton;

    void OnPointerClick(engine::PointerEvent& event) override;
};

/// Slides the dolls' card panel up while the camera pans down, so that the room stays in view above it.
/// A touch on neither a doll nor the UI sends it down again. It sits on the panel's canvas.
class PanelController : public InteractiveObject {
public:
    void Describe(engine::Fields& fields) override;
    void Construct(engine::Ref<ISoundService> soundService);
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Each is passed on to the button.
    void SetInteractive(bool value) override;
    void SetInteractiveTrue() override;
    void SetInteractiveFalse() override;

    void ShowPanel();
    void HidePanel();
    void ShowPanelImmidatly();
    void HidePanelImmidatly();
    bool IsShown() const { return _isPanelShown; }
    bool HitUI() const;

    bool IsMoving = false;

private:
    void Toggle();
    void HideOnTouchElsewhere(engine::Vec3 start, engine::Vec3 end);
    void Slide(bool show);
    void Jump(bool show);
    void StopSliding();
    void TakeCamera();

    float _duration = 1.f;
    engine::Vec3 _cameraOffset{0.f, -3.f, 0.f};
    engine::Ref<engine::SceneObject> _topPosition;
    engine::Ref<engine::SceneObject> _bottomPosition;
    engine::Ref<engine::SceneObject> _panelRoot;
    engine::Ref<CharacterPanelButton> _panelButton;
    engine::Ref<ISoundService> _soundService;
    engine::Ref<engine::Camera> _camera;
    /// Where the camera is while the panel is down, and while it is up.
    engine::Vec3 _topCameraPos{};
    engine::Vec3 _bottomCameraPos{};
    bool _isPanelShown = false;
    engine::Tween _cameraMove;
    engine::Tween _panelMove;
};
