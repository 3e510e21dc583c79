/*
 * Builds a customer from a saved doll in a fixed order: the object, its identity, its clothes, its
 * shopping list, then perhaps a trolley. Whether each doll has her own trolley is settled at
 * construction, and the same flag decides whether lists are drawn per doll or shared. Only the
 * shared list is kept between calls.
 */
#include "game/supermarket/customers/supermarket_character_factory.h"

#include "game/flow/data/asset_provider.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/random_character.h"
#include "game/supermarket/customers/dolly_supermaret.h"
#include "game/supermarket/list/tutorial_order.h"
#include "game/supermarket/trolley/trolley.h"

using namespace engine;

namespace Zelvaro::Supermarket::Character {

SupermarketCharacterFactory::SupermarketCharacterFactory(
    Ref<IAssetProvider> assets, Ref<IContentProgressService> contentProgress, Ref<IDressingService> dressing,
    Ref<ICharacterProvider> characters, Ref<IOrderService> orders, Ref<ITaskService> tasks,
    Ref<IBasketProvider> baskets, Ref<DiContainer> container, Ref<SceneObject> trolleyPrefab, bool useMultiBaskets)
    : _assets(assets),
      _contentProgress(contentProgress),
      _dressing(dressing),
      _characters(characters),
      _orders(orders),
      _tasks(tasks),
      _baskets(baskets),
      _container(container),
      _trolleyPrefab(trolleyPrefab),
      _useMultiBaskets(useMultiBaskets) {}

Ref<DollySupermaret> SupermarketCharacterFactory::CreateCharacter(const CharacterContainer& saved, Vec3 position,
                                                                  Quat rotation) {
    const auto object = _assets->Instantiate(CharacterFactory::SupermarketCharacterPath, position);
    for (const auto& writer : object->GetComponentsInChildren<ISavedProgress>()) _contentProgress->Add(writer);
    object->SetRotation(rotation);

    const auto doll = object->GetComponent<DollySupermaret>();
    const auto character = object->GetComponent<RandomCharacter>();
    // PutOn below is given the id and not the doll, so she gets her id and is registered under it
    // before she is dressed.
    character->SetIndex(saved.UniqID());
    _characters->AddCharacter(character);
    doll->IsMultiBasketMode = _useMultiBaskets;
    for (const DressData& worn : saved.DressData) _dressing->PutOn(worn.Type, worn.Index, saved.UniqID());

    _orders->CreateOrderFor(doll, NextShoppingList());
    if (_useMultiBaskets) {
        const auto trolley = _container->Instantiate(_trolleyPrefab)->GetComponent<Trolley>();
        trolley->SetMultiBasketMode(true);
        doll->AttachTrolley(trolley);
    }

    object->SetParent(nullptr);
    object->SetActive(false);
    // Comes last, so whoever looks up the active customer from here on finds her with her clothes,
    // list and trolley in place.
    _baskets->SetActiveCustomer(doll);
    return doll;
}

// A tutorial order goes before everything else and is not stored as the shared list. For three
// dolls outside the tutorial, separate trolleys draw three tasks, while a common trolley draws one
// and reuses it.
std::vector<Goods> SupermarketCharacterFactory::NextShoppingList() {
    if (TutorialOrder::Exists()) return TutorialOrder::Load();
    if (_useMultiBaskets) return ListOfNewTask();
    if (!_sharedOrder) _sharedOrder = ListOfNewTask();
    // Returned by value, so a change to one doll's list leaves the shared one as it was.
    return *_sharedOrder;
}

std::vector<Goods> SupermarketCharacterFactory::ListOfNewTask() {
    // Replaces the current task on every call, so call it only when a new list is really wanted;
    // value() relies on a task being set here.
    _tasks->SetNewTask(TaskType::SuperMarket);
    return _tasks->GetCurrentTask().value().ItemForBuy;
}

}  // namespace Zelvaro::Supermarket::Character
