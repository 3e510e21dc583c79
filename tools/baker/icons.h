#pragma once

#include "tools/baker/job.h"

namespace baker {

/// The desktop's icons, drawn from the game's own SVG icon at the sizes a desktop asks for:
/// icons/<N>x<N>/apps/tiblo.png, laid out as a hicolor theme.
Job IconJob(const fs::path& svg);

}  // namespace baker
