/*
 * Builds one long chain of gestures around its owner's position and plays it over and over, while
 * touches steer it. Start collects the steps, first a fixed list and then one or two for each
 * value of the enums, and gives them to a FingerTutorial. That chain calls FollowTouches on its
 * updates.
 */
#include "game/interaction/hints/example.h"

#include "engine/input/input.h"
#include "game/interaction/hints/finger_manager.h"
#include "game/interaction/hints/primitives.h"

using namespace engine;
using WEQ_Tutorials::Directions;

ENGINE_COMPONENT(EXAMPLE);

namespace {
constexpr int kPasses = 1000;
constexpr float kStepSeconds = 1.5f;
}  // namespace

void EXAMPLE::Start() {
    using std::make_shared;
    // Fills the gesture lengths in FingerUtils before a step is built; it returns at once if that
    // is already done.
    FingerManager::Init();
    const Vec3 here = Owner()->Position(), across{3.f, 0.f, 0.f}, up{0.f, 2.f, 0.f};
    std::vector<TutorialPrimitivePtr> steps{
        make_shared<Tap>(here),
        make_shared<Tap>(here, true),
        make_shared<DoubleTap>(here),
        make_shared<TapNHold>(here, kStepSeconds),
        make_shared<Shake>(here),
        make_shared<Wipe>(here),
        make_shared<Drag>(here - across, here + across, kStepSeconds),
        make_shared<DragNDrop>(std::vector{here - across, here + up, here + across}, kStepSeconds)};
    for (const auto rotation : EnumValues<RotationType>()) {
        steps.push_back(make_shared<Circle>(here, rotation));
        steps.push_back(make_shared<Twist>(here, rotation));
    }
    for (const auto type : EnumValues<ZoomType>()) steps.push_back(make_shared<Zoom>(here, type));
    for (const auto direction : EnumValues<Directions>()) {
        steps.push_back(make_shared<FingerTutor::Primitive::Point>(here, direction));
        steps.push_back(make_shared<Swipe>(here, direction));
    }
    // A swipe between two points, centred on the owner: for up it runs from 2 units below to 2
    // units above.
    for (const Vec3& way : {up, -up, across, -across}) steps.push_back(make_shared<Swipe>(here - way, here + way));

    _tutorial = std::make_unique<WEQ_Tutorials::FingerTutorial>(std::move(steps));
    // OnUpdate also keeps the callback for while the hand is hidden, without which a second touch
    // could not bring it back.
    _tutorial->SetLoops(kPasses).OnUpdate({this, &EXAMPLE::FollowTouches}).Play();
}

void EXAMPLE::FollowTouches() {
    const auto& fingers = Input::AllFingers();
    // Only the update in which the last listed finger lands counts, so a finger held down does not
    // skip a step each time.
    if (fingers.empty() || fingers.back().phase != TouchPhase::Began) return;
    if (fingers.size() == 1) {
        _tutorial->NextStep();
    } else if (_tutorial->GetFinger()->Owner()->IsActiveSelf()) {
        _tutorial->Hide();
    } else {
        _tutorial->Show();
    }
}
