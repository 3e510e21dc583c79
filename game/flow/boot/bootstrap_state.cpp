/*
 * Sets up the service container and starts the chain of states. The constructor does the binding,
 * so the services are there before `Enter` runs. `Enter` then joins the scene load under way or
 * asks for the boot scene, and both ways end in `EnterLoadLevel`, which passes the first real
 * scene on to `LoadProgressState`.
 */
#include "game/flow/boot/bootstrap_state.h"

#include "engine/scene/application.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/boot/initial_scene_provider.h"
#include "game/flow/boot/load_progress_state.h"
#include "game/flow/contexts/providers.h"
#include "game/flow/data/asset_provider.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/scenes/scene_loader.h"
#include "game/flow/scenes/scene_loader_service.h"
#include "game/flow/tasks/task_service.h"
#include "game/flow/ui/ui_factory.h"
#include "game/house/interior/interior_item_factory.h"
#include "game/house/interior/room.h"
#include "game/house/locks/shopping_service.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/salon/dressing/character_preset_panel.h"
#include "game/salon/dressing/dressing_panel.h"

using namespace engine;

namespace {
constexpr int kFrameRate = 90;
}

// The container is kept by reference and must outlive this state. `updater` is dereferenced here,
// so it must not be null.
BootstrapState::BootstrapState(Ref<IGameStateMachine> stateMachine,
                               Ref<Game::Infrastructure::Services::SceneLoader> sceneLoader, DiContainer& container,
                               Ref<IUpdater> updater)
    : _stateMachine(stateMachine), _sceneLoader(sceneLoader), _container(container) {
    Application::targetFrameRate = kFrameRate;
    // Binding here rather than in `Enter` fills the container as soon as this state exists. States
    // made after it can then be given their services: `LoadProgressState` takes three of them as
    // constructor arguments.
    RegisterServices(*updater);
}

void BootstrapState::RegisterServices(IUpdater& updater) {
    // A constructor may take only what is bound above it.
    _container.Bind<IStaticDataService, StaticDataService>();
    // `GetTargetScene` looks this one up later by its interface.
    _container.Bind<IInitialSceneProvider, InitialSceneProvider>();
    _container.Bind<IAssetProvider, AssetProvider>();
    _container.Bind<IPersistentProgressService, PersistentProgressService>();
    _container.Bind<ISaveLoadService, SaveLoadService>();
    _container.Bind<IContentProgressService, ContentProgressService>();
    _container.Bind<IInteriorItemFactory, InteriorItemFactory>();
    _container.Bind<ITaskFactory, TaskFactory>();
    _container.Bind<ITaskService, TaskService>();
    _container.Bind<IShoppingService, ShoppingService>();
    _container.Bind<ICharacterPanelProvider, CharacterPanelProvider>();
    _container.Bind<ICameraProvider, CameraProvider>();
    _container.Bind<IDressingPanelProvider, DressingPanelProvider>();
    _container.Bind<ISceneBorderProvider, SceneBorderProvider>();
    _container.Bind<IInteriorRoomProvider, InteriorRoomProvider>();
    _container.Bind<ICharacterProvider, CharacterProvider>();
    _container.Bind<ISoundService, SoundService>();
    _container.Bind<IUIFactory, UIFactory>();
    _container.Bind<IWindowService, CodeBase::UI::Services::Windows::WindowService>();
    _container.Bind<IDressingService, DressingService>();
    _container.Bind<ICharacterFactory, CharacterFactory>();
    _container.Bind<ICharacterPresetPanelProvider, CharacterPresetPanelProvider>();
    // `Bind` hands back the service it has bound, and the updater then ticks it in each frame.
    // Without this step the drag service would be bound but get no tick from the updater.
    updater.AddTickable(_container.Bind<IDragService, Game::Features::DragFeature::Service::DragService>());
    // Binds the machine that already exists instead of naming a class to make. As it comes last,
    // no service above may take `IGameStateMachine` in its constructor.
    _container.Bind<IGameStateMachine>(_stateMachine);
}

void BootstrapState::Enter() {
    if (WEQ::SceneLoader::IsLoadingLevel()) {
        // On a normal start the first scene made this while the start-up still brings it in. That scene is the one
        // to set up, so the boot waits for it rather than asking for another that the core would turn down.
        _sceneLoader->AdoptRunning({this, &BootstrapState::EnterLoadLevel});
    } else {
        // With no load under way there is nothing to wait for, so a scene has to be asked for to
        // get the callback that moves the boot on.
        _sceneLoader->Load(BootScene, {this, &BootstrapState::EnterLoadLevel});
    }
}

void BootstrapState::EnterLoadLevel() {
    _stateMachine->Enter<LoadProgressState>(GetTargetScene());
}

Scenes BootstrapState::GetTargetScene() const {
    // Asked for only when the scene load has called back, so the choice follows the remote
    // settings as they stand at that moment, not as they were when the services were bound.
    return _container.GetService<IInitialSceneProvider>()->GetInitialScene();
}
