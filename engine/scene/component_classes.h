#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Every class that content can name, in the order of the names.
std::vector<const ComponentClass*> AllComponentClasses();

}  // namespace engine
