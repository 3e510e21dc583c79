/*
 * Resumes the first-run tutorial at the step kept in the preferences, and gives its stages their
 * common tools. Play hands the step to the scene controller, and a stage that is turned on through
 * EnableAction runs its own Begin. The tools reach the panel, the dolls and the sound through
 * services that arrive by injection, so they work only after Construct has run.
 */
#include "game/salon/tutorial/tutorial_controller.h"

#include "core/analytics/analytics_front.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/interaction/hints/hint_hand.h"
#include "game/interaction/panels/panel_controller.h"
#include "game/interaction/stages/scene_controller.h"
#include "services/analytics/analytics_manager.h"

using namespace engine;

ENGINE_COMPONENT(TutorialController);

void TutorialController::Describe(Fields& fields) {
    fields.Required("_sceneController", _sceneController);
}

void TutorialController::Play() {
    if (TutorialKeys::IsComplete()) return;
    _stages = static_cast<int>(_sceneController->Stage().size());
    const int step = Prefs::GetInt(TutorialKeys::kStep);
    // With 5 stages the steps 0 to 4 can be resumed; a stored 5 leaves the scene controller
    // untouched.
    if (step >= _stages) return;

    // The index goes in first, so that the controller is already at the stored stage when it
    // starts to play.
    _sceneController->SetIndex(step);
    _sceneController->SetEnabled(true);
    _sceneController->Play();
}

void BeautySalonTutorialStageBase::Describe(Fields& fields) {
    fields.Optional("_finger", _finger);
    fields.Optional("_globalSceneInteractionController", _globalSceneInteractionController);
    fields.Inject(this, &BeautySalonTutorialStageBase::Construct);
}

void BeautySalonTutorialStageBase::Construct(Ref<ICharacterPanelProvider> characterPanelProvider,
                                             Ref<ICharacterProvider> characterProvider,
                                             Ref<ISoundService> soundService) {
    _characterPanelProvider = characterPanelProvider;
    _characterProvider = characterProvider;
    _soundService = soundService;
}

void BeautySalonTutorialStageBase::EnableAction(bool enable) {
    _isActive = enable;
    // Begin has no counterpart here: turning a stage off only clears the flag.
    if (enable) Begin();
}

void BeautySalonTutorialStageBase::ReportStep(const std::string& step) {
    Game::Scripts::AppMetrica::AnalyticsManager::SendTutorialEvent(step);
}

void BeautySalonTutorialStageBase::ReportDeed(const std::string& deed) {
    WEQ::AnalyticsManager::Log("Tutorial", deed);
}

Ref<CharacterPanel> BeautySalonTutorialStageBase::Panel() const {
    return _characterPanelProvider->GetPanel();
}

// Needs a hand, so callers test _finger first. A thing on a canvas is projected by that canvas and
// any other by the main camera; the screen point then goes back into the world, where the hand is
// placed at depth 0.
void BeautySalonTutorialStageBase::TapHandOn(Ref<SceneObject> thing) const {
    constexpr float kTaps = 2.f;
    // Brings the layout up to date before the position is read.
    Canvas::ForceUpdate();
    const Ref<Camera> camera = Camera::Main();
    const Ref<Canvas> canvas = Canvas::RootOf(thing);
    const Vec2 onScreen = canvas ? canvas->WorldToScreen(thing->Position()) : camera->WorldToScreen(thing->Position());
    _finger->Hide();
    _finger->Owner()->SetEulerAngles({});
    _finger->Owner()->SetPosition({camera->ScreenToWorld(onScreen), 0.f});
    _finger->ShowRepeatly(FingerAnimation::Tap, kTaps);
}

void BeautySalonTutorialStageBase::LockPanelButton() const {
    Panel()->OpenCharacterPanelButton()->SetInteractiveFalse();
}

// Reaches only the cards that the panel has at this moment.
void BeautySalonTutorialStageBase::DisableCards() const {
    for (const auto& card : Panel()->CharacterCards()) card->SetEnabled(false);
}

// Null when the panel has no cards.
Ref<RandomCharacter> BeautySalonTutorialStageBase::NewestDoll() const {
    const auto& cards = Panel()->CharacterCards();
    return cards.empty() ? nullptr : _characterProvider->GetCharacter(cards.back()->UniqId);
}
