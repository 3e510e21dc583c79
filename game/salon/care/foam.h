#pragma once

#include "engine/tween/tween.h"

/// A blob of foam, on the hair or on the face, which never quite keeps still.
class Foam : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    /// Wobbles for ever between a little less than `smallest` and a little more than `largest`.
    engine::Routine Breathe(float smallest, float largest);
    void SetVisible(bool visible);

    engine::Tween _tween;

private:
    float _minScaleKoef = 0.9f;
    float _maxScaleKoef = 1.1f;
};
