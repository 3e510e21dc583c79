/*
 * Chooses the map's opening from the stored tutorial progress and plays it. Initialize leads to
 * the free-play greeting, to the full introduction, to a short tour for step 7 or 11, or to
 * nothing for other steps. A tour switches scene interaction off, flies the camera by a routine,
 * and ends in StartScaling, which makes the one wanted button interactive. From then on either the
 * tap or the routine's own timeout loads the scene.
 */
#include "game/house/map/map_cut_scene.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/features/attention/scaling.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/map/house_button.h"
#include "game/house/switching/scene_switcher.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"

using namespace engine;

ENGINE_COMPONENT(MapCutScene);

namespace {
constexpr int kSupermarketStep = 7;
constexpr int kDollHouseStep = 11;
constexpr float kLongFlight = 4.f;
constexpr float kShortFlight = 2.f;
constexpr float kPauseAfterFlight = 0.5f;
constexpr float kCloseUpSize = 6.32f;
constexpr float kCloseUpY = 3.62f;
constexpr float kZoomSeconds = 2.f;
constexpr float kPulseDelay = 1.f;
constexpr float kSecondsToGoInUnasked = 5.f;
constexpr float kPopInSeconds = 0.5f;
}  // namespace

void MapCutScene::Describe(Fields& fields) {
    fields.Required("cameraController", cameraController);
    fields.Required("_interactionController", _interactionController);
    fields.Required("_beautySalonPoint", _beautySalonPoint);
    fields.Required("_scalingPlayButtonBeautySalon", _scalingPlayButtonBeautySalon);
    fields.Required("_supermarketPoint", _supermarketPoint);
    fields.Required("_scalingPlayButtonSuperMarket", _scalingPlayButtonSuperMarket);
    fields.Required("_dollHousePoint", _dollHousePoint);
    fields.Required("_scalingPlayButtonDollHouse", _scalingPlayButtonDollHouse);
    fields.Optional("_buttons", _buttons);
    fields.Inject(this, &MapCutScene::Construct);
}

void MapCutScene::Initialize() {
    // Completion is tested first, so a step still in storage no longer matters once the tutorial
    // is done.
    if (TutorialKeys::IsComplete()) {
        if (!Prefs::HasKey("FreePlay")) GreetFreePlay();
    } else if (!Prefs::HasKey(TutorialKeys::kStep)) {
        ShowAllMap();
    } else if (Prefs::GetInt(TutorialKeys::kStep) == kSupermarketStep) {
        StartTour(_supermarketPoint, _scalingPlayButtonSuperMarket, Scenes::Supermarket, kShortFlight);
    } else if (Prefs::GetInt(TutorialKeys::kStep) == kDollHouseStep) {
        // The button loads its own scene on a tap, so it must be given the same one as the tour,
        // or tapping and waiting would lead to different places.
        _scalingPlayButtonDollHouse->GetComponent<HouseButton>()->SetTargetScene(Scenes::HouseTutorial);
        StartTour(_dollHousePoint, _scalingPlayButtonDollHouse, Scenes::HouseTutorial, kShortFlight);
    }
}

void MapCutScene::GreetFreePlay() {
    Game::Scripts::AppMetrica::AnalyticsManager::SendTutorialEvent("tutorial_finish");
    // The second line is chained to the end of the first so that they do not overlap.
    _soundService->PlayVoice("nar_tb_zv-25").OnComplete({this, [this] { _soundService->PlayVoice("nar_tb_zv-26"); }});
    // The presence of the key is what Initialize tests, so 0 serves as well as any value. Without
    // it the greeting and the event would repeat on each visit.
    Prefs::SetInt("FreePlay", 0);
}

void MapCutScene::ShowAllMap() {
    // The buttons must be at zero before PopInButtons starts, as it grows them to 1 from whatever
    // size they have.
    for (const auto& button : _buttons) button->SetLocalScale(Vec3(0.f));
    _soundService->PlayVoice("nar_tb_zv-2");
    StartTour(_beautySalonPoint, _scalingPlayButtonBeautySalon, Scenes::BeautySalonRework, kLongFlight);
    // Comes as the sideways flight ends, half a second before the camera starts to close in.
    tween::DelayedCall(this, kLongFlight, [this] { _soundService->PlayVoice("nar_tb_zv-2-1"); });
    StartRoutine(PopInButtons());
}

void MapCutScene::StartTour(Ref<SceneObject> point, Pulse button, Scenes scene, float moveTime) {
    _interactionController->DisableSceneInteraction();
    const RoutineHandle tour = StartRoutine(MoveCamera(point, button, scene, moveTime));
    // Once the child has tapped, the button does the leaving: the tour must not ask for the scene a second time.
    button->GetComponent<HouseButton>()->OnClick += [tour] { tour.Stop(); };
}

// The tweens are not awaited, so the waits alone set the pace. With the long flight of 4 seconds
// the zoom starts at 4.5, the pulse at 5.5 and the scene loads at 10.5; with the short one these
// are 2.5, 3.5 and 8.5.
Routine MapCutScene::MoveCamera(Ref<SceneObject> point, Pulse button, Scenes scene, float moveTime) {
    const Ref<Camera> camera = Camera::Main();
    tween::MoveX(camera->Owner(), point->Position().x, moveTime).SetEase(Ease::Linear);
    co_await Seconds(moveTime + kPauseAfterFlight);

    tween::OrthoSize(camera, kCloseUpSize, kZoomSeconds);
    tween::MoveY(camera->Owner(), kCloseUpY, kZoomSeconds).SetEase(Ease::Linear);
    co_await Seconds(kPulseDelay);

    StartScaling(button);
    // With this switch on the tour ends at the pulse, and it takes a tap to go in.
    if (FBRemoteConfig::IsOn(ConfigKey::AB_Less_menu)) co_return;
    co_await Seconds(kSecondsToGoInUnasked);
    SceneSwitcher::LoadScene(scene);
}

Routine MapCutScene::PopInButtons() {
    for (const auto& button : _buttons) {
        // The wait comes before each button, so one starts as the last settles: the first grows
        // from 0.5 to 1 second, the third from 1.5 to 2.
        co_await Seconds(kPopInSeconds);
        tween::Scale(button, 1.f, kPopInSeconds).SetEase(Ease::OutBounce);
    }
}

void MapCutScene::StartScaling(Pulse button) {
    cameraController->SetInteractiveFalse();
    button->StartScale();
    // Follows the general switch-off in StartTour; in the other order the wanted button could be
    // locked too.
    button->GetComponent<HouseButton>()->SetInteractiveTrue();
    Prefs::SetInt("CutsceneShowed", 1);
}
