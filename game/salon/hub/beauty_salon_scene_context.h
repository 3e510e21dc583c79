#pragma once

#include "game/flow/contexts/scene_context.h"
#include "game/house/locks/button_purchase_handlers.h"

class UISceneSwitcherOnClick;
namespace Zelvaro::BeautySalonRework {
class SceneTransition;
}

/// Keeps a door of the salon shut until its game is bought.
class SceneTransitionPurchaseHandler : public TappedPurchaseHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Lock() override;
    void UnLock() override;

    engine::Ref<UISceneSwitcherOnClick> SceneSwitcher() const { return _sceneSwitcher; }

private:
    void SetOpen(bool isOpen);

    engine::Ref<Zelvaro::BeautySalonRework::SceneTransition> _sceneTransition;
    engine::Ref<UISceneSwitcherOnClick> _sceneSwitcher;
};

/// Brings the dolls into the salon and puts the locks on its doors.
class BeautySalonSceneContext : public SceneContextBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(DiContainer& container, engine::Ref<IGameStateMachine> gameStateMachine) override;

private:
    std::vector<engine::Ref<SceneTransitionPurchaseHandler>> _sceneTransitions;
};
