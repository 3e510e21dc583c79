/*
 * Opens and closes a dialogue panel in step with PauseManager, which holds the paused state. The
 * buttons, the back key and a click on the blocker only ask the manager for a change; the panel
 * itself follows through the OnPause event, to which it is subscribed while enabled.
 */
#include "core/ui/pause_panel.h"

#include "core/ads/ads_interop.h"
#include "core/runtime/pause_manager.h"
#include "core/ui/key_listener.h"
#include "engine/assets/fields.h"
#include "platform/device.h"

using namespace engine;
using platform::Device;

ENGINE_COMPONENT(WEQ::PausePanel);
ENGINE_COMPONENT(PauseButton);
ENGINE_COMPONENT(PauseToggleButton);

namespace WEQ {

void PausePanel::Describe(Fields& fields) {
    DialoguePanel::Describe(fields);
    fields.Optional("show_on_esc", show_on_esc);
    fields.Optional("ignore_application_pause", ignore_application_pause);
    fields.Method("IgnoreApplicationPause", this, &PausePanel::IgnoreApplicationPause);
}

void PausePanel::OnEnable() {
    DialoguePanel::OnEnable();
    // Takes up the current state by hand, since a change made before the subscription raises no
    // event here.
    OnPause(PauseManager::IsPaused());
    PauseManager::OnPause += {this, &PausePanel::OnPause};
    if (show_on_esc) KeyListener::AddKey(Key::Escape, {this, &PausePanel::OnKey});
}

void PausePanel::OnDisable() {
    DialoguePanel::OnDisable();
    // Dropped before the game is resumed below, so that the closing panel does not get its own
    // event.
    PauseManager::OnPause -= {this, &PausePanel::OnPause};
    // Nothing else could resume the game.
    if (PauseManager::IsPaused()) PauseManager::SetPause(false);
    if (show_on_esc) KeyListener::OnKeyPressed -= {this, &PausePanel::OnKey};
}

void PausePanel::OnApplicationPause(bool paused) {
    // Coming back to the application does not resume the game; the player does that.
    if (paused && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
    DialoguePanel::ShowPannel(param, use_tween);
    // Read once, before the first override, so that the value restored on closing is the device's
    // own and not the panel's.
    if (defaultSleepTimeout == kNotRead) defaultSleepTimeout = Device::SleepTimeout();
    if (defaultSleepTimeout != Device::kNeverSleep)
        Device::SetSleepTimeout(param ? Device::kNeverSleep : defaultSleepTimeout);
}

void PausePanel::OnBlockerClick() {
    PauseManager::SetPause(false);
}

void PausePanel::OnPause(bool pause) {
    // While a full-screen advert shows, a change of pause leaves the panel as it is.
    if (!AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::OnKey(Key key) {
    if (key == Key::Escape) PauseManager::TogglePause();
}

}  // namespace WEQ

void PauseButton::Describe(Fields& fields) {
    ButtonClickHandler::Describe(fields);
    fields.Optional("pause", pause);
}

void PauseButton::OnButtonClick() {
    PauseManager::SetPause(pause);
}
void PauseToggleButton::OnButtonClick() {
    PauseManager::TogglePause();
}
