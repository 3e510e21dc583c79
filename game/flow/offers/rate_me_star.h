#pragma once

#include <memory>

#include "services/rate_me/rate_me_panel.h"

namespace engine {
class Sprite;
}

/// A star of the rating dialogue, with a picture for lit and one for dim.
class RateMeStar : public StarScript {
public:
    /// A star has changed after the dialogue set it up.
    static inline engine::Event<> tapOn;

    void Describe(engine::Fields& fields) override;
    void SetActive(bool active) override;

private:
    std::shared_ptr<engine::Sprite> pressedStarImage, unPressedStarImage;
    bool firstStart = true;
};

/// Plays a star's beckoning animation until any star is touched.
class RateMeStarAnimatorController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { RateMeStar::tapOn += {this, &RateMeStarAnimatorController::StopPlay}; }
    void OnDisable() override { RateMeStar::tapOn -= {this, &RateMeStarAnimatorController::StopPlay}; }

    void StartPlay();
    void StopPlay();

private:
    engine::Ref<engine::Animator> anim;
};
