/*
 * Runs a window's life from wiring its close button, through Initialize and then SubscribeUpdates
 * at start, and opens windows for callers through the UI factory.
 */
#include "game/flow/ui/windows.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/ui/ui_factory.h"

using namespace engine;

ENGINE_COMPONENT(WindowBase);

void WindowBase::Describe(Fields& fields) {
    fields.Required("CloseButton", CloseButton);
    fields.Inject(this, &WindowBase::Construct);
}

void WindowBase::Start() {
    Initialize();
    SubscribeUpdates();
}

void WindowBase::OnAwake() {
    CloseButton->onClick += {this, [this] { Destroy(Owner()); }};
}

namespace CodeBase::UI::Services::Windows {

Ref<WindowBase> WindowService::Open(WindowId windowId) {
    // Any other id makes no window and also clears `_activeWindow`; the overload with a payload
    // leaves that field alone.
    _activeWindow = windowId == WindowId::WinPanel ? _uiFactory->CreateWinPanel() : nullptr;
    return _activeWindow;
}

Ref<WindowBase> WindowService::Open(WindowId windowId, std::any payload) {
    const Ref<WindowBase> window = _uiFactory->CreateWindow(windowId);
    if (window) window->SetPayload(std::move(payload));
    return window;
}

}  // namespace CodeBase::UI::Services::Windows
