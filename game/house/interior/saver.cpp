/*
 * Registers HouseSceneConfig with the engine as a data asset type.
 */
#include "game/house/interior/saver.h"

#include "engine/assets/resources.h"

ENGINE_DATA(HouseSceneConfig);
