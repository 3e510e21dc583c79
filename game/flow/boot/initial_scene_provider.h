#pragma once

#include "game/flow/container/service.h"
#include "game/flow/scenes/scenes.h"

class IInitialSceneProvider : public IService {
public:
    virtual Scenes GetInitialScene() const = 0;
};

/// The main menu, unless the remote settings skip it; then wherever its play button would lead.
class InitialSceneProvider : public IInitialSceneProvider {
public:
    Scenes GetInitialScene() const override;
};
