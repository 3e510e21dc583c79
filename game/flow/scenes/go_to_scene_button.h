#pragma once

#include <string>

#include "core/ui/click_handlers.h"
#include "game/flow/scenes/scenes.h"

/// Goes straight to a scene through the core's loader. Nothing is saved and the new scene gets no services, so it only
/// suits scenes that need none.
class GoToSceneButton : public PointerClickBase {
public:
    void Describe(engine::Fields& fields) override;
    void Click(engine::PointerEvent* eventData = nullptr) override;

    Scenes target = Scenes::None;
    /// A scene's name, which wins over `target`.
    std::string safeTarget;
    bool resetGameMode = false;
};
