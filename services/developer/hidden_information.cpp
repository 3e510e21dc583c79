/*
 * Counts taps on one spot and swaps the running scene for a bare one, which holds first the code
 * window and then the menu. The name of the scene left behind travels as a string through both
 * windows to ReturnTo, which brings that scene back.
 */
#include "services/developer/hidden_information.h"

#include "core/scenes/scene_loader_base.h"
#include "core/ui/canvas_constructor.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "platform/local_services.h"
#include "services/developer/access_gate_window.h"
#include "services/developer/hidden_window.h"

ENGINE_COMPONENT(HiddenInformation);

using namespace engine;

namespace {

constexpr int kTapsToOpen = 6;
constexpr float kSecondsForTaps = 8.f;
constexpr Color kBackdrop = Color::Hex(0x8C3939);

}  // namespace

void HiddenInformation::Describe(Fields& fields) {
    fields.Optional("active", active);
}

void HiddenInformation::OnPointerClick(PointerEvent&) {
    if (!active) return;
    // The time runs from the first tap and is not renewed: taps at 0 and 7 seconds are both
    // forgotten at 8.
    if (clicksInRow == 0) _clearing = CallAfter(kSecondsForTaps, {this, &HiddenInformation::ClearCountClicks});
    if (++clicksInRow < kTapsToOpen) return;
    // Left running, the timer would cut short the next row of taps.
    _clearing.Stop();
    ClearCountClicks();
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    // With no code there is no way in, so a drumming child need not meet the gate either.
    const std::string& code = platform::LocalServices::Get().accessCode;
    if (code.empty() || SceneLoaderBase::IsLoadingLevel()) return;

    const Ref<Scene> left = SceneManager::ActiveScene();
    // Has to run while the old scene is still the active one.
    leaveScene();
    SceneManager::SetActiveScene(SceneManager::CreateScene("HiddenMenu"));
    SceneManager::UnloadScene(left);
    SceneObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = kBackdrop;
    AccessGateWindow::Open(code, &ShowWindow, left->Name(), true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    HiddenWindow::Open(backToSceneName, CanvasConstructor::CreateSimpleCanvas());
}

void HiddenInformation::ReturnTo(const std::string& scene) {
    if (SceneLoaderBase::IsLoadingLevel()) return;
    enterScene(scene);
    // enterScene may have begun a load itself, and then a second must not follow.
    if (!SceneLoaderBase::IsLoadingLevel()) SceneLoaderBase::SwitchToScene(scene);
}
