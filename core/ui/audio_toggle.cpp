/*
 * Ties a settings switch to the overall volume, to vibration or to one audio group. Awake turns
 * the object off where the switch has no use, and otherwise binds the toggle through the base
 * class. OnEnable then loads the current state into it, and later changes go out through
 * OnValueChanged.
 */
#include "core/ui/audio_toggle.h"

#include "core/audio/audio_controller_base.h"
#include "core/audio/audio_stream_container.h"
#include "core/audio/vibration.h"
#include "core/startup/settings_types.h"
#include "engine/assets/fields.h"
#include "platform/device.h"

ENGINE_COMPONENT(AudioToggle);

namespace {

engine::Ref<AudioStreamContainer> GroupOf(AudioToggle::Toggles type) {
    using Group = AudioGroupSettings;
    using enum AudioToggle::Toggles;
    // Everything except FX and Voice falls through to the music group, so Sounds and Vibro have to
    // be handled before this is called.
    return AudioControllerBase::GetGroup(type == FX ? Group::FX : type == Voice ? Group::VOICE : Group::MUSIC);
}

}  // namespace

void AudioToggle::Describe(engine::Fields& fields) {
    ToggleButton::Describe(fields);
    fields.Optional("ToggleType", ToggleType);
}

void AudioToggle::Awake() {
    if (ToggleType == Toggles::MusicDeprecated ||
        (ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(platform::Device::host)))
        Owner()->SetActive(false);
    else
        ToggleButton::Awake();
}

void AudioToggle::OnEnable() {
    // There is no toggle if Awake turned the object off.
    if (!toggle) return;
    // SetToggle can raise OnValueChanged, which would write the state just read straight back.
    active = false;
    SetToggle(IsSilenced());
    active = true;
}

bool AudioToggle::IsSilenced() const {
    if (ToggleType == Toggles::Sounds) return AudioControllerBase::GetVolume() == 0.f;
    if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
    return GroupOf(ToggleType)->IsMuted();
}

void AudioToggle::OnValueChanged(bool val) {
    if (!active) return;
    if (ToggleType == Toggles::Sounds)
        AudioControllerBase::Mute(val, true);
    else if (ToggleType == Toggles::Vibro)
        Vibration::SetEnabled(!val, true);
    else
        GroupOf(ToggleType)->Mute(val, false);
}
