#pragma once

#include <optional>

#include "game/flow/container/di_container.h"
#include "game/supermarket/customers/basket_provider.h"
#include "game/supermarket/list/order_service.h"

class CharacterContainer;
class IAssetProvider;
class ICharacterProvider;
class IContentProgressService;
class IDressingService;
class ITaskService;

namespace Zelvaro::Supermarket::Character {

/// Turns a saved doll into a customer, with a shopping list and perhaps a trolley of her own. She comes back inactive,
/// to wait behind her card, and as the active customer.
class ISupermarketCharacterFactory : public IService, public IDispose {
public:
    virtual engine::Ref<DollySupermaret> CreateCharacter(const CharacterContainer& saved, engine::Vec3 position,
                                                         engine::Quat rotation) = 0;
};

class SupermarketCharacterFactory : public ISupermarketCharacterFactory {
public:
    SupermarketCharacterFactory(engine::Ref<IAssetProvider> assets,
                                engine::Ref<IContentProgressService> contentProgress,
                                engine::Ref<IDressingService> dressing, engine::Ref<ICharacterProvider> characters,
                                engine::Ref<IOrderService> orders, engine::Ref<ITaskService> tasks,
                                engine::Ref<IBasketProvider> baskets, engine::Ref<DiContainer> container,
                                engine::Ref<engine::SceneObject> trolleyPrefab, bool useMultiBaskets);

    engine::Ref<DollySupermaret> CreateCharacter(const CharacterContainer& saved, engine::Vec3 position,
                                                 engine::Quat rotation) override;
    void Dispose() override {}

private:
    std::vector<Goods> NextShoppingList();
    std::vector<Goods> ListOfNewTask();

    engine::Ref<IAssetProvider> _assets;
    engine::Ref<IContentProgressService> _contentProgress;
    engine::Ref<IDressingService> _dressing;
    engine::Ref<ICharacterProvider> _characters;
    engine::Ref<IOrderService> _orders;
    engine::Ref<ITaskService> _tasks;
    engine::Ref<IBasketProvider> _baskets;
    engine::Ref<DiContainer> _container;
    engine::Ref<engine::SceneObject> _trolleyPrefab;
    bool _useMultiBaskets;
    /// With one trolley between them, the dolls shop for the same things.
    std::optional<std::vector<Goods>> _sharedOrder;
};

}  // namespace Zelvaro::Supermarket::Character
