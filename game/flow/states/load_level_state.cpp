/*
 * Carries the game from one scene to the next and saves on the way. `Enter` has the writers fill
 * the live progress, stores it, releases the old scene and asks the loader for the new one;
 * `OnLoaded` then injects services, starts the scene's context, hands the progress to its readers
 * and initialises its objects. Apart from that, quitting or pausing saves a copy of the progress
 * while the scene stays as it is.
 */
#include "game/flow/states/load_level_state.h"

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "game/flow/contexts/scene_context.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/flow/progress/first_session.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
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
    // Null entries are skipped. The arguments go by reference, so all the writers in one round
    // fill the same `Progress`.
    for (const Ref<T>& object : objects) {
        if (object) Guarded(AsObject(object.Get()), activity, [&] { (object.Get()->*method)(arguments...); });
    }
}

template <class T>
void InitializeAll(void (T::*method)()) {
    // Inactive objects are included, so one that is shown later has been set up as well.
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
                                         // A name that matches no scene is ignored.
                                         if (const auto scene = ParseEnum<Scenes>(name))
                                             _stateMachine->Enter<LoadLevelState>(*scene);
                                     }};
    Application::quitting += {this, &LoadLevelState::SaveInMidScene};
    Application::paused += {this, [this](bool isPaused) {
                                // Only going into a pause saves; coming back from one does nothing
                                // here.
                                if (isPaused) SaveInMidScene();
                            }};
}

void LoadLevelState::Enter(Scenes scene) {
    // Asked before anything is saved or released: a refusal after `LeaveScene` would leave the
    // player in a scene already taken apart.
    if (_sceneLoader->WouldRefuse(scene)) {
        Log::Error("The scene " + EnumName(scene) + " cannot be loaded now");
        return;
    }
    _hasProgress = true;
    LeaveScene();
    _sceneLoader->Load(scene, {this, &LoadLevelState::OnLoaded});
}

void LoadLevelState::LeaveScene() {
    // The order matters: the writers put the scene's state into the progress, that is stored, and
    // only then is the scene released, which also cleans up the list the writers come from.
    SaveProgressWriters();
    _saveLoad->SaveAllProgress();
    ReleaseScene();
}

void LoadLevelState::SaveProgressWriters() {
    CallEach(_contentProgress->ProgressWriters(), "UpdateProgress", &ISavedProgress::UpdateProgress,
             _progress->Progress());
}

void LoadLevelState::SaveInMidScene() {
    // A step of the tutorial is taken up again from its beginning, and expects the town as it was then.
    if (!_hasProgress || !_progress || !TutorialKeys::IsComplete()) return;

    // A piece still in the hand may be wallpaper, or hang where it cannot stay.
    auto writers = _contentProgress->ProgressWriters();
    if (const auto carried = _container.GetService<IDragService>()->GetCurrentDrag()) {
        // Drops every writer on the same object as the carried piece, so none of them records its
        // passing state. Writers that are not components have no owner to compare and stay in.
        std::erase_if(writers, [&](const Ref<ISavedProgress>& writer) {
            const auto component = writer.As<Component>();
            return component && component->Owner() == carried->Owner();
        });
    }

    // Into a copy, since play may go on. A doll who is still being made joins the town only when she is accepted.
    const Progress& live = _progress->Progress();
    // The player and purchases parts are left at their defaults, since the save below takes those
    // two from the live progress.
    Progress copy{live.Interior, live.Characters, PlayerProgress(), PurchasesProgress()};
    CallEach(writers, "UpdateProgress", &ISavedProgress::UpdateProgress, copy);
    auto& dolls = copy.Characters.Containers;
    // Cuts off dolls the writers added beyond the live count: with 3 live dolls and 4 in the copy,
    // the one at index 3 goes. This relies on writers adding at the end and never shortening the
    // list.
    dolls.erase(dolls.begin() + std::ssize(live.Characters.Containers), dolls.end());

    _saveLoad->SaveTogether(live.Player, live.Purchases, copy.Interior, copy.Characters);
}

void LoadLevelState::ReleaseScene() {
    // A scene may have no context. The services below stay in the container from scene to scene,
    // so they have to let go of what belonged to this one.
    if (const auto context = FindFirst<SceneContextBase>()) context->Dispose();
    _contentProgress->Cleanup();
    _container.GetService<ICharacterProvider>()->Dispose();
    _container.GetService<IInteriorRoomProvider>()->Dispose();
    _container.GetService<IShoppingService>()->Cleanup();
}

// Each step leans on those before it: components get their services before the context starts, and
// the progress is read before any `Initialize`. `LateInitialize` waits until every `Initialize`
// has run, so it may use what other objects set up there.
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
        // Guarded, so that a context that fails does not keep the progress from being handed out
        // or the objects from being initialised.
        Guarded(context.Get(), "Init", [&] { context->Init(_container, _stateMachine); });
    }
}

void LoadLevelState::InformProgressReaders() {
    CallEach(_contentProgress->ProgressReaders(), "LoadProgress", &ISavedProgressReader::LoadProgress,
             _progress->Progress());
}
