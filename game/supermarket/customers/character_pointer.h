#pragma once

#include "game/house/camera/pointers.h"

/// Two arrows at the screen's edges, one of which shows while the active customer is out of sight on its side.
class CharacterPointer : public PointerBase {
public:
    static inline engine::Ref<CharacterPointer> Instance;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

protected:
    void OnSetCharacter() override;

private:
    void Show(bool left, bool right);

    engine::Ref<engine::SceneObject> _leftPointer, _rightPointer;
    engine::Ref<engine::SceneObject> _leftCameraBorder, _rightCameraBorder;
};
