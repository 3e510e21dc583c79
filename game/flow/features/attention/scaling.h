#pragma once

#include "engine/tween/tween.h"

/// Catches the child's eye: swells and shrinks a few times, rests, and starts again.
class Scaling : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { StopScale(); }

    /// Starts from the scale that the object has now.
    void StartScale();
    /// Goes back to the scale that the object had when it was enabled.
    void StopScale();

private:
    engine::Vec3 _scaleOffset{0.f};
    float _duration = 0.5f;
    int _intervalLoopCounts = 4;
    engine::LoopType _intervalLoopType = engine::LoopType::Yoyo;
    float _interval = 2.f;
    bool _playOnStart = false;
    /// In real seconds.
    float _delayStart = 0.f;

    std::optional<engine::Vec3> _startScale;
    engine::Tween _scaleSequence;
    engine::Tween _delayedCall;
};

namespace Game::Scripts::Common {

/// Breathes between two sizes for as long as it is enabled.
class Pulsing : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _duration = 1.f;
    engine::Vec3 _defaultScale{1.f};
    engine::Vec3 _maxScale{1.5f};
    engine::Ease _ease = engine::Ease::InOutSine;
    engine::Tween _tween;
};

}  // namespace Game::Scripts::Common
