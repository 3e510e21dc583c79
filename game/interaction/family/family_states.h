#pragma once

// What the sisters and their mother can be seen doing, as their animators report it to their FSM.

#include "engine/base/enum.h"
#include "game/interaction/animation/fsm.h"

ENGINE_ENUM(TibloState, None, Idle, Walk, Joy, Sitting, WaitToyStay, FairyAttack, Yes, No, WaitToySitting, Playing,
            Reaction);
ENGINE_ENUM(LupsiState, None, Idle, IdleBack, Walk, ToothClean, Joy, IdleBath, Yes, No, ApplyToothPaste, TowelBack,
            SoapBack);
ENGINE_ENUM(MomState, None, Idle, Walk, Bow, Dressing, Yes, No, HandWork);

class TibloStateMachineBehavior : public StateMachineBehaviorBase<TibloState> {};
class LupsiStateMachineBehavior : public StateMachineBehaviorBase<LupsiState> {};
class MomStateMachineBehavior : public StateMachineBehaviorBase<MomState> {};
