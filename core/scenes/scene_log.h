#pragma once

// The scene loader's log channel, for the files of this folder.

#include "core/runtime/debug.h"

namespace scene_log {

inline void Log(std::string_view message) {
    WEQDebugExtensions::Log(WEQDebug::SceneLoader, message);
}

inline void Error(std::string_view message) {
    WEQDebugExtensions::Error(WEQDebug::SceneLoader, message);
}

/// Runs `body` and logs what it throws. False if it threw.
template <class Body>
bool Guard(std::string_view activity, Body&& body) {
    return CatchedException::Guard(WEQDebugExtensions::GetTag(WEQDebug::SceneLoader).append(activity), body);
}

}  // namespace scene_log
