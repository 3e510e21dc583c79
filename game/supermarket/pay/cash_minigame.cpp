/*
 * Waits for the camera to come back to the till, then runs one routine that may show a coin
 * reward, pauses and loads the next scene. The reward is a nested routine, so the scene cannot
 * change before its panel is closed or skipped. Whether a TutorialOrder exists is asked twice: it
 * rules out the reward and picks the salon over the map. The sliding items work apart from this;
 * the camera controller moves them when the pay game opens.
 */
#include "game/supermarket/pay/cash_minigame.h"

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/coins/reward_panel.h"
#include "game/house/switching/scene_switcher.h"
#include "game/supermarket/list/tutorial_order.h"
#include "game/supermarket/scene/supermarket_camera.h"

using namespace engine;

ENGINE_COMPONENT(UICahMinigameItem);
ENGINE_COMPONENT(CashMinigame);

namespace {

constexpr float kSlideSeconds = 1.f;
/// The step of the first-run tutorial at which the salon takes over again.
constexpr int kShoppingDoneStep = 9;

}  // namespace

void UICahMinigameItem::Describe(Fields& fields) {
    fields.Required("m_RectTransform", m_RectTransform);
    fields.Required("_target", _target);
}

void UICahMinigameItem::MoveToTerget() {
    tween::LocalMove(m_RectTransform->Owner(), _target->LocalPosition(), kSlideSeconds);
}

void CashMinigame::Describe(Fields& fields) {
    fields.Optional("_showRewardPanelForThisGroup", _showRewardPanelForThisGroup);
    fields.Optional("_coinsReward", _coinsReward);
    fields.Optional("_delayBeforeShowRewardPanel", _delayBeforeShowRewardPanel);
    fields.Optional("_delayBeforeSceneLoad", _delayBeforeSceneLoad);
}

void CashMinigame::OnEnable() {
    CameraControllerSupermarket::OnSwitchToMainMinigame += {this, &CashMinigame::OnBackAtTill};
}

void CashMinigame::OnDisable() {
    CameraControllerSupermarket::OnSwitchToMainMinigame.RemoveAllOf(this);
}

Routine CashMinigame::EndVisit() {
    if (_showRewardPanelForThisGroup && !TutorialOrder::Exists()) co_await ShowReward();
    // With the default delays, a visit without a reward ends 2 seconds after the return. With one
    // it waits 1 second, then as long as the panel is open, then 2 more.
    co_await Seconds(_delayBeforeSceneLoad);
    LoadNextScene();
}

Routine CashMinigame::ShowReward() {
    if (!DiContainer::Container().IsBound<IWindowService>()) {
        Log::Error("WindowService not found! Skipping reward panel.");
        co_return;
    }
    co_await Seconds(_delayBeforeShowRewardPanel);
    const auto panel = GetService<IWindowService>()
                           ->Open(WindowId::RewardPanel, RewardPanelPayload{_coinsReward, nullptr})
                           .As<RewardPanel>();
    // Without a panel nothing would clear the flag below, and the wait would never end.
    if (!panel) co_return;
    _isRewardOpen = true;
    panel->Closed += {this, [this] { _isRewardOpen = false; }};
    co_await While([this] { return _isRewardOpen; });
}

void CashMinigame::LoadNextScene() {
    if (!TutorialOrder::Exists()) return SceneSwitcher::LoadScene(Scenes::Map);
    // Deleted only here, because EndVisit still has to find the order when it decides about the
    // reward.
    TutorialOrder::Delete();
    Prefs::SetInt(TutorialKeys::kStep, kShoppingDoneStep);
    SceneSwitcher::LoadScene(Scenes::BeautySalonRework);
}
