/*
 * Hands the three characters' state machine behaviours to the engine's data macro.
 */
#include "game/interaction/family/family_states.h"

ENGINE_DATA(TibloStateMachineBehavior);
ENGINE_DATA(LupsiStateMachineBehavior);
ENGINE_DATA(MomStateMachineBehavior);
