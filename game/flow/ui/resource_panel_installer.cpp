/*
 * Turns the canvas off in `Awake` and on again in `Start`; `_canvas` is a required field because
 * both calls use it.
 */
#include "game/flow/ui/resource_panel_installer.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"

ENGINE_COMPONENT(ResourcePanelInstaller);

void ResourcePanelInstaller::Describe(engine::Fields& fields) {
    fields.Required("_canvas", _canvas);
}

void ResourcePanelInstaller::Awake() {
    _canvas->SetEnabled(false);
}

void ResourcePanelInstaller::Start() {
    _canvas->SetEnabled(true);
}
