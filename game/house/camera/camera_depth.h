#pragma once

/// Every scene's camera stands at this z.
inline constexpr float kCameraDepth = -10.f;
