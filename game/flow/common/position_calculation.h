#pragma once

#include "engine/scene/component.h"

/// Lets a scene correct a world position before the currency view uses it.
class PositionCalculation : public engine::Component {
public:
    virtual engine::Vec3 CalculatePosition(engine::Vec3 position) = 0;
};
