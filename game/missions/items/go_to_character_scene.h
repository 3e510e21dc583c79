#pragma once

#include "core/ui/click_handlers.h"

/// A button that leads from a mini-game back to the choice of games.
class GoToCharacterScene : public PointerClickBase {
public:
    void Click(engine::PointerEvent* event) override;
};
