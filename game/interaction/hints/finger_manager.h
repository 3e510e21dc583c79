#pragma once

#include <memory>
#include <vector>

#include "game/interaction/hints/finger.h"

namespace WEQ_Tutorials {
class FingerTutorial;
}

/// Makes and lends the pooled hands. They are ordinary scene objects, and die with their scene.
class FingerManager {
public:
    static constexpr const char* TEMPLATE_PATH = "FingerTutorial/Prefabs/FingerPrefab";

    /// Runs by itself before the first scene.
    static void Init();
    /// Occupied, and still hidden.
    static engine::Ref<WEQ_Tutorials::Finger> GetAvaliableFinger();
    static engine::Ref<WEQ_Tutorials::Finger> CreateNewFinger();
    /// Forgets the hands without destroying them.
    static void ClearFingersList() { fingerList.clear(); }

    /// Keeps a hint alive until `KillAll` stops it.
    static void Add(std::shared_ptr<WEQ_Tutorials::FingerTutorial> tutorial);
    static void KillAll();

private:
    static inline engine::Ref<WEQ_Tutorials::Finger> fingerTemplate;
    static inline bool _isInited = false;
    static inline std::vector<engine::Ref<WEQ_Tutorials::Finger>> fingerList;
    static inline std::vector<std::shared_ptr<WEQ_Tutorials::FingerTutorial>> allTutorials;
};
