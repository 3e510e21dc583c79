/*
 * Places a chunk by its start marker.
 */
#include "game/missions/course/pattern_level.h"

#include "engine/assets/fields.h"

using namespace engine;

void PatternLevel::Describe(Fields& fields) {
    fields.Required("m_StartPattern", m_StartPattern);
    fields.Required("m_EndPattern", m_EndPattern);
    fields.Optional("m_Index", m_Index);
}

void PatternLevel::SetPosition(Vec2 point) {
    // A plain distance will do, as the marker lies straight left: 8 apart and a point at x 100 put
    // the root at 108.
    const float toRoot = glm::distance(StartPatternPosition(), Vec2(Owner()->Position()));
    Owner()->SetPosition({point.x + toRoot, point.y, 0.f});
}
