#pragma once

// Scene objects that follow a remote value, as it stands when they wake, and the testers' view of those values.

#include "services/remote/remote_config.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

/// Keeps its object only for one value of a key, or, with `isActive` off, for all the others.
class ABGameObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    ConfigKey _key{};
    int _value = 0;
    bool isActive = true;
};

/// Moves its object for one value of a key.
class ABShiftButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    ConfigKey _key{};
    int _value = 0;
    engine::Vec3 _shift{};
};

/// One row of the view: a key, and its value to edit.
class ABTestItemDebug : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Init(ConfigKey key, const std::string& value);
    void EndEdit();

private:
    engine::Ref<engine::Text> _textName;
    engine::Ref<engine::InputField> _inputField;
};

class ABTestCanvas : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<ABTestItemDebug> _itemPrefab;
    engine::Ref<engine::SceneObject> _itemParent;
};

/// Owns the button that opens the view, which the developers' menu shows and hides.
class ABTestDebugger : public engine::Component {
public:
    static inline engine::Ref<ABTestDebugger> Instance;

    static void OpenSceneDebuggerToggle(engine::Ref<engine::SceneObject> parent);
    static void OnToggleChange(bool isActive);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    bool IsActive() const;
    void SetIsActive(bool isActive);

private:
    engine::Ref<engine::SceneObject> _openViewButton;
};
