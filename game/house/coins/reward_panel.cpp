/*
 * Shows and pays a reward that arrives as a payload. SetPayload has to run before Initialize,
 * which destroys a window that has no usable reward and otherwise starts the count. The close
 * button then leads through OnClose to the payment, the save and the Closed event.
 */
#include "game/house/coins/reward_panel.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/progress/progress_services.h"

using namespace engine;

ENGINE_COMPONENT(RewardPanel);

void RewardPanel::Describe(Fields& fields) {
    PayoutPanel::Describe(fields);
    fields.Required("_coinsText", _coinsText);
    fields.Required("_rewardIcon", _rewardIcon);
    fields.Inject(this, &RewardPanel::Construct);
}

void RewardPanel::Construct(Ref<ISaveLoadService> saveLoadService, Ref<ISoundService> soundService,
                            Ref<IPersistentProgressService> progressService) {
    _saveLoadService = saveLoadService;
    _soundService = soundService;
    ProgressService = progressService;
}

void RewardPanel::SetPayload(std::any payload) {
    // Given a pointer, any_cast returns null for an empty or wrongly typed payload instead of
    // throwing, so a bad payload ends as an empty _rewardData.
    const auto* reward = std::any_cast<RewardPanelPayload>(&payload);
    _rewardData = reward ? std::optional(*reward) : std::nullopt;
    PayoutPanel::SetPayload(std::move(payload));
}

void RewardPanel::Initialize() {
    if (!_rewardData) {
        Log::Error("RewardPanel opened without or with incorrect payload! Closing.");
        // Leaving here skips Celebrate, so the scene is not locked by a window that cannot pay.
        Destroy(Owner());
        return;
    }
    if (_rewardData->Icon) PopUpIcon(_rewardIcon, _rewardData->Icon);
    Celebrate(_coinsText, _rewardData->Coins);
}

void RewardPanel::SubscribeUpdates() {
    PayoutPanel::SubscribeUpdates();
    if (CloseButton) CloseButton->onClick += {this, &RewardPanel::OnClose};
}

void RewardPanel::Cleanup() {
    PayoutPanel::Cleanup();
    if (CloseButton) CloseButton->onClick -= {this, &RewardPanel::OnClose};
}

void RewardPanel::OnClose() {
    // Pay is true only once, so a second click neither saves nor raises Closed again.
    if (_rewardData && Pay(_rewardData->Coins)) SaveAndFinish();
}
