/*
 * Builds a small window from code and compares what is typed there with the code it was given.
 * Open fills in the component along with its two buttons: Enter leads to CheckValidPassword,
 * Cancel to CancelGate. The name of the scene to go back to is kept meanwhile and handed on by
 * whichever of the two ends the visit.
 */
#include "services/developer/access_gate_window.h"

#include "core/ui/canvas_constructor.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "services/developer/hidden_information.h"

using namespace engine;
using Ui = CanvasConstructor;

Ref<AccessGateWindow> AccessGateWindow::Open(std::string code, Action<const std::string&> onSuccess,
                                             std::string sceneOnCancel, bool destroyOnSuccess) {
    const Ui window("AccessGate", Ui::CreateSimpleCanvas());
    Ui::Place::Between({0.2f, 0.25f}, {0.8f, 0.65f}).ApplyTo(window.baseObject);
    const auto gate = window.baseObject->AddComponent<AccessGateWindow>();
    gate->targetValue = std::move(code);
    gate->OnSuccess = std::move(onSuccess);
    gate->returnToSceneOnCancel = std::move(sceneOnCancel);
    gate->destroyWindowOnSuccses = destroyOnSuccess;

    const auto column = Ui::AddVertical(window.baseObject);
    column->GetComponent<VerticalLayout>()->spacing = 10.f;
    gate->passwordInput = Ui::AddInputField(column);
    gate->passwordInput->digitsOnly = true;
    gate->passwordInput->masked = true;
    Ui::AddButton(column, "Enter", {gate, &AccessGateWindow::CheckValidPassword});
    Ui::AddButton(column, "Cancel", {gate, &AccessGateWindow::CancelGate});
    return gate;
}

void AccessGateWindow::CheckValidPassword() {
    // An empty target never matches, or else an untouched field would pass.
    if (!OnSuccess || targetValue.empty() || passwordInput->GetText() != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    // ReturnTo does nothing while a level is loading, so the window then stays open.
    returnToSceneOnCancel.empty() ? DestroyWindow() : HiddenInformation::ReturnTo(returnToSceneOnCancel);
}

void AccessGateWindow::DestroyWindow() {
    Destroy(Owner()->Root());
}
