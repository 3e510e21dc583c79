/*
 * Gives two separate kinds of help on the map. InactivePlayerMapHelper counts the seconds since
 * the last press and, at the limit, pulses the nearest button and counts anew. SupermarketTutorial
 * runs when a stored flag is 1: it narrows interaction to one button, waits, and flies the camera
 * there; the tap on that button removes the flag.
 */
#include "game/house/map/map_hints.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "game/flow/contexts/providers.h"
#include "game/flow/features/attention/scaling.h"
#include "game/house/camera/camera_controller.h"
#include "game/house/map/house_button.h"

using namespace engine;

ENGINE_COMPONENT(InactivePlayerMapHelper);
ENGINE_COMPONENT(SupermarketTutorial);

namespace {
constexpr const char* kTourWantedKey = "CameraMapMovingKey";
constexpr float kTourDelay = 1.f;
constexpr float kTourFlight = 2.f;
}  // namespace

void InactivePlayerMapHelper::Describe(Fields& fields) {
    fields.Required("_timeToShowHelper", _timeToShowHelper);
    fields.Optional("_buttons", _buttons);
    fields.Inject(this, &InactivePlayerMapHelper::Construct);
}

void InactivePlayerMapHelper::Update() {
    if (_currentTime >= _timeToShowHelper) {
        // When no button is found the timer is left as it is, so the search is repeated on the
        // next frame.
        if (const Ref<SceneObject> nearest = FindNearestButton()) {
            // A pulse swells from the size it finds, so one restarted in mid-swell would grow for ever.
            StartTimer();
            // Set after StartTimer, which needs the old value to stop the previous pulse. With a
            // limit of 5 seconds and no touch, a pulse starts at about 5 and is renewed at about
            // 10, on whichever button is nearest by then.
            _currentScale = nearest->GetComponentInChildren<Scaling>();
            if (_currentScale) _currentScale->StartScale();
        }
    }
    if (Input::PointerDown()) {
        StartTimer();
    } else {
        _currentTime += Time::Delta();
    }
}

void InactivePlayerMapHelper::StartTimer() {
    _currentTime = 0.f;
    // The reference is kept after stopping, so StopScale is called again on every later press.
    if (_currentScale) _currentScale->StopScale();
}

Ref<SceneObject> InactivePlayerMapHelper::FindNearestButton() const {
    if (!_cameraProvider) {
        Log::Error("CameraProvider is not injected into InactivePlayerMapHelper.");
        return nullptr;
    }
    const Ref<Camera> camera = _cameraProvider->GetCamera();
    if (!camera) {
        Log::Error("CameraProvider returned a null camera.");
        return nullptr;
    }
    const auto distance = [&](const Ref<SceneObject>& button) {
        // Depth counts too, but for buttons on one plane facing the camera it does not change the
        // order: 10 units away, offsets of 3 and 4 give about 10.4 and 10.8.
        return glm::distance(button->Position(), camera->Owner()->Position());
    };
    // The empty check is required, since std::ranges::min has no defined result for an empty
    // range. On a tie the earlier button wins.
    return _buttons.empty() ? nullptr : std::ranges::min(_buttons, {}, distance);
}

void SupermarketTutorial::Describe(Fields& fields) {
    fields.Required("cameraController", cameraController);
    fields.Required("_targetSupermarket", _targetSupermarket);
    fields.Required("_interactionController", _interactionController);
    fields.Required("_supermarketTransitionButton", _supermarketTransitionButton);
}

void SupermarketTutorial::OnEnable() {
    _supermarketTransitionButton->OnClick += {this, &SupermarketTutorial::ForgetTour};
}

void SupermarketTutorial::Start() {
    if (Prefs::GetInt(kTourWantedKey) != 1) return;
    _interactionController->DisableSceneInteraction();
    // Must follow the general switch-off, which could otherwise take this button with it.
    _supermarketTransitionButton->SetInteractiveTrue();
    CallAfter(kTourDelay, {this, &SupermarketTutorial::FlyToSupermarket});
}

void SupermarketTutorial::OnDisable() {
    _supermarketTransitionButton->OnClick -= {this, &SupermarketTutorial::ForgetTour};
}

void SupermarketTutorial::ForgetTour() {
    // Tied to the tap and not to the flight, so a child who leaves without tapping is shown the
    // way again next time.
    Prefs::DeleteKey(kTourWantedKey);
}

void SupermarketTutorial::FlyToSupermarket() {
    // Read when the delay is over, so the flight keeps the height and depth of that moment and
    // changes x alone.
    const Vec3 camera = Camera::Main()->Owner()->Position();
    cameraController->MoveTo({_targetSupermarket, camera.y, camera.z}, kTourFlight);
}
