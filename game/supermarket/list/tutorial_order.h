#pragma once

#include <vector>

#include "game/supermarket/goods/goods.h"

/// The shopping list that the salon's tutorial leaves in the stored settings. While it exists, a visit to the
/// supermarket is the first one.
namespace TutorialOrder {

bool Exists();
void Store(const std::vector<Goods>& goods);
/// Entries that name no good are skipped.
std::vector<Goods> Load();
void Delete();

}  // namespace TutorialOrder
