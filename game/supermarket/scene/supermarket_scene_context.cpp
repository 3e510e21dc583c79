/*
 * Sets up one visit in two stages. The context binds the basket, order, customer and trolley panel
 * services into the shared container, and Dispose takes the same ones out again. The bootstrapper
 * then uses the container to build the card panel and to make a card and a customer from each
 * saved doll. It asks for the customer factory that the context binds, so Init has to come before
 * Initialize.
 */
#include "game/supermarket/scene/supermarket_scene_context.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "game/flow/data/asset_provider.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/tasks/task_service.h"
#include "game/flow/ui/ui_factory.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/supermarket/customers/supermarket_character_factory.h"
#include "game/supermarket/trolley/trolley_panel.h"
#include "services/remote/remote_value.h"

using namespace engine;
using Zelvaro::Supermarket::Baskets::BasketProvider;
using Zelvaro::Supermarket::Character::ISupermarketCharacterFactory;
using Zelvaro::Supermarket::Character::SupermarketCharacterFactory;
using Zelvaro::Supermarket::Orders::OrderManagementService;

ENGINE_COMPONENT(SuperMarketSceneContext);
ENGINE_COMPONENT(SuperMarketBootstrapper);

void SuperMarketSceneContext::Describe(Fields& fields) {
    SceneContextBase::Describe(fields);
    fields.Optional("_useMultiBasketsRemoteValue", _useMultiBasketsRemoteValue);
    fields.Optional("_useMultiBaskets", _useMultiBaskets);
    fields.Required("_trolleyPrefab", _trolleyPrefab);
}

void SuperMarketSceneContext::Init(DiContainer& container, Ref<IGameStateMachine>) {
    // A remote value, if there is one, overrides the scene's own setting. It must be read before
    // the binding below, where the flag is handed to the customer factory.
    if (_useMultiBasketsRemoteValue) _useMultiBaskets = _useMultiBasketsRemoteValue->Value();
    // BindSceneServices works on this field, so it has to be set first. Dispose also takes it as
    // the sign that there is something to undo.
    _container = &container;
    BindSceneServices();
    Registrar(container);
}

void SuperMarketSceneContext::BindSceneServices() {
    // Baskets and orders come first because the customer factory is built from both.
    const auto baskets = _container->Bind<IBasketProvider>(std::make_shared<BasketProvider>());
    const auto orders = _container->Bind<IOrderService>(std::make_shared<OrderManagementService>());
    _container->Bind<ISupermarketCharacterFactory>(std::make_shared<SupermarketCharacterFactory>(
        _container->GetService<IAssetProvider>(), _container->GetService<IContentProgressService>(),
        _container->GetService<IDressingService>(), _container->GetService<ICharacterProvider>(), orders,
        _container->GetService<ITaskService>(), baskets, _container, _trolleyPrefab, _useMultiBaskets));
    // The search includes inactive objects, so the panel is found even if it is hidden when the
    // scene starts.
    _container->Bind<TrolleyUIPanelController>(FindFirst<TrolleyUIPanelController>(Inactive::Include));
}

void SuperMarketSceneContext::Dispose() {
    // Emptying the field first makes a second call, or one without an Init before it, do nothing.
    const Ref<DiContainer> container = std::exchange(_container, nullptr);
    if (!container) return;
    // This list has to match BindSceneServices. A service bound there and left out here would stay
    // in the container after the visit.
    container->Dispose<IBasketProvider>();
    container->Dispose<IOrderService>();
    container->Dispose<ISupermarketCharacterFactory>();
    container->Dispose<TrolleyUIPanelController>();
}

void SuperMarketBootstrapper::Describe(Fields& fields) {
    fields.Inject(this, &SuperMarketBootstrapper::Construct);
}

void SuperMarketBootstrapper::Initialize() {
    const auto ui = _container->GetService<IUIFactory>();
    const auto cards = _container->GetService<ICharacterFactory>();
    const auto customers = _container->GetService<ISupermarketCharacterFactory>();
    const auto progress = _container->GetService<IPersistentProgressService>();

    const Ref<CharacterPanel> panel = ui->CreateCharacterPanel(nullptr);
    // Published through the provider because others fetch the panel from there, as CashTarget does
    // to hide it when the pay game opens.
    _container->GetService<ICharacterPanelProvider>()->SetPanel(panel);
    for (const CharacterContainer& saved : progress->Progress().Characters.Containers) {
        // Card and customer come from the same saved record, which keeps the two in step. The
        // panel must exist by now, since its parent is handed to the card.
        panel->AddCard(cards->CreateCharacterCard(saved.UniqID(), saved.gender(), saved.DressData, panel->Parent()));
        customers->CreateCharacter(saved, Vec3(0.f), Euler(Vec3(0.f)));
    }
    // Runs after the loop, when the cards have been added. With no saved dolls the panel is still
    // initialized, just without cards.
    panel->Initialize();
    ui->CreateUIRoot();
}
