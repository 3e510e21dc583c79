/*
 * Names the audio groups by index, with "Id 7" for an unknown 7, and lists a group's stored
 * fields, of which only the volume is required.
 */
#include "core/startup/settings_types.h"

#include "engine/assets/fields.h"

std::string AudioGroupSettings::GetDefaultNameGroup(int index) {
    switch (index) {
        case FX:
            return "FX";
        case VOICE:
            return "VOICE";
        case MUSIC:
            return "MUSIC";
        default:
            return "Id " + std::to_string(index);
    }
}

void AudioGroupSettings::Describe(engine::Fields& fields) {
    fields.Optional("isMusicLike", isMusicLike);
    fields.Optional("isSoloGroup", isSoloGroup);
    fields.Required("volume_multiplier", volume_multiplier);
}
