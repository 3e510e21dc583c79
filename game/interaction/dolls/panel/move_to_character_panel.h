#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Zelvaro::Map {
class CameraController;
}
class ICameraProvider;
class ICharacterProvider;

/// Two arrows and a counter that pan the salon's camera from one doll on the stage to the next.
class MoveToCharacterPanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override { Initialize(); }
    void OnDisable() override;

    /// Pans to the first doll. Calling it again is harmless.
    void Initialize();

private:
    void Construct(engine::Ref<ICharacterProvider> characterProvider, engine::Ref<ICameraProvider> cameraProvider);
    void FollowDollCount();
    void Recount();
    void ShowPrevious() { Step(-1); }
    void ShowNext() { Step(1); }
    void Step(int direction);
    void Move();
    void FinishMove();

    engine::Ref<engine::Button> _leftButton, _rightButton;
    engine::Ref<engine::Text> _characterCounter;
    int _currentIndex = 0;
    int _characterCount = 0;
    bool _isMoving = false;
    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<ICameraProvider> _cameraProvider;
    engine::Ref<Zelvaro::Map::CameraController> _cameraController;
};
