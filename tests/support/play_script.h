#pragma once

#include <string>
#include <vector>

#include "tests/support/play_driver.h"

namespace test {

/// Carries out the lines of a play script; see docs/testing.md.
class PlayScript {
public:
    enum class Next { GoOn, Quit, Kill };

    explicit PlayScript(PlayDriver& driver) : _driver(driver) {}

    /// Throws PlayFailure for a line that makes no sense or cannot be done.
    Next Run(const std::string& line);

private:
    PlayDriver& _driver;
    bool _hasStarted = false;
};

}  // namespace test
