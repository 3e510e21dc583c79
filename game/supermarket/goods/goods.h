#pragma once

#include "engine/base/enum.h"

/// Everything the supermarket sells. Saved shopping lists hold both the numbers and the names, so only append.
ENGINE_ENUM(Goods, None, apple_packed_juice, banana_juice, banana, beet, cabbage, cake, canned_canned, canned_peas,
            canned_pineapple, canned_strawberry, canned_tomato, carrots, cucunber, eggplant, grape_juice,
            grape_packed_juice, grape, green_apple, ketchup, kiwi_juice, lemon_packed_juice, lemon, maple_syrup, milk,
            mushroom, olive_oil, onion, orange_juice, orange, peanut, pineapple, potato, pumkin, radish, spadetti,
            strawberry, tomato, turnip, watermelon, Brush_1Sprite, Brush_2Sprite, extension_cord_1Sprite,
            extension_cord_2Sprite, paint_traySprite, paint_bucket_1Sprite, paint_bucket_2Sprite, paint_bucket_3Sprite,
            paint_bucket_4Sprite, paint_bucket_5Sprite, paint_bucket_6Sprite, paint_bucket_7Sprite,
            paint_bucket_8Sprite, paint_bucket_9Sprite, paint_bucket_10Sprite, paint_bucket_11Sprite,
            paint_bucket_12Sprite, paint_bucket_13Sprite, paint_bucket_14Sprite, paint_bucket_15Sprite,
            paint_bucket_16Sprite, paint_tray_1Sprite, paint_tray_2Sprite, paint_tray_4Sprite, roller_1Sprite,
            roller_2Sprite, roller_3Sprite, roller_4Sprite, trowel_1Sprite, trowel_2Sprite, trowel_3Sprite,
            trowel_4Sprite, trowel_5Sprite, cream_1Sprite, cream_2Sprite, cream_3Sprite, cream_4Sprite, cream_5Sprite,
            cream_6Sprite, cream_7Sprite, element_2Sprite, element_3Sprite, element_4Sprite, element_mirrow5Sprite,
            element_6Sprite, element_7Sprite, element_8Sprite, element_43Sprite, element_32Sprite, element_12Sprite,
            element_13Sprite, element_33Sprite, mirror_1Sprite, element_28Sprite, element_27Sprite, element_30Sprite,
            element_5Sprite, element_39Sprite, shampoo_1Sprite, shampoo_2Sprite, shampoo_3Sprite, element_15Sprite,
            element_11Sprite, element_SpraySprite, mirror_21Sprite, mirror_3Sprite, element_17Sprite, element_16Sprite,
            element_26Sprite, towel_3Sprite, hair_paint_1Sprite, hair_paint_2Sprite, hair_paint_3Sprite,
            hair_paint_4Sprite, hair_paint_5Sprite, hair_paint_6Sprite, makeup_brush_3Sprite, makeup_brush_4Sprite,
            makeup_brush_1Sprite, makeup_brush_2Sprite, lipstick_1Sprite, lipstick_2Sprite, lipstick_3Sprite,
            lipstick_4Sprite, lipstick_6Sprite, lipstick_7Sprite, nail_polish_1Sprite, nail_polish_2Sprite,
            nail_polish_3Sprite, nail_polish_6Sprite, nail_polish_7Sprite, nail_polish_8Sprite, nail_polish_9Sprite,
            nail_polish_12Sprite);
