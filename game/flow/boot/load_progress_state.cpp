/*
 * Puts together the player's progress before the first scene loads. The static data comes first,
 * since both the new-game dolls and the purchase checks read it; then the saved parts are loaded,
 * checked, handed to the progress service and saved. The purchase check runs once more when the
 * remote settings arrive, on the progress then in use.
 */
#include "game/flow/boot/load_progress_state.h"

#include "engine/assets/fields.h"
#include "engine/storage/files.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/first_session.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/states/load_level_state.h"
#include "game/house/locks/unlock_rules.h"
#include "game/interaction/dolls/dressing_item.h"
#include "services/remote/fbr_controller.h"

using namespace engine;

namespace {

/// Each wears the preset of the same number.
constexpr int kFirstDolls[] = {2, 3, 4};

CharactersProgress CreateNewCharactersProgress(const IStaticDataService& staticData) {
    CharactersProgress dolls;
    const auto& presets = staticData.CharactersPresets();
    for (const int id : kFirstDolls) {
        CharacterContainer& doll = dolls.Containers.emplace_back(Gender::Girl, id);
        // The id is used as an index. With three presets only index 2 of these exists, so doll 2
        // is dressed, while dolls 3 and 4 are still added but keep the `DressData` they were
        // constructed with.
        if (id < std::ssize(presets)) doll.DressData = presets[id]->Dress;
    }
    return dolls;
}

void ValidatePurchase(const PaidConfig& config, PurchasesProgress& records, const IStaticDataService& staticData) {
    PurchasedData& record = records.FindOrAdd(config.Index);
    // Worked out afresh on each check, so a stored `Purchased` flag does not stand on its own: the
    // unlock rules decide it.
    record.Purchased = PurchaseValidationHelper::IsItemUnlocked(config, records, staticData);
    // An item got with coins or a reward ad keeps that origin. Any other origin is derived again,
    // so a record marked `Tutorial` goes back to `None` once the item is no longer lent.
    if (record.BoughtType == BoughtType::Coins || record.BoughtType == BoughtType::RewardAd) return;
    const bool isLent = PurchaseValidationHelper::IsLentForTutorial(config, staticData);
    record.BoughtType = isLent ? BoughtType::Tutorial : BoughtType::None;
}

/// Also makes the records that are missing, which for a new game is all of them.
void ValidateAllPurchases(PurchasesProgress& records, const IStaticDataService& staticData) {
    // All three catalogues share `records`, which is searched by `Index` alone, so a number used
    // in two catalogues would lead to the same record.
    for (const auto& item : staticData.InteriorItems()) ValidatePurchase(item->PaidConfig, records, staticData);
    for (const auto& item : staticData.ClothesConfigs()) ValidatePurchase(item->PaidConfig, records, staticData);
    for (const auto& place : staticData.ForPaidScenes()) ValidatePurchase(place.PaidConfig, records, staticData);
}

}  // namespace

LoadProgressState::LoadProgressState(Ref<IGameStateMachine> stateMachine, Ref<IPersistentProgressService> progress,
                                     Ref<ISaveLoadService> saveLoad, Ref<IStaticDataService> staticData)
    : _stateMachine(stateMachine), _progress(progress), _saveLoad(saveLoad), _staticData(staticData) {}

void LoadProgressState::Enter(Scenes scene) {
    _staticData->LoadData();
    LoadProgressOrInitNew();
    _stateMachine->Enter<LoadLevelState>(scene);
    // Added after this state has been left, so that it is still there when the remote settings arrive.
    FBRController::OnRemoteLoadingDone += {this, &LoadProgressState::OnRemoteConfigLoaded};
}

void LoadProgressState::Exit() {
    // On the first pass there is nothing to remove, as `Enter` subscribes only after this has run.
    // On a later pass it drops a subscription left from the pass before, so the handler is not
    // held twice.
    FBRController::OnRemoteLoadingDone -= {this, &LoadProgressState::OnRemoteConfigLoaded};
}

void LoadProgressState::LoadProgressOrInitNew() {
    FirstSession::FirstPlayAds();
    Files::FinishWriting();

    const auto interior = _saveLoad->LoadProgress<InteriorProgress>();
    const auto characters = _saveLoad->LoadProgress<CharactersProgress>();
    // Each part falls back by itself: a save with an interior but no purchases keeps the interior
    // and starts with empty purchases. The conditionals build the new-game interior and dolls only
    // when they are needed, whereas the argument of `value_or` is always built.
    Progress progress{interior ? *interior : InteriorProgress::NewGame(),
                      characters ? *characters : CreateNewCharactersProgress(*_staticData),
                      _saveLoad->LoadProgress<PlayerProgress>().value_or(PlayerProgress()),
                      _saveLoad->LoadProgress<PurchasesProgress>().value_or(PurchasesProgress())};
    ValidateAllPurchases(progress.Purchases, *_staticData);

    _progress->SetProgress(std::move(progress));
    _saveLoad->SaveAllProgress();
}

void LoadProgressState::OnRemoteConfigLoaded() {
    // Unsubscribing first makes this run once for each entry, even if the settings are loaded
    // again later.
    FBRController::OnRemoteLoadingDone -= {this, &LoadProgressState::OnRemoteConfigLoaded};
    ValidateAllPurchases(_progress->Progress().Purchases, *_staticData);
    _saveLoad->SaveAllProgress();
}
