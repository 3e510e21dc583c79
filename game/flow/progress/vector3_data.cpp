/*
 * Describes the coordinates as optional fields under their saved names.
 */
#include "game/flow/progress/vector3_data.h"

#include "engine/assets/fields.h"

void Vector3Data::Describe(engine::Fields& fields) {
    fields.Optional("X", X);
    fields.Optional("Y", Y);
    fields.Optional("Z", Z);
}
