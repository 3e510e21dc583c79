/*
 * Passes remote values on to the scene in two ways. GlobalSceneData is asked through static
 * methods and reads its values at each call, while the other components apply theirs once, in
 * Start. Where an optional reference is not set, the object keeps the setting it came with.
 */
#include "game/supermarket/scene/remote_switches.h"

#include "engine/assets/fields.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/pay/cash_minigame.h"
#include "services/remote/remote_value.h"

using namespace engine;
using Zelvaro::Supermarket::ABTests::DisableSceneTrolley;

ENGINE_COMPONENT(GlobalSceneData);
ENGINE_COMPONENT(Zelvaro::Supermarket::ABTests::DisableSceneTrolley);
ENGINE_COMPONENT(DollySupermarketWalkAnimationEnableABTest);
ENGINE_COMPONENT(CashMinigameEnableRewardWindowABTest);

bool GlobalSceneData::IsTapPickupEnabled() {
    // Until Awake has registered an instance, the answer is no.
    return _instance && _instance->_tapPickup->Value();
}

bool GlobalSceneData::IsGoodsIconTapEnabled() {
    return _instance && _instance->_goodsIconTap->Value();
}

void GlobalSceneData::Describe(Fields& fields) {
    fields.Required("_tapPickup", _tapPickup);
    fields.Required("_goodsIconTap", _goodsIconTap);
}

void DisableSceneTrolley::Describe(Fields& fields) {
    fields.Optional("_remoteBoolValueSO", _remoteBoolValueSO);
    fields.Optional("_valueForDisable", _valueForDisable);
}

void DisableSceneTrolley::Start() {
    // The comparison lets the scene choose the direction: by default a remote true hides the
    // object, and with _valueForDisable off a remote false does.
    if (_remoteBoolValueSO && _remoteBoolValueSO->Value() == _valueForDisable) Owner()->SetActive(false);
}

void DollySupermarketWalkAnimationEnableABTest::Describe(Fields& fields) {
    fields.Optional("_dollySupermarket", _dollySupermarket);
    fields.Optional("_remoteBoolValueSO", _remoteBoolValueSO);
}

void DollySupermarketWalkAnimationEnableABTest::Start() {
    if (_dollySupermarket && _remoteBoolValueSO) _dollySupermarket->UseNewWalkingLogic = _remoteBoolValueSO->Value();
}

void CashMinigameEnableRewardWindowABTest::Describe(Fields& fields) {
    fields.Optional("_cashMinigame", _cashMinigame);
    fields.Optional("_remoteBoolValueSO", _remoteBoolValueSO);
}

void CashMinigameEnableRewardWindowABTest::Start() {
    // Replaces the flag set in the scene. CashMinigame reads it only when the visit ends, so a
    // change made at Start is in time.
    if (_cashMinigame && _remoteBoolValueSO) _cashMinigame->EnableShowRewardWindow(_remoteBoolValueSO->Value());
}
