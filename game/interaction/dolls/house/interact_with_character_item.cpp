/*
 * Registers a data asset that names a doll's pose and a component that refers to such an asset,
 * both as required fields.
 */
#include "game/interaction/dolls/house/interact_with_character_item.h"

#include "engine/assets/fields.h"

ENGINE_DATA(InteractWithCharacterItemDataSo);
ENGINE_COMPONENT(InteractWithCharacterItem);

void InteractWithCharacterItemDataSo::Describe(engine::Fields& fields) {
    fields.Required("_targetAnimationParameter", _targetAnimationParameter);
}

void InteractWithCharacterItem::Describe(engine::Fields& fields) {
    fields.Required("_dataSo", _dataSo);
}
