#pragma once

#include "game/flow/scenes/scenes.h"

/// The stored settings that say how far the first-run tutorial has come.
namespace TutorialKeys {

inline constexpr const char* kStep = "Tutorial";
inline constexpr const char* kComplete = "TutorialComplete";
inline constexpr int kFinishedStep = 15;

bool IsComplete();
/// Begun, and not yet complete.
bool IsUnderWay();
void MarkComplete();
/// Where play begins: the salon hub for a child who left the tutorial there, otherwise the map.
Scenes SceneToResumeIn();

}  // namespace TutorialKeys
