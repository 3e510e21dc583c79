/*
 * Runs two looping scale effects on tweens. The first plays a burst of loops and a rest, over and
 * over, and content can start or stop it by name or let it start after a delay. The second simply
 * runs while enabled. Both write a known scale back when they are disabled.
 */
#include "game/flow/features/attention/scaling.h"

#include "engine/assets/fields.h"

using namespace engine;
using Game::Scripts::Common::Pulsing;

ENGINE_COMPONENT(Scaling);
ENGINE_COMPONENT(Game::Scripts::Common::Pulsing);

void Scaling::Describe(Fields& fields) {
    fields.Optional("_scaleOffset", _scaleOffset);
    fields.Optional("_duration", _duration);
    fields.Optional("_intervalLoopCounts", _intervalLoopCounts);
    fields.Optional("_intervalLoopType", _intervalLoopType);
    fields.Optional("_interval", _interval);
    fields.Optional("_playOnStart", _playOnStart);
    fields.Optional("_delayStart", _delayStart);
    fields.Method("StartScale", this, &Scaling::StartScale);
    fields.Method("StopScale", this, &Scaling::StopScale);
}

void Scaling::OnEnable() {
    _startScale = Owner()->LocalScale();
    if (_playOnStart) _delayedCall = tween::DelayedCall(this, _delayStart, {this, &Scaling::StartScale});
}

void Scaling::StartScale() {
    // Dropping the waiting call keeps an early manual start from being restarted later. Dropping
    // the sequence keeps two of them from scaling the same object.
    _delayedCall.Kill();
    _scaleSequence.Kill();
    const Tween swell = tween::Scale(Owner(), Owner()->LocalScale() + _scaleOffset, _duration);
    // With the defaults, four yoyo loops of 0.5 seconds take 2 seconds, and the rest takes 2 more.
    // An even number of yoyo loops ends at the scale where the burst began.
    _scaleSequence = tween::Sequence(this)
                         .Append(swell.SetLoops(_intervalLoopCounts, _intervalLoopType))
                         .AppendInterval(_interval)
                         .SetLoops(-1);
}

void Scaling::StopScale() {
    _scaleSequence.Kill();
    // The start scale is empty until the first enable, so an earlier stop leaves the object's
    // scale alone.
    if (_startScale) Owner()->SetLocalScale(*_startScale);
}

void Pulsing::Describe(Fields& fields) {
    fields.Optional("_duration", _duration);
    fields.Optional("_defaultScale", _defaultScale);
    fields.Optional("_maxScale", _maxScale);
    fields.Optional("_ease", _ease);
}

void Pulsing::OnEnable() {
    Owner()->SetLocalScale(_defaultScale);
    // The duration covers one way only, so a full breath takes twice as long.
    _tween = tween::Scale(Owner(), _maxScale, _duration).SetEase(_ease).SetLoops(-1, LoopType::Yoyo);
}

void Pulsing::OnDisable() {
    Owner()->SetLocalScale(_defaultScale);
    _tween.Kill();
}
