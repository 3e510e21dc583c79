#pragma once

#include <any>

#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "game/flow/container/service.h"

class IPersistentProgressService;
class IUIFactory;
namespace engine {
class Button;
}

ENGINE_ENUM(WindowId, None, WinPanel, RewardPanel);

/// A modal window. Its close button destroys it at the end of the frame, so other handlers of that press still run.
class WindowBase : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() final { OnAwake(); }
    void Start() final;
    void OnDestroy() final { Cleanup(); }

    /// Called right after the window is made, so `Initialize` sees it.
    virtual void SetPayload(std::any payload) { _payload = std::move(payload); }

    engine::Ref<engine::Button> CloseButton;

protected:
    virtual void OnAwake();
    virtual void Initialize() {}
    virtual void SubscribeUpdates() {}
    virtual void Cleanup() {}

    engine::Ref<IPersistentProgressService> ProgressService;
    std::any _payload;

private:
    void Construct(engine::Ref<IPersistentProgressService> progressService) { ProgressService = progressService; }
};

class IWindowService : public IService {
public:
    /// The window last opened without a payload, while it is open.
    virtual engine::Ref<WindowBase> ActiveWindow() const = 0;
    virtual void SetActiveWindow(engine::Ref<WindowBase> window) = 0;
    /// Only the win panel opens without a payload.
    virtual engine::Ref<WindowBase> Open(WindowId windowId) = 0;
    virtual engine::Ref<WindowBase> Open(WindowId windowId, std::any payload) = 0;
};

namespace CodeBase::UI::Services::Windows {

/// Opens the modal windows under the scene's UI root.
class WindowService : public IWindowService {
public:
    explicit WindowService(engine::Ref<IUIFactory> uiFactory) : _uiFactory(uiFactory) {}

    engine::Ref<WindowBase> ActiveWindow() const override { return _activeWindow; }
    void SetActiveWindow(engine::Ref<WindowBase> window) override { _activeWindow = window; }
    engine::Ref<WindowBase> Open(WindowId windowId) override;
    engine::Ref<WindowBase> Open(WindowId windowId, std::any payload) override;

private:
    engine::Ref<IUIFactory> _uiFactory;
    engine::Ref<WindowBase> _activeWindow;
};

}  // namespace CodeBase::UI::Services::Windows
