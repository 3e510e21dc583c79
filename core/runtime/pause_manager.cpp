/*
 * Keeps one pause state and applies it to the time scale, the sound and the OnPause listeners.
 * Manual pauses and application events meet in ApplyPauseState, which ignores a repeated state.
 */
#include "core/runtime/pause_manager.h"

#include "core/ads/ads_interop.h"
#include "core/runtime/application_event_agent.h"
#include "core/runtime/coroutine_handler.h"
#include "core/startup/awake_static.h"
#include "engine/audio/audio.h"
#include "engine/base/time.h"

CORE_STARTUP(PauseManager::StaticAwake);

void PauseManager::StaticAwake() {
    AwakeStatic::Done(typeid(PauseManager));
    ApplicationEventAgent::OnPause += &OnApplicationPause;
}

void PauseManager::SetPause(bool pause) {
    // `allowAppPause` is the opposite of a manual pause, so equal values mean that the lock must
    // change. A second SetPause(true) finds it false and logs nothing.
    if (pause == allowAppPause) {
        allowAppPause = !pause;
        WEQDebugExtensions::Log(WEQDebug::SceneLoader, pause ? "App pause locked" : "App pause unlocked");
    }
    ApplyPauseState(pause);
}

void PauseManager::OnApplicationPause(bool appPause) {
    // While a manual pause holds, coming back from the background must not resume the game.
    if (!allowAppPause || AdsInterop::isFullscreenAdVisible()) return;
    WEQDebugExtensions::Log(WEQDebug::SceneLoader,
                            fmt::format("App pause changed to {} by Vexo event", appPause ? "True" : "False"));
    ApplyPauseState(appPause);
}

void PauseManager::ApplyPauseState(bool newState) {
    // The state is stored before the routine starts, since UpdateTimeScale ends as soon as it
    // reads false.
    if (std::exchange(pauseState, newState) == newState) return;
    engine::Time::SetScale(newState ? 0.f : 1.f);
    engine::AudioListener::SetPaused(newState);
    if (newState) CoroutineHandler::Start(UpdateTimeScale());
    OnPause.Invoke(newState);
}

// Fixed steps only happen if someone lets time run during the pause, so this sleeps until it is needed.
engine::Routine PauseManager::UpdateTimeScale() {
    // Tested again on waking, so the first fixed step after resuming ends the routine and does not
    // stop time again.
    while (pauseState) {
        engine::Time::SetScale(0.f);
        co_await engine::FixedStep();
    }
}
