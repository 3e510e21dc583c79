/*
 * Closes the tutorial: records its end, takes back what was lent for it and moves on to the map.
 * The order matters, because entering the next state starts the scene change, and the settings and
 * locks have to be changed by then.
 */
#include "game/flow/states/finish_tutorial_state.h"

#include "core/analytics/analytics_front.h"
#include "engine/storage/prefs.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/flow/states/load_level_state.h"
#include "game/house/locks/shopping_service.h"

using namespace engine;

FinishTutorialState::FinishTutorialState(Ref<IGameStateMachine> stateMachine, Ref<IShoppingService> shopping,
                                         Ref<IStaticDataService> staticData, Ref<IPersistentProgressService> progress)
    : _stateMachine(stateMachine), _shopping(shopping), _staticData(staticData), _progress(progress) {}

void FinishTutorialState::Enter() {
    // All of it reaches the disk in the one save of the scene change, so that a kill never keeps a lent piece.
    TutorialKeys::MarkComplete();
    WEQ::AnalyticsManager::Log("Tutorial", "TutorialFinish");
    SetCloseScenes();
    Prefs::SetInt("LockAfterTutorials", 1);
    _stateMachine->Enter<LoadLevelState>(Scenes::Map);
}

// Goes through the items that the static data lists for locking, and locks those whose purchase
// record is of type `Tutorial`. A listed item that was obtained in another way stays unlocked.
void FinishTutorialState::SetCloseScenes() {
    for (const std::string& index : _staticData->ForLockedAfterTutorial()) {
        const PurchasedData* record = _progress->Progress().Purchases.Find(index);
        // No record means the item was never acquired, so there is nothing to take back.
        if (!record) continue;
        Log::Info(fmt::format("<color=green>purchasedData BoughtType = {} </color>", EnumName(record->BoughtType)));
        if (record->BoughtType != BoughtType::Tutorial) continue;
        _shopping->LockItem(index);
        Log::Info("<color=red>LOCK ITEM WITH ID = " + index + " </color>");
    }
}
