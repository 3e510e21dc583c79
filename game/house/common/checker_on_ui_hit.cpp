/*
 * Asks the event system whether the pointer's current position is over the UI.
 */
#include "game/house/common/checker_on_ui_hit.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

bool CheckerOnUIHit::CheckOnUIHit() {
    return engine::EventSystem::IsOverUi(engine::Input::PointerPosition());
}
