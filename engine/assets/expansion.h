#pragma once

// Template inheritance, done on the text before anything is built: `from`, `params`, `with`, `edit` and `remove`.

#include "engine/assets/node.h"

namespace engine {

/// The object or data asset written out in full. Throws ContentError.
Node Expand(const Node& node);

}  // namespace engine
