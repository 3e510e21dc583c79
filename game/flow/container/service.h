#pragma once

#include "engine/base/ref.h"

/// Marks what the container hands out. Hold one as `engine::Ref<IThing>`.
class IService : public virtual engine::Object {};

/// A service that lets go of a scene's objects when the scene is left. `Dispose` may be called more than once.
class IDispose : public virtual engine::Object {
public:
    virtual void Dispose() = 0;
};
