#pragma once

// The small values that the settings asset is made of.

#include <string>

#include "engine/base/enum.h"

namespace engine {
class Fields;
}

namespace Languages {
ENGINE_ENUM(Language, None, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
            Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
            Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
            Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Hindi = 50, Filipino, Kazakh,
            Taiwanese);
}

/// `Default` stands for the settings' own method; `None` changes the scene without a fade.
ENGINE_ENUM(TransitionMethod, Default, Tween, None);

/// The syntax of the localized text files. `Obsolete` is the comma-separated table.
ENGINE_ENUM(TextFormat, none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot);

struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    static std::string GetDefaultNameGroup(int index);
    void Describe(engine::Fields& fields);

    /// Music plays on through scene changes, and follows the music volume.
    bool isMusicLike = false;
    /// A new sound first stops the others of the group.
    bool isSoloGroup = false;
    float volume_multiplier = 0.f;
};
