#pragma once

#include "core/ui/click_handlers.h"
#include "engine/base/enum.h"

/// A switch of the settings panel. On means silenced. Sounds and Vibro are stored; the three groups last for the run.
class AudioToggle : public ToggleButton {
public:
    ENGINE_NESTED_ENUM(Toggles, MusicDeprecated, Sounds, Vibro, FX, Music, Voice);

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnValueChanged(bool val) override;

private:
    bool IsSilenced() const;

    Toggles ToggleType = Toggles::MusicDeprecated;
    /// False while it sets its own state.
    bool active = false;
};
