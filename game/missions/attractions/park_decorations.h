#pragma once

// What stands about in the park besides the rides.

#include "engine/scene/component.h"

class AnimationEventHandler;
class BirdController;
class FunTouchItem;

/// A fountain with a bird on it. Enough taps shoo the bird away, once.
class AttractionFountain : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void FountainClick();

private:
    void OnBirdGone();

    engine::Ref<BirdController> m_bird;
    engine::Ref<AnimationEventHandler> _birdEvents;
    engine::Ref<FunTouchItem> _touch;
    int m_needClick = 4;
    int m_clickCount = 0;
};

/// Puts the palace's flags out of step with each other.
class AttractionPalace : public engine::Component {
public:
    void Start() override;
};
