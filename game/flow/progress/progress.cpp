/*
 * Names the fields under which the player's progress is stored, with a codec of its own for the
 * optional task.
 */
#include "game/flow/progress/progress.h"

#include "engine/assets/fields.h"

/// The player's file always has a task in it.
template <>
struct engine::Codec<std::optional<Task>> {
    static void Read(std::optional<Task>& task, const Node& node, const ReadContext& context) {
        Codec<Task>::Read(task.emplace(), node, context);
    }
    static Node Write(const std::optional<Task>& task) { return Codec<Task>::Write(task.value_or(Task())); }
};

void PlayerProgress::Describe(engine::Fields& fields) {
    fields.Optional("CoinsBank", CoinsBank);
    // Uses the codec above, which has to stay ahead of this use: C++ wants a specialisation
    // declared before anything would instantiate the general template.
    fields.Optional("CurrentTask", CurrentTask);
}

void Progress::Describe(engine::Fields& fields) {
    fields.Optional("Interior", Interior);
    fields.Optional("Characters", Characters);
    fields.Optional("Player", Player);
    fields.Optional("Purchases", Purchases);
}
