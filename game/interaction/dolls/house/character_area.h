/*
 * Translates physics trigger callbacks into the doll-typed calls of IArea, so its users deal with
 * state machines instead of colliders.
 */
#pragma once

#include "game/house/common/area.h"

class CharacterStateMachine;

/// Reports house dolls, and nothing else.
class CharacterArea : public engine::Component, public IArea<CharacterStateMachine> {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
