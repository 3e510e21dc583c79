/*
 * Runs a game from its first scene through its frames to its shutdown, calling hooks that other
 * modules have added by phase. Hooks wait in sorted lists, one for each phase, which Start and
 * RunFrame walk at fixed points between the steps of components and routines. Pause, focus and
 * quit go to the components first and then to the events. Two flags hold the state of the run, and
 * BeginRun clears both.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/base/time.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct Hook {
    const char* name;
    void (*run)();
};

template <class When>
std::vector<Hook>& HooksFor(When when) {
    // Each enum type gets a map of its own, made at the first call, so hooks can be added before
    // this file's globals are set up.
    static std::map<When, std::vector<Hook>> hooks;
    return hooks[when];
}

// Equal names keep the order they were added in: with A and C listed, B goes before C, and a
// second B after the first.
template <class When>
void AddHook(When when, Hook hook) {
    auto& hooks = HooksFor(when);
    const auto later = [&](const Hook& other) { return std::strcmp(hook.name, other.name) < 0; };
    hooks.insert(std::find_if(hooks.begin(), hooks.end(), later), hook);
}

template <class When>
void RunHooks(When when) {
    for (const Hook& hook : HooksFor(when)) Guarded(nullptr, hook.name, hook.run);
}

template <class Tell>
void TellComponents(const char* activity, Tell tell) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // Checked just before its turn, as a component told earlier may have destroyed this one.
        if (component) Guarded(component.Get(), activity, [&] { tell(*component); });
    }
}

bool quitRequested = false;
bool hasShutDown = false;

}  // namespace

void Application::BeginRun() {
    quitRequested = hasShutDown = false;
}

void Application::Start(const std::string& firstScene) {
    BeginRun();
    SceneManager::LoadFirst(firstScene, [] { RunHooks(LoadPhase::BeforeFirstScene); });
    RunHooks(LoadPhase::AfterFirstScene);
}

void Application::RunFrame(float seconds) {
    Time::BeginFrame(seconds);
    SceneManager::RunOperations();
    RunHooks(Phase::Input);
    RunHooks(Phase::PointerEvents);
    while (Time::BeginFixedStep()) {
        Lifecycle::RunFixedUpdates();
        RunHooks(Phase::Physics);
        Routines::ResumeWaitingFor(Wait::Kind::FixedStep);
    }
    Lifecycle::RunUpdates();
    Lifecycle::RunStarts();
    RunHooks(Phase::Tweens);
    Routines::ResumeAfterUpdate();
    // Run again for what the tweens and routines created, so that it starts before the late
    // updates.
    Lifecycle::RunStarts();
    RunHooks(Phase::Animation);
    Lifecycle::RunLateUpdates();
    for (const Phase phase : {Phase::Layout, Phase::Audio, Phase::Draw}) RunHooks(phase);
    Routines::ResumeWaitingFor(Wait::Kind::EndOfFrame);
    Lifecycle::FlushDestroyed();
    RunHooks(Phase::EndOfFrame);
}

void Application::SetPaused(bool isPaused) {
    TellComponents("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(isPaused); });
    paused(isPaused);
}

void Application::SetFocused(bool isFocused) {
    TellComponents("OnApplicationFocus", [&](Component& component) { component.OnApplicationFocus(isFocused); });
    focusChanged(isFocused);
}

void Application::Shutdown() {
    // The flag is set before anyone is told, so a handler that calls Shutdown again returns here.
    if (std::exchange(hasShutDown, true)) return;
    quitRequested = true;
    TellComponents("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
    quitting();
    SceneManager::UnloadEverything();
    stopped();
}

void Application::Quit() {
    quitRequested = true;
}

bool Application::IsQuitRequested() {
    return quitRequested;
}

void Application::AddFrameStep(Phase phase, const char* name, void (*step)()) {
    AddHook(phase, {name, step});
}

void Application::AddOnLoad(LoadPhase phase, const char* name, void (*hook)()) {
    AddHook(phase, {name, hook});
}

}  // namespace engine
