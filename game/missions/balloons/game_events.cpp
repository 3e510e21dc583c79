/*
 * Passes the balloon game's news on to whatever the scene has connected. A released clock raises
 * two events, first its place, then the particle call without a count.
 */
#include "game/missions/balloons/game_events.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(Events);

void Events::Describe(Fields& fields) {
    fields.Optional("OnButtonPressed", OnButtonPressed);
    fields.Optional("OnScoreUpdate", OnScoreUpdate);
    fields.Optional("OnTimerRelease", OnTimerRelease);
    fields.Optional("OnTimerCallParticle", OnTimerCallParticle);
}

void Events::ReleaseClock(Vec2 position) const {
    constexpr int kNoCount = -1;
    OnTimerRelease(position);
    OnTimerCallParticle(kNoCount, true);
}
