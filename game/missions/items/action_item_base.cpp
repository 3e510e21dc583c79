/*
 * Turns taps on a world object into events and an Action, and runs the helper pulse that asks for
 * a tap. Start records the resting transform, from which both the immediate stop of the pulse and
 * the squash of the touch scenery work, so it has to run before them. An accepted tap goes to
 * EventAggregator first, then to the object's own listeners, then to Action.
 */
#include "game/missions/items/action_item_base.h"

#include "engine/assets/fields.h"
#include "game/flow/audio/audio_controller.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/missions/items/extensions.h"

using namespace engine;

ENGINE_COMPONENT(FunTouchItem);

namespace {
constexpr float kPulseSeconds = 1.f;
constexpr float kSquashSeconds = 0.1f;
}  // namespace

void ActionItemBase::Describe(Fields& fields) {
    WorldSpaceButton::Describe(fields);
    fields.Optional("once", once);
    fields.Optional("clickAllowed", clickAllowed);
    fields.Optional("m_ButtonClickSound", m_ButtonClickSound);
    fields.Optional("WhenClick", WhenClick);
    fields.Method("SetClick", this, &ActionItemBase::SetClick);
    fields.Method("ClearClick", this, &ActionItemBase::ClearClick);
    fields.Method("EnableHelper", this, &ActionItemBase::EnableHelper);
    fields.Method("DisableHelper", this, &ActionItemBase::DisableHelper);
}

void ActionItemBase::Start() {
    DefaultPosition = Owner()->Position();
    StartScale = Owner()->LocalScale();
    StartRotation = Owner()->EulerAngles();
}

void ActionItemBase::OnClick() {
    if (!clickAllowed || (once && clicked)) return;
    if (m_ButtonClickSound) AudioController::PlaySound("Button - Click");
    // Set before the listeners are called, so a ClearClick from one of them holds, and with `once`
    // a click made inside them is refused.
    clicked = true;
    EventAggregator::Invoke(EventsContainer::OnItemClick<ActionItemBase>{this});
    WhenClick();
    Action();
}

void ActionItemBase::EnableHelper(float multiplier) {
    // A pulse already under way is brought to rest first; starting on top of it would take a
    // half-changed scale as the new base.
    if (HelperTween) return StopHelperAtRest([this, multiplier] { ActionItemBase::EnableHelper(multiplier); });
    HelperTween =
        tween::Scale(Owner(), Owner()->LocalScale().x * multiplier, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
}

void ActionItemBase::DisableHelper(Ref<SceneObject> transform) {
    if (transform != Owner()) return StopHelperAtRest(nullptr);
    HelperTween.Kill();
    Owner()->SetLocalScale(StartScale);
}

void ActionItemBase::StopHelperAtRest(Callback then) {
    HelperTween.OnStepComplete({this, [this, then] {
                                    // With a yoyo each step is one way: after 1 step the object is
                                    // at the far scale, after 2 it is back at rest.
                                    if (!Extensions::isEven(HelperTween.CompletedLoops())) return;
                                    HelperTween.Kill();
                                    then();
                                }});
}

void FunTouchItem::Describe(Fields& fields) {
    ActionItemBase::Describe(fields);
    fields.Optional("m_Jump", m_Jump);
    fields.Optional("m_JumpHeight", m_JumpHeight);
}

void FunTouchItem::Action() {
    // Finishes an earlier touch, so that two sequences do not move the object together.
    m_TouchSequence.Complete();
    m_TouchSequence = tween::Sequence(this).Append(Squash(1.05f, 0.95f));
    if (m_Jump) {
        m_TouchSequence.Append(Squash(0.9f, 1.1f))
            .Append(tween::MoveY(Owner(), DefaultPosition.y + m_JumpHeight, kSquashSeconds))
            .Join(Squash(1.f, 1.f))
            .Append(tween::MoveY(Owner(), DefaultPosition.y, kSquashSeconds))
            .Join(Squash(0.93f, 1.06f))
            .Append(Squash(1.04f, 0.95f));
    } else {
        m_TouchSequence.Append(Squash(0.88f, 1.12f)).Append(Squash(1.07f, 0.92f)).Append(Squash(0.94f, 1.05f));
    }
    m_TouchSequence.Append(tween::Scale(Owner(), StartScale.x, kSquashSeconds));
}

Tween FunTouchItem::Squash(float x, float y) {
    // On a start scale of 2, the factors 0.9 and 1.1 give 1.8 by 2.2.
    return tween::Scale(Owner(), StartScale * Vec3(x, y, 1.f), kSquashSeconds);
}
