/*
 * Reads a good's kind and picture from its asset; both are required.
 */
#include "game/supermarket/goods/good_so.h"

#include "engine/assets/fields.h"

ENGINE_DATA(GoodSO);

void GoodSO::Describe(engine::Fields& fields) {
    fields.Required("Goods", _goods);
    fields.Required("Sprite", _sprite);
}
