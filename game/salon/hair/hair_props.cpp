/*
 * Gives the things on the customer's head their reactions to the tools. Trigger contacts and
 * direct calls change their state, and static events pass the news on without the props knowing
 * who listens. Drops and foam swap their state flag first, so repeated contact neither restarts a
 * movement nor raises an event twice.
 */
#include "game/salon/hair/hair_props.h"

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/salon/hair/hair_tools.h"

using namespace engine;

ENGINE_COMPONENT(Drop);
ENGINE_COMPONENT(Bubbles);
ENGINE_COMPONENT(CurlersSilhuette);
ENGINE_COMPONENT(BrushArea);
ENGINE_COMPONENT(Zelvaro::HairSalon::CharacterHairSalon);
ENGINE_COMPONENT(BubblesPaser);

namespace {
constexpr float kCreepDistance = 0.5f;
constexpr float kQuickestCreepSeconds = 10.f;
constexpr float kSlowestCreepSeconds = 30.f;
constexpr float kBlownDistance = 20.f;
constexpr float kBlownSeconds = 1.f;
constexpr float kBlownAngle = 270.f;
constexpr float kFoamSeconds = 0.2f;
}  // namespace

void Drop::EnableDrop() {
    if (std::exchange(_isActive, true)) return;
    GetComponent<SpriteRenderer>()->SetEnabled(true);
    // Half a unit in 10 to 30 seconds: a drop that draws 20 creeps 0.025 units a second, and
    // neighbours move at different speeds.
    const float seconds = Random::Range(kQuickestCreepSeconds, kSlowestCreepSeconds);
    tween::MoveY(Owner(), Owner()->Position().y - kCreepDistance, seconds).SetEase(Ease::Linear);
    OnEnableDrop();
}

void Drop::DisableDrop() {
    // A drop that is still dry, or already blown off, stops here and is not counted.
    if (!std::exchange(_isActive, false)) return;
    tween::MoveX(Owner(), Owner()->Position().x - kBlownDistance, kBlownSeconds).SetEase(Ease::Linear);
    Owner()->SetEulerAngles({0.f, 0.f, kBlownAngle});
    OnDisableDrop();
}

void Bubbles::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<Shampoo>()) ActiveBubble();
}

void Bubbles::ActiveBubble() {
    // A shown blob is left alone: stopping it while it grows would leave it a speck.
    if (std::exchange(_isActivate, true)) return;
    _tween.Kill();
    // Has to be read before the scale is zeroed, since it is the size to grow back to.
    const Vec3 size = Owner()->LocalScale();
    Owner()->SetLocalScale(Vec3(0.f));
    _tween = tween::Scale(Owner(), size, kFoamSeconds).SetEase(Ease::InElastic);
    _tween.OnComplete({this, [this] { StartRoutine(Breathe(startScale, startScale)); }});
    SetVisible(true);
    OnEnterShampoo();
}

void Bubbles::DisableBubble() {
    if (!std::exchange(_isActivate, false)) return;
    // Ends the breathing that ActiveBubble starts after the growth, before the shrinking takes
    // over the scale.
    StopAllRoutines();
    _tween.Kill();
    _tween = tween::Scale(Owner(), 0.f, kFoamSeconds).SetEase(Ease::OutElastic);
    // Switching the blob off any sooner would kill this tween through OnDisable.
    _tween.OnComplete({this, [this] { Owner()->SetActive(false); }});
}

void CurlersSilhuette::SetBuisy() {
    // Raised before the flag is set, so listeners still find this place free while they run.
    OnSetCulers();
    _isBuisy = true;
}

void BrushArea::OnTriggerEnter(Collider& other) {
    if (other.GetComponent<Zelvaro::HairSalon::Brush>()) OnEnterBrushZone(true);
}

void BrushArea::OnTriggerExit(Collider& other) {
    if (other.GetComponent<Zelvaro::HairSalon::Brush>()) OnEnterBrushZone(false);
}

void Zelvaro::HairSalon::CharacterHairSalon::Describe(Fields& fields) {
    fields.Required("HairColor", HairColor);
    fields.Required("FrontHairMask", FrontHairMask);
    fields.Required("BackHairMask", BackHairMask);
}

void BubblesPaser::Describe(Fields& fields) {
    fields.Required("_blueBubble", _blueBubble);
    fields.Optional("_countOfBlueBubbles", _countOfBlueBubbles);
    fields.Optional("_topRightBorder", _topRightBorder);
    fields.Optional("_bottomLeftBorder", _bottomLeftBorder);
    fields.Optional("_minMaxScale", _minMaxScale);
    fields.Method("PasteBubbles", this, &BubblesPaser::PasteBubbles);
}

void BubblesPaser::PasteBubbles() {
    // Keeps the proportions of the model blob, whose x scale must not be zero. For a model of 2 by
    // 1 the ratio is 0.5, and a size of 0.8 gives 0.8 by 0.4.
    const float aspect = _blueBubble->LocalScale().y / _blueBubble->LocalScale().x;
    for (int made = 0; made < _countOfBlueBubbles; ++made) {
        const Vec3 place{Random::Range(_bottomLeftBorder.x, _topRightBorder.x),
                         Random::Range(_bottomLeftBorder.y, _topRightBorder.y), 0.f};
        const auto blob = Instantiate(_blueBubble, place, Euler({0.f, 0.f, float(Random::Range(0, 360))}));
        const float size = Random::Range(_minMaxScale.x, _minMaxScale.y);
        blob->SetLocalScale({size, size * aspect, 1.f});
    }
}
