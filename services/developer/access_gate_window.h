#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {
class InputField;
}

/// Asks for a code of digits. A wrong one does nothing.
class AccessGateWindow : public engine::Component {
public:
    /// `onSuccess` is told `sceneOnCancel`. With no such scene, cancelling only closes the window.
    static engine::Ref<AccessGateWindow> Open(std::string code, engine::Action<const std::string&> onSuccess,
                                              std::string sceneOnCancel, bool destroyOnSuccess);

    void CheckValidPassword();
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }
    void DestroyWindow();

private:
    engine::Action<const std::string&> OnSuccess;
    std::string returnToSceneOnCancel;
    std::string targetValue;
    bool destroyWindowOnSuccses = false;
    engine::Ref<engine::InputField> passwordInput;
};
