#pragma once

#include "tools/baker/job.h"

namespace baker {

/// Copies the game's typeface from the system to fonts/default.ttf, so that the baked folder is all the game needs.
Job FontJob();

}  // namespace baker
