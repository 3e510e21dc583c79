#pragma once

#include "tools/baker/job.h"

namespace baker {

/// A job for each content/<place>/art/<sheet>.svg. It writes art/<place>/<sheet>/<symbol>.picture for each symbol
/// (art/<place>/<sheet>.picture when there is none) and the index art/<place>/<sheet>.sprites, a line for each sprite:
/// name, width, height, pivot from the bottom left, pixels per unit, slice borders (left, top, right, bottom).
std::vector<Job> ArtJobs(const fs::path& content);

}  // namespace baker
