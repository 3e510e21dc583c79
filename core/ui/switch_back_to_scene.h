#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace WEQ {
enum class Scenes;
}

namespace WEQ::SceneManagement {

/// Makes the back key leave for a scene. It goes straight to the loader, so nothing is saved and the scene that comes
/// up is given no services.
class SwitchBackToScene : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void ProcessKey(engine::Key key);
    void Action();

private:
    /// Wins over `target_scene` unless it is empty.
    std::string sceneName;
    Scenes target_scene{};
};

}  // namespace WEQ::SceneManagement
