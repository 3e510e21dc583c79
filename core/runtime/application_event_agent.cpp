/*
 * Passes the engine's application callbacks on to the static events that OnPause, OnFocus and
 * OnQuit refer to.
 */
#include "core/runtime/application_event_agent.h"

#include "engine/storage/prefs.h"

const ApplicationEventAgent::Subscription<bool> ApplicationEventAgent::OnPause{applicationPause};
const ApplicationEventAgent::Subscription<bool> ApplicationEventAgent::OnFocus{applicationFocus};
const ApplicationEventAgent::Subscription<> ApplicationEventAgent::OnQuit{applicationQuit};

void ApplicationEventAgent::OnApplicationPause(bool paused) {
    applicationPause.Invoke(paused);
}

void ApplicationEventAgent::OnApplicationFocus(bool focused) {
    applicationFocus.Invoke(focused);
}

void ApplicationEventAgent::OnApplicationQuit() {
    applicationQuit.Invoke();
    // Saved after the quit handlers have run, so that preferences they change are stored too.
    engine::Prefs::Save();
}
