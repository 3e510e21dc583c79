#pragma once

#include "game/flow/container/service.h"

struct Progress;

/// A component that takes its state from the progress after its scene has loaded, once it has been added to
/// `IContentProgressService`.
class ISavedProgressReader : public IService {
public:
    virtual void LoadProgress(Progress& progress) = 0;
};

/// One that also copies its state into the progress before the scene is left.
class ISavedProgress : public ISavedProgressReader {
public:
    virtual void UpdateProgress(Progress& progress) = 0;
};
