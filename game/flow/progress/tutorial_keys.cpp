/*
 * Works out how far the tutorial has come from two stored settings; completion depends on its key
 * being there, not on the value.
 */
#include "game/flow/progress/tutorial_keys.h"

#include "engine/storage/prefs.h"

using engine::Prefs;

namespace TutorialKeys {

constexpr int kFirstStepResumedOnMap = 10;

bool IsComplete() {
    return Prefs::HasKey(kComplete);
}

bool IsUnderWay() {
    return Prefs::HasKey(kStep) && !IsComplete();
}

void MarkComplete() {
    Prefs::SetInt(kStep, kFinishedStep);
    Prefs::SetInt(kComplete, 1);
}

// Step 9 resumes in the salon, step 10 on the map. With no step stored, or once complete, the
// answer is the map.
Scenes SceneToResumeIn() {
    return IsUnderWay() && Prefs::GetInt(kStep) < kFirstStepResumedOnMap ? Scenes::BeautySalonRework : Scenes::Map;
}

}  // namespace TutorialKeys
