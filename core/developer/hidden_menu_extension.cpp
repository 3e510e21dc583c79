/*
 * Puts two developer switches into the hidden menu: one forces debug output on in all channels,
 * the other unlocks progress. It also owns the list that the HIDDEN_MENU_EXTENSION lines add
 * themselves to.
 */
#include "core/developer/hidden_menu_extension.h"

#include "core/runtime/debug.h"
#include "core/startup/settings.h"
#include "core/ui/canvas_constructor.h"

HIDDEN_MENU_EXTENSION(Utility, 100, WEQDebugExtensions::AddDebugToggleToHiddenMenu);
HIDDEN_MENU_EXTENSION(Utility, 0, WEQSettings::AddUnlockProgressToHiddenMenu);

std::vector<HiddenMenuExtensionAttribute>& HiddenMenuExtensionAttribute::All() {
    // Built on the first call, so a registration that runs before this file's own statics are set
    // up still finds a list.
    static std::vector<HiddenMenuExtensionAttribute> extensions;
    return extensions;
}

// Off means every channel's default, not silence.
void WEQDebugExtensions::AddDebugToggleToHiddenMenu(engine::Ref<engine::SceneObject> parent) {
    // The Game channel can speak for the rest here, because the switch writes one value to all of
    // them.
    const bool isForcedOn = debugMode[static_cast<std::size_t>(WEQDebug::Game)] == Override::On;
    CanvasConstructor::AddToggle(parent, "Debug WEQ", isForcedOn,
                                 [](bool on) { debugMode.fill(on ? Override::On : Override::None); });
}

void WEQSettings::AddUnlockProgressToHiddenMenu(engine::Ref<engine::SceneObject> parent) {
    CanvasConstructor::AddToggle(parent, "Unlock progress", isUnlockedProgress, &ToggleUnlockProgressInHiddenMenu);
}
