/*
 * Swaps a star's picture between lit and dim, and ends the beckoning animation once a star
 * changes. `RateMeStar` raises the static `tapOn`, which all enabled animator controllers share,
 * so one star quiets them all.
 */
#include "game/flow/offers/rate_me_star.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

using namespace engine;

ENGINE_COMPONENT(RateMeStar);
ENGINE_COMPONENT(RateMeStarAnimatorController);

void RateMeStar::Describe(Fields& fields) {
    StarScript::Describe(fields);
    fields.Required("pressedStarImage", pressedStarImage);
    fields.Required("unPressedStarImage", unPressedStarImage);
}

void RateMeStar::SetActive(bool active) {
    if (active) starImage->SetColor(Color::White());
    starImage->SetSprite(active ? pressedStarImage : unPressedStarImage);
    // The first call is silent; from the second on, the event is raised whether the star is lit or
    // dimmed.
    if (!firstStart) tapOn();
    firstStart = false;
}

void RateMeStarAnimatorController::Describe(Fields& fields) {
    fields.Required("anim", anim);
    fields.Method("StartPlay", this, &RateMeStarAnimatorController::StartPlay);
    fields.Method("StopPlay", this, &RateMeStarAnimatorController::StopPlay);
}

void RateMeStarAnimatorController::StartPlay() {
    // A trigger still waiting from the opposite call could otherwise fire afterwards and undo this
    // one.
    anim->ResetTrigger("Stop");
    anim->SetTrigger("Play");
}

void RateMeStarAnimatorController::StopPlay() {
    anim->ResetTrigger("Play");
    anim->SetTrigger("Stop");
}
