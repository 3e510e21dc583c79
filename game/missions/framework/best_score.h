#pragma once

/// Each scored game keeps its best score under the name of its scene.
namespace BestScore {

/// Ends a game: shows the result panel with the best score so far, and stores a better one.
void ShowAndKeep(int score);

}  // namespace BestScore
