/*
 * Moves a figure frame by frame and keeps her animator in step. The setters choose a goal and
 * raise the gait's bool, but nothing moves until `Play` sets `IsPlay`. `Update` then either
 * follows an object without end or walks to a point, taking the next from the path until none is
 * left, and calls the completion callback. The remaining methods set animator parameters, swap the
 * animator's graph or look after her sprites and limbs.
 */
#include "game/interaction/family/character.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/interaction/animation/animation_event_handler.h"
#include "game/interaction/animation/fsm.h"

using namespace engine;

ENGINE_COMPONENT(Character);

void Character::Limb::Describe(Fields& fields) {
    fields.Optional("Name", Name);
    fields.Optional("LimbTransform", LimbTransform);
    fields.Optional("Sprite", Sprite);
}

void Character::Describe(Fields& fields) {
    fields.Required("Animator", Animator);
    fields.Required("m_Root", m_Root);
    fields.Optional("AnimationEventHandler", AnimationEventHandler);
    fields.Optional("StateViewer", StateViewer);
    fields.Optional("Skins", Skins);
    fields.Optional("m_Limbs", m_Limbs);
    fields.Optional("m_Direction", m_Direction);
    fields.Optional("m_Accuracy", m_Accuracy);
    fields.Method("FlipCharacter", this, &Character::FlipCharacter);
    fields.Method("YesAnim", this, &Character::YesAnim);
    fields.Method("NoAnim", this, &Character::NoAnim);
    fields.Method("Sleep", this, &Character::Sleep);
    fields.Method("WakeUp", this, &Character::WakeUp);
    fields.Method("SetSkin", this, &Character::SetSkin);
}

void Character::Awake() {
    // Kept because `SetSkin` replaces the controller, and `kDefaultSkin` must find the way back.
    m_DefaultController = Animator->Controller();
}

void Character::Update() {
    if (!IsPlay) return;
    // Following takes precedence over a walk and returns here, so it never reaches `Complete`.
    if (IsFollow) return Follow();
    if (IsMove) Walk();
    // Checked afresh because `Walk` may just have cleared `IsMove`: the callback then comes in the
    // frame of arrival. Playing with no goal set completes at once.
    if (!IsMove) Complete();
}

void Character::Follow() {
    // The target can disappear while she follows it; she then stops, and no callback is made.
    if (!m_TargetTransformPosition) {
        Stop();
        return;
    }
    FaceTheWay();
    const float left = StepTowards(m_TargetTransformPosition->Position());
    // The flag makes the gait change once per crossing, not every frame. With an accuracy of 0.01,
    // coming within 0.005 turns the gait off; when the target moves 0.5 away it comes on again.
    // She keeps stepping in both cases.
    if (left < m_Accuracy && !m_StopFollowAnimation) {
        AfterMove();
        m_StopFollowAnimation = true;
    } else if (left > m_Accuracy && m_StopFollowAnimation) {
        BeforeMove();
        m_StopFollowAnimation = false;
    }
}

void Character::Walk() {
    if (StepTowards(m_TargetVectorPosition) >= m_Accuracy) return;
    // The front of the path is the point just reached. For the points A and B, reaching A removes
    // it and makes B the target; reaching B empties the path and ends the walk. A single target
    // with an empty path ends straight away.
    if (!m_Path->empty()) m_Path->erase(m_Path->begin());
    if (m_Path->empty()) {
        IsMove = false;
        AfterMove();
    } else {
        m_TargetVectorPosition = m_Path->front();
        FaceTheWay();
    }
}

void Character::Complete() {
    // Cleared before the callback, so that the callback can start the next walk with `Play`.
    IsPlay = false;
    // Tells whether the callback set a successor: `OnComplete` puts the flag to false, and the new
    // callback is then kept. Otherwise the old one is dropped and cannot run twice.
    m_ClearAction = true;
    m_OnAnimComplete();
    if (m_ClearAction) m_OnAnimComplete = nullptr;
}

float Character::StepTowards(Vec2 target) {
    // Limits the step to the speed times the frame time and never passes the target: at speed 3
    // and a frame of 0.02 s she covers at most 0.06. The distance returned is what is left after
    // the step.
    const Vec2 reached = MoveTowards(Vec2(Owner()->Position()), target, MoveSpeed * Time::Delta());
    Owner()->SetPositionXY(reached);
    return glm::distance(reached, target);
}

void Character::FaceTheWay() {
    const float ownX = Owner()->Position().x;
    // Facing left, a larger x is behind her: at x 2 with a target at 5 she turns. An equal x never
    // counts as behind.
    const auto isBehind = [&](float x) { return m_Direction == kFacingLeft ? x > ownX : x < ownX; };
    bool turn = IsMove && isBehind(m_TargetVectorPosition.x);
    if (IsFollow && m_TargetTransformPosition) {
        const float x = m_TargetTransformPosition->Position().x;
        // A followed object turns her only if its x has changed since the last check, so one that
        // stands still does not. The results are combined, so she flips at most once per call.
        turn |= x != m_xPosTargetPrevFrame && isBehind(x);
        m_xPosTargetPrevFrame = x;
    }
    if (turn) FlipCharacter();
}

