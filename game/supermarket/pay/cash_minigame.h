#pragma once

#include "engine/scene/scene_object.h"

namespace engine {
class RectTransform;
}

/// A piece of the pay game's panel, which slides in when the game opens.
class UICahMinigameItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void MoveToTerget();

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::SceneObject> _target;
};

/// Ends the visit once the shopping is paid for: perhaps a reward, then the map, or the salon after the first visit.
class CashMinigame : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void EnableShowRewardWindow(bool enable) { _showRewardPanelForThisGroup = enable; }
    void LoadNextScene();

private:
    void OnBackAtTill() { StartRoutine(EndVisit()); }
    engine::Routine EndVisit();
    engine::Routine ShowReward();

    bool _showRewardPanelForThisGroup = false;
    int _coinsReward = 5;
    float _delayBeforeShowRewardPanel = 1.f;
    float _delayBeforeSceneLoad = 2.f;
    bool _isRewardOpen = false;
};
