/*
 * Makes tasks and keeps the current one. `TaskService::SetNewTask` asks the factory for a task and
 * writes the result over the one in the player's progress; the service's other methods reach it
 * through `GetCurrentTask`. The factory takes the reward from the static data and, for the
 * supermarket, draws a shopping list at random.
 */
#include "game/flow/tasks/task_service.h"

#include <algorithm>
#include <stdexcept>

#include "game/flow/common/enum_extensions.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"

namespace {

// The number of draws, not of different goods: each draw is made on its own, so the same good can
// appear twice on a list.
constexpr int kGoodsOnList = 4;

using enum Goods;
/// Never asked for on a shopping list.
constexpr Goods ExeptionSupermarketOrder[] = {None,
                                              extension_cord_1Sprite,
                                              extension_cord_2Sprite,
                                              paint_bucket_1Sprite,
                                              paint_bucket_3Sprite,
                                              paint_bucket_4Sprite,
                                              paint_bucket_5Sprite,
                                              paint_bucket_7Sprite,
                                              paint_bucket_8Sprite,
                                              paint_bucket_9Sprite,
                                              paint_bucket_10Sprite,
                                              paint_bucket_11Sprite,
                                              paint_bucket_13Sprite,
                                              paint_bucket_12Sprite,
                                              paint_bucket_15Sprite,
                                              paint_bucket_16Sprite,
                                              nail_polish_9Sprite,
                                              nail_polish_8Sprite,
                                              nail_polish_7Sprite,
                                              nail_polish_3Sprite,
                                              trowel_4Sprite,
                                              roller_2Sprite,
                                              roller_3Sprite,
                                              roller_4Sprite,
                                              mirror_21Sprite,
                                              lipstick_7Sprite,
                                              lipstick_2Sprite,
                                              lipstick_4Sprite,
                                              hair_paint_6Sprite,
                                              hair_paint_5Sprite,
                                              hair_paint_3Sprite,
                                              element_16Sprite,
                                              element_17Sprite,
                                              element_39Sprite,
                                              element_30Sprite,
                                              element_27Sprite,
                                              element_28Sprite,
                                              element_32Sprite,
                                              element_8Sprite,
                                              element_7Sprite,
                                              element_6Sprite,
                                              cream_7Sprite,
                                              cream_6Sprite,
                                              cream_5Sprite,
                                              cream_4Sprite,
                                              cream_2Sprite,
                                              paint_tray_2Sprite,
                                              paint_tray_4Sprite,
                                              nail_polish_12Sprite};

// Draws from the whole enum and throws away what is on the list above: if `trowel_4Sprite` comes
// up, it simply draws again. The loop ends only because some goods are not excluded, so the list
// must never grow to cover the whole enum.
Goods DrawGood() {
    while (true) {
        const Goods good = Game::Scripts::Common::EnumExtensions::GetRandomEnum<Goods>();
        if (!std::ranges::count(ExeptionSupermarketOrder, good)) return good;
    }
}

}  // namespace

std::optional<Task> TaskFactory::CreateTask(TaskType type) {
    // Through `SetNewTask` this empties the current task, since the missing value is assigned over
    // it.
    if (type == TaskType::Unknown) return std::nullopt;
    const auto config = _staticData->TaskConfig(type);
    // A known type without a configuration is an error, not an empty result. The throw comes
    // before `SetNewTask` assigns anything, so the earlier task stays.
    if (!config) throw std::out_of_range("type: there is no task " + engine::EnumName(type));

    // The values follow the order of the fields in `Task`: a `Dressing` task configured with 50
    // coins becomes type `Dressing`, not completed, 50 coins and no goods.
    Task task{type, false, config->Coins, {}};
    // Only this type gets goods; for the others `ItemForBuy` stays empty.
    if (type == TaskType::SuperMarket) std::generate_n(std::back_inserter(task.ItemForBuy), kGoodsOnList, DrawGood);
    return task;
}

// Returns the optional inside the progress by reference, so assigning, resetting or completing
// through it changes the player's progress directly. It is looked up on every call and no copy is
// held here. With no task, the `value()` calls in `TaskCompleted` and `SetCompletedTask` throw.
std::optional<Task>& TaskService::GetCurrentTask() {
    return _progress->Progress().Player.CurrentTask;
}
