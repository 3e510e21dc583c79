#pragma once

// Services that the boot does not bind. Touches are read through `engine::Input`, and windows are opened through
// `IWindowService`.

class InputService {
public:
    void Clicked() {}
};

namespace Game::Scripts::Infrastructure::Services::UI {
class WindowService {};
}  // namespace Game::Scripts::Infrastructure::Services::UI
