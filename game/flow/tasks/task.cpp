/*
 * Binds each field of a task to the name it is stored under.
 */
#include "game/flow/tasks/task.h"

#include "engine/assets/fields.h"

void Task::Describe(engine::Fields& fields) {
    fields.Optional("Type", Type);
    fields.Optional("Completed", Completed);
    fields.Count("Coins", Coins);
    fields.Optional("ItemForBuy", ItemForBuy);
}
