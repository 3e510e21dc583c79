#include "game/house/coins/payout_panel.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "game/interaction/touch/interactive_object.h"

using namespace engine;

namespace {
constexpr float kIconSeconds = 1.f;
constexpr float kCountSeconds = 1.f;
}  // namespace

void PayoutPanel::PopUpIcon(Ref<Image> image, SpritePtr icon) {
    image->SetSprite(std::move(icon));
    tween::Scale(image->Owner(), 1.f, kIconSeconds).SetEase(Ease::OutBack);
}

void PayoutPanel::Celebrate(Ref<Text> label, int coins) {
    GlobalSceneInteractionController::DisableSceneInteractionStatic();
    StartRoutine(CountUp(label, coins));
    _soundService->Play("WellDone panel");
}

Routine PayoutPanel::CountUp(Ref<Text> label, int coins) {
    // By the clock and not coin by coin, so that a big reward takes no longer than a small one.
    const float start = Time::Now();
    while (true) {
        const float done = Clamp01((Time::Now() - start) / kCountSeconds);
        const int shown = static_cast<int>(done * static_cast<float>(std::max(coins, 0)));
        label->SetText(fmt::format("+{0}", shown));
        if (shown >= coins) co_return;
        co_await NextFrame();
    }
}

bool PayoutPanel::Pay(int coins) {
    if (std::exchange(_isPaid, true)) return false;
    GlobalSceneInteractionController::EnableSceneInteractionStatic();
    auto& purse = ProgressService->Progress().Player.CoinsBank;
    // A prize below nothing comes only from a damaged file, and takes nothing away.
    purse.Add(std::max(coins, 0));
    return true;
}

void PayoutPanel::SaveAndFinish() {
    _saveLoadService->SaveProgress(ProgressService->Progress().Player);
    Closed();
}
