#pragma once

// The run as a whole: start, frames, pause and quit. The window and the play driver both drive it from outside.

#include <string>

#include "engine/base/event.h"
#include "engine/base/registration.h"

namespace engine {

/// Where engine modules join the frame, in the frame's order. Components and routines run in between.
enum class Phase {
    Input,
    PointerEvents,
    /// In every fixed step, after FixedUpdate.
    Physics,
    /// After Update.
    Tweens,
    /// After the routines.
    Animation,
    /// After LateUpdate.
    Layout,
    Audio,
    Draw,
    /// After the end-of-frame routines and destroying.
    EndOfFrame,
};

enum class LoadPhase {
    /// The first scene's objects exist, but none has woken.
    BeforeFirstScene,
    AfterFirstScene,
};

class Application {
public:
    /// Each is raised after the components have heard, which makes it the place to flush what they stored.
    static inline Event<bool> paused;
    static inline Event<bool> focusChanged;
    static inline Event<> quitting;
    /// The very last thing, when all scenes are gone.
    static inline Event<> stopped;

    /// Loads the first scene and runs the on-load hooks. A test of a few objects can skip this and just run frames.
    /// It begins a new run, as a window's opening does.
    static void Start(const std::string& firstScene);
    /// Forgets the quit asked of an earlier run, and that it was shut down, so that a second run in one process
    /// starts as the first did and is shut down in its turn.
    static void BeginRun();
    static void RunFrame(float seconds);
    /// Run no frames between pausing and resuming.
    static void SetPaused(bool isPaused);
    static void SetFocused(bool isFocused);
    /// Tells everyone that the game quits, then destroys all scenes.
    static void Shutdown();

    /// Asks whoever runs the loop to end it.
    static void Quit();
    static bool IsQuitRequested();

    /// Frames a second when the display does not pace them. The first picture and the start-up's fades run at it too.
    static inline int targetFrameRate = 90;
    static inline std::string version = "1.0.0";
    static inline std::string identifier = "org.tiblo.town";
    static inline std::string productName = "Tiblo's Town";

    /// Within a phase, both kinds of hook run in the order of their names.
    static void AddFrameStep(Phase phase, const char* name, void (*step)());
    static void AddOnLoad(LoadPhase phase, const char* name, void (*hook)());
};

}  // namespace engine

/// ENGINE_FRAME_STEP(Tweens, UpdateTweens);
#define ENGINE_FRAME_STEP(phase, function) \
    ENGINE_REGISTER(::engine::Application::AddFrameStep(::engine::Phase::phase, #function, function))
/// ENGINE_ON_LOAD(AfterFirstScene, PauseManager::Initialize);
#define ENGINE_ON_LOAD(phase, function) \
    ENGINE_REGISTER(::engine::Application::AddOnLoad(::engine::LoadPhase::phase, #function, function))
