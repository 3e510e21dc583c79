#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

class ITutorialPrimitive;
namespace WEQ_Tutorials {
class FingerTutorial;
}

namespace NailsPaint {

class PaintSceneController;

/// The hint hand of the nail scene. Each step shows at most once in a visit, and none after the child has left off at
/// the last.
class FingerController : public engine::Component {
public:
    /// The steps, as they are stored.
    static constexpr int kPaint = 0, kTapCategory = 1, kTapItem = 2, kDragSticker = 3, kPinch = 4, kTwist = 5,
                         kTapFinish = 6;

    void Describe(engine::Fields& fields) override;
    void Awake() override { LoadSteps(); }
    void OnDestroy() override;

    void StartTutorial(int step, float delay);
    /// Also stores the step asked for last.
    void StopTutorial();
    void StopHelper();
    void LoadSteps();

private:
    static constexpr const char* tutorialNameSaver = "paintTutorialStep";
    static constexpr int totalSteps = kTapFinish;

    void ShowHint();
    void InitializeHelper();
    std::shared_ptr<ITutorialPrimitive> MakeMovement() const;

    engine::Ref<PaintSceneController> _paintSceneController;
    std::vector<engine::Ref<engine::SceneObject>> dragOnNailPoses, dragStickerPoses;
    engine::Ref<engine::SceneObject> tapOnItemPos, tapOnCategoryPos, tapOnFinishButtonPos;

    std::shared_ptr<WEQ_Tutorials::FingerTutorial> fingerTutorial;
    std::vector<std::shared_ptr<WEQ_Tutorials::FingerTutorial>> fingersList;
    engine::RoutineHandle _pendingStart;
    int tutorialStep = 0;
    std::array<bool, totalSteps + 1> stepsDone{};
    bool tutorialIsDone = false;
};

}  // namespace NailsPaint
