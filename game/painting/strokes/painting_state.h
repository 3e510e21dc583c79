#pragma once

#include "engine/base/enum.h"

/// A way of painting or decorating. Tools, palette items, their panels and the buttons that open them each carry one.
ENGINE_ENUM(PaintingState, NONE, NAIL_POLISH, TRAFARETS, STICKERS, SMUDGE, NAIL_POLISH_STICKERS, SPRAY, CLEANER,
            NAIL_POLISH_STARS, SPRAY_STARS, STONES, EYESHADOWS, MASCARA, EYELINER, LIPSTICK, EYEBROWS, MASK, CREMA,
            HAIR, DRESS, CUTTING_PART, BOWS, TOP, STRIPS, MASKS, GRADIENT);

/// Which of the brush's settings a change of tool puts back to its start.
ENGINE_ENUM(MemorizeSettings, None, Color, Material);

/// Stencils, stickers and stones are laid on in frames, not painted.
constexpr bool IsFrameMechanic(PaintingState state) {
    return state == PaintingState::TRAFARETS || state == PaintingState::STICKERS || state == PaintingState::STONES;
}
