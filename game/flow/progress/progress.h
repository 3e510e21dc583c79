#pragma once

#include <optional>

#include "game/flow/tasks/task.h"
#include "game/house/coins/coins_bank.h"
#include "game/house/interior/interior_progress.h"
#include "game/house/locks/purchases_progress.h"
#include "game/interaction/dolls/character_records.h"

/// The child's purse and her current task.
struct PlayerProgress {
    ::CoinsBank CoinsBank;
    /// Having none is saved as a task of type `Unknown`, and comes back as that.
    std::optional<Task> CurrentTask;

    void Describe(engine::Fields& fields);
};

/// Everything the child has done. Each member is a file of its own.
struct Progress {
    InteriorProgress Interior;
    CharactersProgress Characters;
    PlayerProgress Player;
    PurchasesProgress Purchases;

    void Describe(engine::Fields& fields);
};
