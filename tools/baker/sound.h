#pragma once

#include "tools/baker/job.h"

namespace baker {

/// A job for every effect, tune and spoken line (docs/sound.md). A mistake in a source becomes a job that fails.
std::vector<Job> SoundJobs(const fs::path& content);

}  // namespace baker
