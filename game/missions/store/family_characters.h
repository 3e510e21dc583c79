#pragma once

#include "engine/base/enum.h"

namespace Enums {

/// The family. The names are stored keys: never rename one.
ENGINE_ENUM(Characters, None = -1, Tiblo = 0, Lupsi = 1, Mom = 2, Dad = 3, Grandma = 4, Grandpa = 5);

}  // namespace Enums
