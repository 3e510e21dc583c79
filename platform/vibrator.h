#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// A phone's vibration motor. Any call may throw when the motor cannot be reached.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// Rests and pulses in turn, in milliseconds.
    virtual void VibratePattern(const std::vector<std::int64_t>& pattern) = 0;
    virtual void Stop() = 0;
};

/// A port to a phone puts its motor here. A desktop has none.
inline std::shared_ptr<IVibrator> vibrator;

}  // namespace platform
