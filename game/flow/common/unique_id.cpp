/*
 * Exposes `_id` as an optional field and overwrites it with a new GUID on request.
 */
#include "game/flow/common/unique_id.h"

#include "engine/assets/fields.h"
#include "engine/storage/encoding.h"

ENGINE_COMPONENT(UniqueID);

void UniqueID::Describe(engine::Fields& fields) {
    fields.Optional("_id", _id);
}

const std::string& UniqueID::GenerateUniqueID() {
    return _id = engine::Guid::New();
}
