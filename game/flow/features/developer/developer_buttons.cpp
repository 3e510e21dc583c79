/*
 * Turns a press of a wired button into one developer action: the base subscribes on enable and
 * unsubscribes on disable, and each subclass supplies the action through `OnPressed`. One action
 * enters the state that finishes the tutorial. The other loads a `StaticDataService` of its own,
 * apart from any the game holds, and logs the counts.
 */
#include "game/flow/features/developer/developer_buttons.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "game/flow/container/di_container.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/states/finish_tutorial_state.h"

using namespace engine;

ENGINE_COMPONENT(SkipTutorialButton);
ENGINE_COMPONENT(CountPremiumInteriorItems);

void DeveloperButton::Describe(Fields& fields) {
    fields.Required("_button", _button);
}

void DeveloperButton::OnEnable() {
    _button->onClick += {this, &DeveloperButton::OnPressed};
}

void DeveloperButton::OnDisable() {
    if (_button) _button->onClick -= {this, &DeveloperButton::OnPressed};
}

void SkipTutorialButton::SkipTutorial() {
    GetService<IGameStateMachine>()->Enter<FinishTutorialState>();
}

void CountPremiumInteriorItems::Count() {
    StaticDataService staticData;
    staticData.LoadData();
    int free = 0;
    int forCoins = 0;
    for (const auto& item : staticData.InteriorItems()) {
        // Being unlocked by default wins over a coin price, so no item is counted twice. One with
        // neither flag shows up only in the total.
        if (item->PaidConfig.IsUnlockedByDefault) {
            ++free;
        } else if (item->PaidConfig.SpendCoinsUnUnlockItem) {
            ++forCoins;
        }
    }
    Log::Error(fmt::format("КОЛИЧЕСТВО ВСЕЗ ПРЕДМЕТОВ  = {}", staticData.InteriorItems().size()));
    Log::Error(fmt::format("КОЛИЧЕСТВО ПРЕДМЕТОВ КОТОРЫЕ ОТКРЫТЫ СРАЗУ = {}", free));
    Log::Error(fmt::format("КОЛИЧЕСТВО ПРЕДМЕТОВ КОТОРЫЕ МОЖНО ОТКРЫТЬ ЗА МОНЕТЫ = {}", forCoins));
}
