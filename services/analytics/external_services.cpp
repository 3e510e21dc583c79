/*
 * Starts the analytics and then the remote values from one object that outlives its scene, and
 * offers a component that listens to a button while enabled.
 */
#include "services/analytics/external_services.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "platform/analytics.h"
#include "platform/local_services.h"
#include "services/remote/fbr_controller.h"

ENGINE_COMPONENT(AppMetricaInit);
ENGINE_COMPONENT(InitExternalServices);
ENGINE_COMPONENT(AppMetricaClickButtonEvent);

void AppMetricaInit::Init() const {
    engine::Log::Info("Initializing analytics");
    platform::Analytics::Activate(platform::LocalServices::Get().analyticsKey);
}

void InitExternalServices::Describe(engine::Fields& fields) {
    fields.Required("appMetricaInit", appMetricaInit);
    fields.Required("fBRController", fBRController);
}

void InitExternalServices::Start() {
    // Another copy of this object may start later in the run. It stops here, before
    // DontDestroyOnLoad, so it still goes away with its scene. The check relies on appMetricaInit
    // having activated the analytics.
    if (platform::Analytics::IsActivated()) return engine::Log::Info("Activated");
    engine::SceneManager::DontDestroyOnLoad(Owner());
    appMetricaInit->Init();
    fBRController->Init();
}

void AppMetricaClickButtonEvent::Describe(engine::Fields& fields) {
    fields.Optional("button", button);
}

void AppMetricaClickButtonEvent::OnEnable() {
    // An unset field falls back to the button on the same object; with neither, the component does
    // nothing.
    if (!button) button = GetComponent<engine::Button>();
    if (button) button->onClick += {this, &AppMetricaClickButtonEvent::OnClick};
}

void AppMetricaClickButtonEvent::OnDisable() {
    if (button) button->onClick -= {this, &AppMetricaClickButtonEvent::OnClick};
}
