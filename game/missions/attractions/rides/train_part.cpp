/*
 * Runs a car along two tracks, one in front and one behind at a smaller scale, jumping from the
 * end of one to the start of the other. TrainController calls Move each frame; Move checks for the
 * track's end, then for a passed path point, then steers and advances. ChangePathPoint supplies
 * the rotation to steer to, and DressForTrack sets the look and the speed factor. A tap goes out
 * as an event that names the car. PathCreater marks path points at its own pose.
 */
#include "game/missions/attractions/rides/train_part.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/flow/common/event_hubs.h"
#include "game/interaction/visuals/layer_controller.h"
#include "game/missions/attractions/rides/train_controller.h"

using namespace engine;

ENGINE_COMPONENT(TrainInteractAction);
ENGINE_COMPONENT(TrainPart);
ENGINE_COMPONENT(PathCreater);

namespace {
constexpr int kFrontOrder = 2, kBehindTopOrder = -32;
constexpr float kBehindScale = 0.75f;
constexpr float kSteeringRate = 4.f;
}  // namespace

void TrainInteractAction::Action() {
    EventAggregator::Invoke(EventsContainer::OnClickTrainPart{this});
}

void TrainPart::Describe(Fields& fields) {
    fields.Required("m_trainPath", m_trainPath);
    fields.Optional("m_currentPathPoint", m_currentPathPoint);
    fields.Required("m_leftEndPoint", m_leftEndPoint);
    fields.Required("m_rightEndPoint", m_rightEndPoint);
    fields.Required("m_mainBody", m_mainBody);
    fields.Optional("m_trainController", m_trainController);
}

void TrainPart::Awake() {
    _startPosition = Owner()->Position();
    // The target starts as the car's own rotation, so it keeps its course until it passes a first
    // point.
    m_rotateTarget = _startRotation = Owner()->Rotation();
}

void TrainPart::ActivateTrainPart() {
    GetComponent<Animator>()->SetTrigger("Move");
    GetComponent<TrainInteractAction>()->SetClick(true);
    LayerController::SetOrderInLayer(Owner(), kFrontOrder);
}

void TrainPart::Move(float speed) {
    // Each end is only looked for from its own track: a car put exactly on one may be a rounding error beyond it.
    if (m_direction == kBehind && Owner()->Position().x < m_leftEndPoint->Position().x) {
        TurnTo(kInFront);
    } else if (m_direction == kInFront && Owner()->Position().x > m_rightEndPoint->Position().x) {
        TurnTo(kBehind);
    }
    // Taken after a possible turn, so the rest of the frame already follows the new track. It
    // serves as a sign, and one test does for both tracks: with 1, a car at 5.1 has passed a point
    // at 5; with -1, a car at 4.9 has.
    const auto way = static_cast<float>(m_direction);
    if ((Owner()->Position().x - m_trainPath.at(m_currentPathPoint)->Position().x) * way > 0.f) ChangePathPoint();

    // Closes a share of the remaining angle: 8 percent in a frame of 0.02 seconds.
    Owner()->SetRotation(Slerp(Owner()->Rotation(), m_rotateTarget, Time::Delta() * kSteeringRate));
    // The axis carries the car's scale, so it is normalised; otherwise the 0.75 behind would count
    // twice, here and in m_scaleModifier. A speed of 1.5 becomes 1.125 there.
    const Vec3 ahead = Normalized(Owner()->LocalToWorld().x) * way;
    Owner()->SetPosition(Owner()->Position() + ahead * (m_scaleModifier * speed * Time::Delta()));
}

void TrainPart::TurnTo(int direction) {
    m_direction = direction;
    FlipTrain();
}

void TrainPart::FlipTrain() {
    // Has to run first, as FlipTiblo below is passed the body rotation set here.
    DressForTrack();
    const auto start = m_direction == kInFront ? m_leftEndPoint : m_rightEndPoint;
    Owner()->SetPosition(start->Position());
    Owner()->SetRotation(start->Rotation());
    if (m_trainController) m_trainController->FlipTiblo(m_mainBody->LocalRotation().y);
}

void TrainPart::DressForTrack() {
    const bool inFront = m_direction == kInFront;
    m_mainBody->SetLocalEulerAngles({0.f, inFront ? 0.f : 180.f, 0.f});
    m_scaleModifier = inFront ? 1.f : kBehindScale;
    Owner()->SetLocalScale(Vec3(m_scaleModifier));
    using enum LayerController::LayerDirection;
    LayerController::SetOrderInLayer(Owner(), inFront ? kFrontOrder : kBehindTopOrder, inFront ? Min : Max);
}

void TrainPart::ChangePathPoint() {
    // Steers by the point just passed; the index then moves to the next one, and from the last
    // back to the first.
    m_rotateTarget = m_trainPath.at(m_currentPathPoint)->Rotation();
    if (++m_currentPathPoint == std::ssize(m_trainPath)) m_currentPathPoint = 0;
}

void TrainPart::ResetState() {
    // Set before DressForTrack, which chooses by it.
    m_direction = kInFront;
    DressForTrack();
    Owner()->SetPosition(_startPosition);
    Owner()->SetRotation(_startRotation);
}

std::vector<Vec3> TrainPart::TransformToVector3(const Points& points) {
    std::vector<Vec3> positions;
    for (const auto& point : points) positions.push_back(point->Position());
    return positions;
}

void PathCreater::Describe(Fields& fields) {
    fields.Required("m_pathHolder", m_pathHolder);
    fields.Method("CreatePoint", this, &PathCreater::CreatePoint);
}

void PathCreater::CreatePoint() {
    const auto point = SceneObject::Create("Point", m_pathHolder);
    // Written in world space after parenting, so the point lands on this object whatever the
    // holder's own pose.
    point->SetPosition(Owner()->Position());
    point->SetRotation(Owner()->Rotation());
}
