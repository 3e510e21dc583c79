/*
 * Small components that each act from a single engine callback and then stay idle. The two
 * stored-key switches share one Awake and differ only in the flag their constructors pass.
 */
#include "game/interaction/widgets/switches.h"

#include "engine/assets/fields.h"
#include "engine/render/window.h"
#include "engine/storage/prefs.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/dolls/random_character.h"

using namespace engine;

ENGINE_COMPONENT(ClickSound);
ENGINE_COMPONENT(ApplicattionSettings);
ENGINE_COMPONENT(DisableIfHasntStoredKey);
ENGINE_COMPONENT(DisableIfHasStoredKey);
ENGINE_COMPONENT(CharacterLoaderBeautySalon);
ENGINE_COMPONENT(UIGameData);

void ClickSound::Describe(Fields& fields) {
    fields.Optional("_soundName", _soundName);
}

void ClickSound::OnPointerDown(PointerEvent&) {
    AudioController::PlaySound(_soundName);
}

void ApplicattionSettings::Start() {
    Window::KeepScreenAwake();
}

void StoredKeySwitch::Describe(Fields& fields) {
    fields.Optional("StoredKey", StoredKey);
}

void StoredKeySwitch::Awake() {
    // The object goes off when the key's presence equals the flag: with true a stored key hides
    // it, with false a missing one does. The value under the key is not read.
    if (!StoredKey.empty() && Prefs::HasKey(StoredKey) == _isOffWithKey) Owner()->SetActive(false);
}

void CharacterLoaderBeautySalon::Describe(Fields& fields) {
    fields.Required("_randomCharacter", _randomCharacter);
    fields.Optional("_disableOnLoad", _disableOnLoad);
}

void CharacterLoaderBeautySalon::Start() {
    // The stored number only goes to the log; the doll shown is the one wired in the scene.
    Log::Info(std::to_string(Prefs::GetInt("CurrentCharacterBeautySalon")));
    for (const auto& standIn : _disableOnLoad) standIn->SetActive(false);
    _randomCharacter->Owner()->SetActive(true);
}
