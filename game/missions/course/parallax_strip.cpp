/*
 * Shifts a strip against its parent's movement, wrapped by whole tiles.
 */
#include "game/missions/course/parallax_strip.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(ParallaxStrip);

void ParallaxStrip::Describe(Fields& fields) {
    fields.Optional("_pace", _pace);
    fields.Required("_tileWidth", _tileWidth);
}

void ParallaxStrip::LateUpdate() {
    const float passed = Owner()->Parent()->Position().x * _pace;
    // With tiles 10 wide, 13.5 passed gives a local x of -3.5; the whole tile left out doesn't
    // show. The width must not be 0.
    Owner()->SetLocalPositionXY({-std::remainder(passed, _tileWidth), Owner()->LocalPosition().y});
}
