#include "game/flow/states/load_level_state.h"

#include "engine/scene/scene.h"
#include "game/flow/contexts/scene_context.h"
#include "game/flow/progress/first_session.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/scenes/initializable.h"
#include "game/flow/scenes/scene_loader_service.h"
#include "game/house/interior/room.h"
#include "game/house/locks/shopping_service.h"
#include "game/interaction/dolls/character_provider.h"
#include "services/developer/hidden_information.h"

using namespace engine;

namespace {

/// One object that fails must not keep the others from being saved or set up. The list is a copy, as it may grow.
template <class T, class... Arguments>
void CallEach(std::vector<Ref<T>> objects, std::string_view activity, void (T::*method)(Arguments&...),
              Arguments&... arguments) {
    for (const Ref<T>& object : objects) {
        if (object) Guarded(AsObject(object.Get()), activity, [&] { (object.Get()->*method)(arguments...); });
    }
}

template <class T>
void InitializeAll(void (T::*method)()) {
    CallEach(FindAll<T>(Inactive::Include), "initialisation", method);
}

}  // namespace

LoadLevelState::LoadLevelState(Ref<IGameStateMachine> stateMachine,
                               Ref<Game::Infrastructure::Services::SceneLoader> sceneLoader,
                               Ref<IContentProgressService> contentProgress, Ref<IPersistentProgressService> progress,
                               Ref<ISaveLoadService> saveLoad, DiContainer& container)
    : _stateMachine(stateMachine),
      _sceneLoader(sceneLoader),
      _contentProgress(contentProgress),
      _progress(progress),
      _saveLoad(saveLoad),
      _container(container) {
    HiddenInformation::leaveScene = {this, &LoadLevelState::LeaveScene};
    HiddenInformation::enterScene = {this, [this](const std::string& name) {
                                         if (const auto scene = ParseEnum<Scenes>(name))
                                             _stateMachine->Enter<LoadLevelState>(*scene);
                                     }};
}

void LoadLevelState::Enter(Scenes scene) {
    if (_sceneLoader->WouldRefuse(scene)) {
        Log::Error("The scene " + EnumName(scene) + " cannot be loaded now");
        return;
    }
    LeaveScene();
    _sceneLoader->Load(scene, {this, &LoadLevelState::OnLoaded});
}

void LoadLevelState::LeaveScene() {
    SaveProgressWriters();
    _saveLoad->SaveAllProgress();
    ReleaseScene();
}

void LoadLevelState::SaveProgressWriters() {
    CallEach(_contentProgress->ProgressWriters(), "UpdateProgress", &ISavedProgress::UpdateProgress,
             _progress->Progress());
}

void LoadLevelState::ReleaseScene() {
    if (const auto context = FindFirst<SceneContextBase>()) context->Dispose();
    _contentProgress->Cleanup();
    _container.GetService<ICharacterProvider>()->Dispose();
    _container.GetService<IInteriorRoomProvider>()->Dispose();
    _container.GetService<IShoppingService>()->Cleanup();
}

void LoadLevelState::OnLoaded() {
    FirstSession::FirsSessionCheck();
    Bindings();
    InitSceneService();
    InformProgressReaders();
    InitializeAll(&IInitializable::Initialize);
    InitializeAll(&ILateInitializable::LateInitialize);
}

void LoadLevelState::Bindings() {
    for (const auto& component : FindAll<Component>(Inactive::Include)) _container.TryInjectInto(component);
}

void LoadLevelState::InitSceneService() {
    if (const auto context = FindFirst<SceneContextBase>()) {
        Guarded(context.Get(), "Init", [&] { context->Init(_container, _stateMachine); });
    }
}

void LoadLevelState::InformProgressReaders() {
    CallEach(_contentProgress->ProgressReaders(), "LoadProgress", &ISavedProgressReader::LoadProgress,
             _progress->Progress());
}
