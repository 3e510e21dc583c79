/*
 * Plays an opening line, then runs the tutorial steps one at a time in list order and ends with a
 * short scene before entering FinishTutorialState. Each step reports through Finished, which
 * NextStep answers by starting the following one. _indexCurrentStep is the only record of
 * progress. Meanwhile Update decides in every frame whether the show button is visible.
 */
#include "game/house/tutorial/house_tutorial.h"

#include "core/analytics/analytics_front.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/states/finish_tutorial_state.h"
#include "game/house/editor/editor_ui.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/house/editor/item_panel.h"
#include "game/interaction/dolls/character_animator_controller.h"

using namespace engine;

ENGINE_COMPONENT(HouseTutorial);

namespace {

constexpr float kWalkSeconds = 3.f;
constexpr float kCheerSeconds = 3.f;

}  // namespace

void HouseTutorial::Describe(Fields& fields) {
    fields.Required("_interiorEditor", _interiorEditor);
    fields.Required("_itemInPanel", _itemInPanel);
    fields.Required("_finger", _finger);
    fields.Required("ShowButton", ShowButton);
    fields.Required("ShowButtonPoint", ShowButtonPoint);
    fields.Required("_tutorialSteps", _tutorialSteps);
    fields.Required("_tiblo", _tiblo);
    fields.Required("_tibloTargetPosition", _tibloTargetPosition);
    fields.Inject(this, &HouseTutorial::Construct);
}

void HouseTutorial::Construct(Ref<ISoundService> soundService, Ref<IGameStateMachine> gameStateMachine) {
    _soundService = soundService;
    _gameStateMachine = gameStateMachine;
}

// Construct must have run, since the sound service is used here. Every step gets its finger and
// panel before the voice can lead to StartSteps, because a step uses both once it is running.
void HouseTutorial::Initialize() {
    for (const auto& step : _tutorialSteps) {
        step->Finished += {this, &HouseTutorial::NextStep};
        step->Prepare(_finger, _itemInPanel);
    }
    _soundService->PlayVoice("nar_tb_zv-20").OnComplete({this, &HouseTutorial::OpenPanel});
}

void HouseTutorial::Update() {
    // The button is there only while the list has something to give.
    const auto& icons = _itemInPanel->PanelElements();
    // The order of the tests matters: front() on an empty list is undefined, so empty() has to be
    // checked first.
    ShowButton->Owner()->SetActive(_interiorEditor->IsEnabled() && !icons.empty() && icons.front()->IsEnabled());
}

void HouseTutorial::ShowFinger(Vec3 position, FingerAnimation animation, float count) {
    _finger->Hide();
    _finger->Owner()->SetPosition(position);
    _finger->ShowRepeatly(animation, count);
}

void HouseTutorial::OpenPanel() {
    ShowFinger(ShowButtonPoint->Position(), FingerAnimation::Tap, 2.f);
    StartSteps();
}

void HouseTutorial::StartSteps() {
    Log::Error("StartSteps");
    // An empty list of steps throws here. NextStep can index without a check because it compares
    // with the size first.
    _tutorialSteps.at(_indexCurrentStep)->StartStep();
}

// Unsubscribes while the index still points to the finished step, so a second Finished from it
// cannot skip a step. With four steps the index goes from 0 to 3, and the increment to 4 leads to
// FinishTutorial.
void HouseTutorial::NextStep() {
    _tutorialSteps[_indexCurrentStep]->Finished -= {this, &HouseTutorial::NextStep};
    if (++_indexCurrentStep < _tutorialSteps.size()) {
        _tutorialSteps[_indexCurrentStep]->StartStep();
    } else {
        FinishTutorial();
    }
}

void HouseTutorial::FinishTutorial() {
    _soundService->PlayVoice("nar_tb_zv-24");
    ShowButton->onClick.Clear();
    _interiorEditor->Hide();
    // Update tests this flag, so disabling the editor also takes the show button off the screen.
    _interiorEditor->SetEnabled(false);
    WEQ::AnalyticsManager::Log("Tutorial", "HouseTutorialFinish");
    StartRoutine(WelcomeTiblo());
}

// Runs as a coroutine over several frames: a walk of kWalkSeconds, then a cheer of kCheerSeconds,
// so the final state is entered about 6 seconds after the start. The closing voice line plays
// alongside and is not waited for.
Routine HouseTutorial::WelcomeTiblo() {
    co_await tween::Move(_tiblo, _tibloTargetPosition->Position(), kWalkSeconds).Completion();
    // Switched off before the animator's parameters are set by hand below.
    _tiblo->GetComponentInChildren<CharacterAnimatorController>()->SetEnabled(false);
    const auto animator = _tiblo->GetComponentInChildren<Animator>();
    animator->SetTrigger("JoySand");
    animator->SetBool("Walk", false);
    co_await Seconds(kCheerSeconds);
    _gameStateMachine->Enter<FinishTutorialState>();
}
