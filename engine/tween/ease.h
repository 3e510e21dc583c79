#pragma once

// How a motion gathers and loses speed.

#include "engine/base/enum.h"

namespace engine {

ENGINE_ENUM(Ease, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce);

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far along the way a motion is when the share `t` of its time has passed. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace engine
