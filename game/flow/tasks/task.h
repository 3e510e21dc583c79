#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "game/supermarket/goods/goods.h"

namespace engine {
class Fields;
}

ENGINE_ENUM(TaskType, Unknown, SuperMarket, PaintSalon, HairSalon, Dressing, FaceCare);

/// The goal of one visit to a mini-game. The salon hub pays for it once it is completed.
struct Task {
    TaskType Type = TaskType::Unknown;
    bool Completed = false;
    int Coins = 0;
    /// The shopping list of a supermarket task.
    std::vector<Goods> ItemForBuy;

    void Describe(engine::Fields& fields);
};
