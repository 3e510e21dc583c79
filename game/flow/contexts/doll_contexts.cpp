/*
 * Starts the scenes where a doll is made, dressed or groomed. Apart from the dressing scene, each
 * `Init` here runs the scene's registrars first, so that the providers already hold this scene's
 * objects when its loading state is entered. The dressing, face care and hair salon scenes also
 * hand a task to the task service, and do so before they enter their state.
 */
#include "game/flow/contexts/doll_contexts.h"

#include "engine/storage/prefs.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/flow/states/doll_scene_states.h"
#include "game/flow/tasks/task_service.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/salon/dressing/dressing_panel.h"

using namespace engine;

ENGINE_COMPONENT(AddCharacterSelect);
ENGINE_COMPONENT(AvatarBuilderSceneContext);
ENGINE_COMPONENT(DressingSceneContext);
ENGINE_COMPONENT(FaceCareSceneContext);
ENGINE_COMPONENT(HairSalonSceneContext);

void AddCharacterSelect::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    gameStateMachine->Enter<LoadAddCharacterState>();
}

void AddCharacterSelect::Dispose() {
    constexpr int kDollMadeStep = 1;
    // Stores the fixed step 1 instead of adding to the stored one, so a second call leaves the
    // same value. Outside the tutorial the stored step is not touched.
    if (TutorialKeys::IsUnderWay()) Prefs::SetInt(TutorialKeys::kStep, kDollMadeStep);
}

void AvatarBuilderSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    gameStateMachine->Enter<LoadAvatarBuilderState>();
}

void DressingSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    const auto tasks = container.GetService<ITaskService>();
    tasks->SetNewTask(TaskType::Dressing);
    gameStateMachine->Enter<LoadDressingState>();
    const auto applyButton = container.GetService<IDressingPanelProvider>()->GetPanel()->ApplyButton();
    // Pairs the service with its member function, so it is the click that completes the task set
    // above.
    applyButton->OnClick += {tasks, &ITaskService::SetCompletedTask};
}

void FaceCareSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    // Until the tutorial is complete no face care task is set here, but the state below is entered
    // either way.
    if (TutorialKeys::IsComplete()) container.GetService<ITaskService>()->SetNewTask(TaskType::FaceCare);
    gameStateMachine->Enter<LoadFaceCareState>();
}

void HairSalonSceneContext::Init(DiContainer& container, Ref<IGameStateMachine> gameStateMachine) {
    Registrar(container);
    container.GetService<ITaskService>()->SetNewTask(TaskType::HairSalon);
    gameStateMachine->Enter<LoadHairSalonState>();
}
