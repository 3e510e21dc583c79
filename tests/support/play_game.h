#pragma once

// All that the play driver knows of this game, beyond what a finger can find out.

#include <string>

namespace test::game {

inline constexpr const char* kFirstScene = "InitScene";

/// The progress is loaded, and the first real scene has been set up.
bool HasBooted();
/// A change of scene is under way.
bool IsCovered();
/// A voice line is playing.
bool IsSpeaking();
/// Asks the level-loading state for a scene. False for a name that it does not know.
bool EnterScene(const std::string& name);

}  // namespace test::game
