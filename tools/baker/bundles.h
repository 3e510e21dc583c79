#pragma once

#include "tools/baker/job.h"

namespace baker {

/// A job for each content/<place>/bundles/SET.yaml, which maps archive names to folders below `baked`.
/// It writes the zip archives SET/NAME, and SET/SET with the manifest of their names and digests.
std::vector<Job> BundleJobs(const fs::path& content, const fs::path& baked);

}  // namespace baker
