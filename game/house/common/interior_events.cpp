/*
 * Registers the holder of the room editor's event types as a component.
 */
#include "game/house/common/interior_events.h"

ENGINE_COMPONENT(Zelvaro::Components::EventsContainer);