Character& Character::Play() {
    IsPlay = true;
    return *this;
}

Character& Character::Stop() {
    AfterMove();
    IsPlay = IsMove = IsFollow = false;
    // This empties the caller's list too, since the path is shared.
    m_Path->clear();
    return *this;
}

void Character::OnComplete(Callback callback) {
    m_OnAnimComplete = std::move(callback);
    m_ClearAction = false;
}

Character& Character::SetMoveSpeed(float speed, float AnimSpeed) {
    if (AnimSpeed != 0.f) Animator->SetFloat("WalkSpeed", AnimSpeed);
    MoveSpeed = speed;
    return *this;
}

Character& Character::SetMoveType(MoveType type) {
    // Choose the gait before the walk starts: `BeforeMove` raises the bool of the gait set at that
    // time, and `AfterMove` lowers the one set at the end.
    m_MoveType = type;
    return *this;
}

Character& Character::SetTarget(Ref<SceneObject> target) {
    WalkTo(target->Position()).FaceTheWay();
    return *this;
}

Character& Character::SetTarget(float x, float y) {
    WalkTo({x, y, 0.f}).FaceTheWay();
    return *this;
}

Character& Character::SetPath(Path points) {
    // A missing or empty path leaves the current walk as it is.
    if (!points || points->empty()) return *this;
    m_Path = std::move(points);
    return WalkTo(m_Path->front());
}

Character& Character::WalkTo(Vec3 target) {
    BeforeMove();
    m_TargetVectorPosition = target;
    IsMove = true;
    return *this;
}

Character& Character::SetFollow(Ref<SceneObject> target) {
    BeforeMove();
    m_TargetTransformPosition = target;
    m_StopFollowAnimation = false;
    IsFollow = true;
    return *this;
}

void Character::BeforeMove() {
    SetBool(EnumName(m_MoveType), true);
}

void Character::AfterMove() {
    SetBool(EnumName(m_MoveType), false);
}

void Character::FlipCharacter() {
    // The direction and the sign of the root's x scale must change together, since `FaceTheWay`
    // trusts the direction alone.
    m_Direction = -m_Direction;
    const Vec3 scale = m_Root->LocalScale();
    m_Root->SetLocalScale({-scale.x, scale.y, 0.f});
    WhenFlipAction();
}

Character& Character::SetRunSpeed(float speed) {
    Animator->SetFloat("RunSpeed", speed);
    return *this;
}

Character& Character::JumpVelocityUpdate(int velocity) {
    Animator->SetInteger("JumpVelocity", velocity);
    return *this;
}

Character& Character::SetBool(const std::string& name, bool value) {
    Animator->SetBool(name, value);
    return *this;
}

Character& Character::Fire(const std::string& trigger) {
    Animator->SetTrigger(trigger);
    return *this;
}

void Character::SetSkin(int id) {
    // Read before the swap, while the old graph still holds the values.
    std::vector<std::pair<AnimatorParameter, bool>> bools;
    for (const AnimatorParameter& parameter : Animator->Parameters()) {
        if (parameter.type == AnimatorParameter::Type::Bool)
            bools.emplace_back(parameter, Animator->GetBool(parameter.name));
    }
    // Any id but `kDefaultSkin` is an index into `Skins`; one out of range throws.
    Animator->SetController(id == kDefaultSkin ? m_DefaultController : Skins.at(id));
    for (const auto& [parameter, value] : bools) {
        // Only bools that the new graph also has are set; the others are dropped.
        if (std::ranges::count(Animator->Parameters(), parameter) > 0) Animator->SetBool(parameter.name, value);
    }
}

void Character::ClearStateMachine() {
    for (const AnimatorParameter& parameter : Animator->Parameters()) {
        if (parameter.type != AnimatorParameter::Type::Trigger)
            Animator->SetFloat(parameter.name, parameter.defaultValue);
    }
}

void Character::SetOrderInLayer(int layer, LayerDirection direction) {
    // Inactive pieces shift as well, so they are still in the right order when they are shown.
    const auto pieces = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    // The smallest and largest of an empty list are undefined, so she must have a piece.
    if (pieces.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(pieces, {}, [](const auto& piece) { return piece->sortingOrder; });
    // For orders 3, 5 and 9 and a layer of 10, `Min` gives 3 - 10 = -7 and the pieces become 10,
    // 12 and 16; `Max` gives -1 and they become 4, 6 and 10. The gaps between them stay.
    const int difference = (direction == LayerDirection::Min ? lowest : highest)->sortingOrder - layer;
    for (const auto& piece : pieces) piece->sortingOrder -= difference;
}

Character::Limb Character::FindLimb(Limbs limb) const {
    const auto found = std::ranges::find(m_Limbs, limb, &Limb::Name);
    // A limb that is not listed yields a blank one, so `GetLimb` and `GetSpriteRenderer` return
    // empty references.
    return found == m_Limbs.end() ? Limb() : *found;
}

std::vector<Ref<SceneObject>> Character::GetAllParents(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> parents;
    // Starts at the parent: the object itself is not in the list, and one without a parent gives
    // an empty list.
    for (auto parent = object->Parent(); parent; parent = parent->Parent()) parents.push_back(parent);
    return parents;
}
