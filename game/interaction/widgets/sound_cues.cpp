/*
 * Publishes two methods by name so that scene events can call them, and hands the given name
 * straight to AudioController, keeping no state of its own.
 */
#include "game/interaction/widgets/sound_cues.h"

#include "engine/assets/fields.h"
#include "game/flow/audio/audio_controller.h"

ENGINE_COMPONENT(SoundCues);

void SoundCues::Describe(engine::Fields& fields) {
    fields.Method("PlaySound", this, &SoundCues::PlaySound);
    fields.Method("PlayVoice", this, &SoundCues::PlayVoice);
}

void SoundCues::PlaySound(const std::string& name) {
    AudioController::PlaySound(name);
}

void SoundCues::PlayVoice(const std::string& name) {
    AudioController::PlayVoice(name);
}
