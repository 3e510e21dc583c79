#pragma once

#include "core/runtime/safe_event.h"
#include "engine/scene/routine.h"

/// The single switch that stops game time and sound. Going to the background pauses too, unless a manual pause holds
/// or an advert is up.
class PauseManager {
public:
    /// Raised on real changes only.
    static inline SafeEvent<bool> OnPause;

    static void SetPause(bool pause);
    static void TogglePause() { SetPause(!pauseState); }
    static bool IsPaused() { return pauseState; }
    static void StaticAwake();

private:
    static void OnApplicationPause(bool appPause);
    static void ApplyPauseState(bool newState);
    static engine::Routine UpdateTimeScale();

    static inline bool pauseState = false;
    static inline bool allowAppPause = true;
};
