#pragma once

#include <any>
#include <optional>

#include "game/house/coins/payout_panel.h"

/// What a `RewardPanel` is opened with. Without an icon it keeps its own picture.
struct RewardPanelPayload {
    int Coins = 0;
    engine::SpritePtr Icon;
};

/// Pays a given number of coins.
class RewardPanel : public PayoutPanel {
public:
    void Describe(engine::Fields& fields) override;
    void SetPayload(std::any payload) override;

protected:
    void Initialize() override;
    void SubscribeUpdates() override;
    void Cleanup() override;

private:
    void Construct(engine::Ref<ISaveLoadService> saveLoadService, engine::Ref<ISoundService> soundService,
                   engine::Ref<IPersistentProgressService> progressService);
    void OnClose();

    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::Image> _rewardIcon;
    std::optional<RewardPanelPayload> _rewardData;
};
