#pragma once

#include "engine/tween/tween.h"

namespace Zelvaro {
class Finger;
}
class ClothesButton;

/// The first visit to the hair salon: the hand points at a hairstyle, and finishing moves the tutorial on.
class HairSalonTutorial : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Active(bool isActive) { _isActive = isActive; }
    /// From a second on, until the button is picked.
    void ShowFinger(engine::Ref<ClothesButton> button);

private:
    void FingerHide();
    void SaveTutorialStep();

    bool _isActive = false;
    engine::Ref<Zelvaro::Finger> _finger;
    engine::Ref<ClothesButton> _button;
    engine::Tween _delayedCall;
};
