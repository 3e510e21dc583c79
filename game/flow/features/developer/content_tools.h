#pragma once

// Aids for testing and for content work. The child's play uses none of them; content can wire a button to their
// methods.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

/// Photographs one sprite into the data folder.
class Test : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Frames the sprite.
    void SetCameraSize();
    void CaptureScreenShot();
    /// A button kept for trying masks out; it does nothing.
    void TestMask() {}

private:
    engine::Ref<engine::Camera> _renderCamera;
    engine::SpritePtr _sprite;
    engine::Ref<engine::SceneObject> _spriteTransform;
};

/// Gives one list of dressing items the groups and pictures of another, as far as both go.
class CopyContent : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Copy();

private:
    engine::Ref<engine::SceneObject> _copyFrom;
    engine::Ref<engine::SceneObject> _copyTo;
};

/// Hides itself until a developer switches it on again.
class DevelopmentDebugButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void ReloadScene();
    /// Puts the whole family to sleep, and next time wakes them.
    void ToggleCharacterState();

private:
    bool m_Sleep = true;
};

/// Shows the stored step of the first-run tutorial.
class PrefabShow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    engine::Ref<engine::Text> _text;
};

/// Holds a key and its two events for a desktop build. The game plays as a mobile one, which never reads them.
class StandaloneBuildHotkey : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    int m_KeyCode = 'h';
    bool m_Press = false;
    engine::SceneEvent<> OnFirstPress;
    engine::SceneEvent<> OnSecondPress;
};
