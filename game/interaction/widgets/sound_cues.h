#pragma once

#include <string>

#include "engine/scene/component.h"

/// Lets content wire any event to a sound or a spoken line.
class SoundCues : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void PlaySound(const std::string& name);
    void PlayVoice(const std::string& name);
};
