#pragma once

#include "tools/baker/job.h"

namespace baker {

/// Copies a weight of the game's typeface from the system to fonts/<name>.ttf, so that the baked folder is all the game
/// needs.
Job FontJob(const std::string& name, const std::string& weight);
/// The typeface's licence, which goes wherever the font goes: fonts/OFL.txt.
Job FontLicenceJob();

}  // namespace baker
