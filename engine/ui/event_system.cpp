/*
 * Turns the frame's touches into calls on the handlers of UI objects and colliders.
 * SendPointerEvents runs the frame: collider presses first, then the presses already under way,
 * then those of fingers that have just touched down. RaycastAll merges UI and collider hits into
 * one order, front first, and FrontTarget picks the one a press goes to. Each finger has a Press
 * in the file's shared list, whose event lives from touch to lift and is updated by LookUnder
 * before it is sent. Handlers may change that event, so its fields are read again after each call.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"

ENGINE_COMPONENT(engine::EventTrigger);

namespace engine {
namespace {

/// How far a finger may wobble before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.014f;

struct Press {
    std::shared_ptr<PointerEvent> event;
    /// The objects that have been told the finger is over them.
    std::vector<Ref<SceneObject>> entered;
    /// What the press went to, and where its click goes unless a handler hands the press on. A button inside a pressed
    /// object is clicked while the object hears the press; a click handler above it hears nothing.
    Ref<SceneObject> pressed, clicked;
};

bool isEnabled = true;
Ref<SceneObject> selected;
std::vector<Press> presses;
// Remembered between frames, so that the drag and up calls reach the object that got the down
// call, wherever the pointer has gone.
Ref<SceneObject> pressedCollider;

struct RankedHit {
    PointerHit hit;
    // Compared from left to right, and the greater is in front: overlay or not, then camera depth,
    // then sorting. An overlay at (true, 0) beats a canvas whose camera has depth 5, at (false,
    // 5).
    std::tuple<bool, float, DrawRank> rank;
};

/// Each of these two adds its hits front first.
void AddUiHits(Vec2 screenPoint, std::vector<RankedHit>& hits) {
    const std::vector<Ref<Canvas>> canvases = Canvas::All();
    // Canvases and their objects both come back to front, so both loops run in reverse. The
    // objects of one canvas share a rank, and the order they are added in is what separates them.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Ref<SceneObject>> objects = (*canvas)->Raycast(screenPoint);
        if (objects.empty()) continue;
        const Ref<Camera> camera = (*canvas)->WorldCamera();
        const Vec3 world = (*canvas)->ScreenToWorld(screenPoint);
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            // The depth is negated because the greater rank is in front: at equal layer and order,
            // z = 1 gives -1 and beats z = 2.
            const DrawRank rank{{(*canvas)->sortingLayer, (*canvas)->sortingOrder, -world.z}};
            hits.push_back({{*object, world, camera, true}, {!camera, camera ? camera->depth : 0.f, rank}});
        }
    }
}

/// Colliders take touches through the main camera alone, on the layers that it draws.
void AddColliderHits(Vec2 screenPoint, std::vector<RankedHit>& hits) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 world = camera->ScreenToWorld(screenPoint);
    for (const Ref<Collider>& collider : Physics::OverlapPointAll(world, static_cast<LayerMask>(camera->cullingMask))) {
        const Ref<SceneObject> object = collider->Owner();
        hits.push_back(
            {{object, {world, object->Position().z}, camera, false}, {false, camera->depth, RankOf(*object)}});
    }
}

bool HasColliderPress(Ref<SceneObject> object) {
    // The empty call is there for the return value, which tells whether a handler exists.
    return EventSystem::ForEachHandler<IColliderPress>(object, [](IColliderPress&) {});
}

PointerHit FrontTarget(const std::vector<PointerHit>& hits) {
    const auto found = std::ranges::find_if(hits, EventSystem::StopsPresses);
    // When no hit stops the press, the front one is still returned, and with no hits at all an
    // empty one.
    return found != hits.end() ? *found : hits.empty() ? PointerHit() : hits.front();
}

void LookUnder(PointerEvent& event) {
    event.hits = EventSystem::RaycastAll(event.position);
    event.currentHit = FrontTarget(event.hits);
    if (event.dragging && event.pointerDrag) {
        // What is carried is always under the finger; what matters is where it would be dropped.
        const auto beneath = std::ranges::find_if(
            event.hits, [&](const PointerHit& hit) { return !hit.object->IsChildOf(event.pointerDrag); });
        // If nothing but the carried object is there, the hit stays on it.
        if (beneath != event.hits.end()) event.currentHit = *beneath;
    }
    event.pointerEnter = event.currentHit.object;
}

// Compares the chains of parents, so only the difference is told. Moving from one button to its
// neighbor in the same panel sends an exit and an enter, and the panel hears nothing. A null
// object empties the chain and sends every remaining exit.
void SendEnterAndExit(Press& press, Ref<SceneObject> under) {
    std::vector<Ref<SceneObject>> now;
    for (; under; under = under->Parent()) now.push_back(under);
    const auto before = std::exchange(press.entered, now);
    for (const auto& object : before) {
        if (!std::ranges::count(now, object)) EventSystem::Send(object, &IPointerExit::OnPointerExit, *press.event);
    }
    for (const auto& object : now) {
        if (!std::ranges::count(before, object))
            EventSystem::Send(object, &IPointerEnter::OnPointerEnter, *press.event);
    }
}

void BeginPress(const Touch& touch) {
    Press press{EventSystem::MakeEvent(touch.position), {}, {}, {}};
    PointerEvent& event = *press.event;
    const Ref<SceneObject> target = event.currentHit.object;
    event.pointerId = touch.fingerId;
    event.eligibleForClick = true;
    // A press outside the selected object drops the selection, and one on something inside it
    // keeps it.
    if (selected && !(target && target->IsChildOf(selected))) selected = nullptr;
    SendEnterAndExit(press, target);

    const Ref<SceneObject> downHandler = EventSystem::FindHandler<IPointerDown>(target);
    const Ref<SceneObject> clickHandler = EventSystem::FindHandler<IPointerClick>(target);
    const bool clickIsNearer = clickHandler && (!downHandler || clickHandler->IsChildOf(downHandler));
    event.pointerDrag = EventSystem::FindHandler<IDrag>(target);
    // Without a down handler the press goes to the click handler, and failing that to one that
    // only wants the up event.
    event.pointerPress = press.pressed = downHandler    ? downHandler
                                         : clickHandler ? clickHandler
                                                        : EventSystem::FindHandler<IPointerUp>(target);
    press.clicked = clickIsNearer ? clickHandler : press.pressed;
    // The stored copy shares the event with this one, so what the down handler changes in it lasts
    // for the rest of the press.
    presses.push_back(press);
    EventSystem::Send(event.pointerPress, &IPointerDown::OnPointerDown, event);
}

void Drag(PointerEvent& event) {
    if (!event.pointerDrag) return;
    if (!event.dragging) {
        // On a screen 1000 pixels high, the finger has to move 14 pixels from where it went down.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold * Screen::Size().y) return;
        // Handlers tell a sideways drag from an upward one by this, so it covers the whole way so far.
        event.delta = event.position - event.pressPosition;
        EventSystem::Send(event.pointerDrag, &IBeginDrag::OnBeginDrag, event);
        event.dragging = true;
    }
    // An object that handles both the press and the drag keeps its press, and can still be clicked
    // when the finger lifts over it.
    if (event.pointerPress && event.pointerDrag && event.pointerPress != event.pointerDrag) {
        // The list has taken over from a button in it.
        EventSystem::Send(event.pointerPress, &IPointerUp::OnPointerUp, event);
        event.pointerPress = nullptr;
        event.eligibleForClick = false;
    }
    // The first frame of a drag sends this right after OnBeginDrag, with the same whole delta.
    EventSystem::Send(event.pointerDrag, &IDrag::OnDrag, event);
}

void EndPress(Press& press, bool isCanceled) {
    PointerEvent& event = *press.event;
    // Works from the hits rather than currentHit, which skips the carried object during a drag.
    // Needs the hits of the last LookUnder.
    const Ref<SceneObject> under = EventSystem::FindHandler<IPointerClick>(FrontTarget(event.hits).object);
    // If a handler has put another object in pointerPress, the click goes there instead. It is
    // settled before the up event, whose handlers may change the field again.
    const Ref<SceneObject> clicked = event.pointerPress == press.pressed ? press.clicked : event.pointerPress;
    EventSystem::Send(event.pointerPress, &IPointerUp::OnPointerUp, event);
    // Pressing one button and lifting over another clicks neither, because the handler under the
    // finger has to be the one that was pressed.
    if (!isCanceled && event.eligibleForClick && event.pointerPress && clicked == under)
        EventSystem::Send(clicked, &IPointerClick::OnPointerClick, event);
    if (event.dragging && event.pointerDrag) {
        // The drop comes before the end of the drag, while pointerDrag still names what is
        // carried. A canceled press skips the drop but still ends the drag.
        if (!isCanceled) EventSystem::Send(EventSystem::FindHandler<IDrop>(event.pointerEnter), &IDrop::OnDrop, event);
        EventSystem::Send(event.pointerDrag, &IEndDrag::OnEndDrag, event);
    }
    SendEnterAndExit(press, nullptr);
    event.dragging = false;
    // The event may be held elsewhere and outlive the press, so it must not go on naming these
    // objects.
    event.pointerPress = event.pointerDrag = nullptr;
}

/// False once the press is over.
bool ContinuePress(Press& press) {
    PointerEvent& event = *press.event;
    const auto touch = std::ranges::find(Input::Touches(), event.pointerId, &Touch::fingerId);
    // A finger that has vanished, or a system switched off, cancels the press: up, end of drag and
    // exits are sent, but no click or drop.
    if (!isEnabled || touch == Input::Touches().end()) {
        EndPress(press, true);
        return false;
    }
    event.position = touch->position;
    event.delta = touch->delta;
    // A resting finger gets no new hit test, so something that moves in under it is noticed once
    // the finger moves.
    if (touch->phase == TouchPhase::Stationary) return true;
    LookUnder(event);
    SendEnterAndExit(press, event.pointerEnter);
    // The lift has had its own LookUnder, so click and drop are judged by the final position. It
    // sends no further OnDrag.
    if (touch->IsLifted())
        EndPress(press, touch->phase == TouchPhase::Canceled);
    else
        Drag(event);
    return !touch->IsLifted();
}

void SendColliderPresses() {
    void (IColliderPress::*step)() = &IColliderPress::OnColliderDrag;
    if (Input::PointerDown()) {
        const std::vector<PointerHit> hits = EventSystem::RaycastAll(Input::PointerPosition());
        // Passes over UI hits and colliders without a handler, and takes the first one that
        // listens.
        const auto found =
            std::ranges::find_if(hits, [](const PointerHit& hit) { return !hit.isUi && HasColliderPress(hit.object); });
        pressedCollider = found == hits.end() ? nullptr : found->object;
        step = &IColliderPress::OnColliderDown;
    }
    // Copied before the field is cleared below, so the up call still has its object. With nothing
    // pressed it is null and nothing is sent.
    const Ref<SceneObject> object = pressedCollider;
    if (!Input::PointerHeld()) {
        pressedCollider = nullptr;
        step = &IColliderPress::OnColliderUp;
    }
    EventSystem::ForEachHandler<IColliderPress>(object, [step](IColliderPress& handler) { (handler.*step)(); });
}

void SendPointerEvents() {
    SendColliderPresses();
    // The list is taken out and refilled with the presses that go on, so adding to it does not
    // disturb the loop.
    for (Press& press : std::exchange(presses, {})) {
        if (ContinuePress(press)) presses.push_back(std::move(press));
    }
    // Comes after the loop above, so a new press is first continued in the next frame.
    for (const Touch& touch : Input::Touches()) {
        if (isEnabled && touch.phase == TouchPhase::Began) BeginPress(touch);
    }
}

}  // namespace

ENGINE_FRAME_STEP(PointerEvents, SendPointerEvents);

std::shared_ptr<PointerEvent> PointerEvent::Share() {
    // An event on the stack, like the one in Submit, has no shared owner, and the caller gets a
    // copy that may be kept.
    const std::shared_ptr<PointerEvent> live = weak_from_this().lock();
    return live ? live : std::make_shared<PointerEvent>(*this);
}

void EventSystem::SetEnabled(bool enabled) {
    // Presses under way are not ended here but canceled when the next frame step reaches them.
    isEnabled = enabled;
}
Ref<SceneObject> EventSystem::Selected() {
    return selected;
}
void EventSystem::SetSelected(Ref<SceneObject> object) {
    selected = object;
}

std::vector<PointerHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RankedHit> ranked;
    AddUiHits(screenPoint, ranked);
    AddColliderHits(screenPoint, ranked);
    // Being stable, the sort keeps the front-first order within a canvas, and puts UI before
    // colliders of equal rank.
    std::ranges::stable_sort(ranked, std::greater(), &RankedHit::rank);
    std::vector<PointerHit> hits;
    for (const RankedHit& entry : ranked) hits.push_back(entry.hit);
    return hits;
}

bool EventSystem::IsOverUi(Vec2 screenPoint) {
    std::vector<RankedHit> hits;
    AddUiHits(screenPoint, hits);
    return !hits.empty();
}

bool EventSystem::IsPointerOverUi() {
    return IsOverUi(Input::PointerPosition());
}

bool EventSystem::StopsPresses(const PointerHit& hit) {
    // A UI hit stops a press even without a handler. A collider does so only if it or a parent
    // handles down, click or drag.
    return hit.isUi || FindHandler<IPointerDown>(hit.object) || FindHandler<IPointerClick>(hit.object) ||
           FindHandler<IDrag>(hit.object);
}

PointerHit EventSystem::PressTarget(Vec2 screenPoint) {
    return FrontTarget(RaycastAll(screenPoint));
}

std::shared_ptr<PointerEvent> EventSystem::MakeEvent() {
    return MakeEvent(Input::PointerPosition());
}

std::shared_ptr<PointerEvent> EventSystem::MakeEvent(Vec2 screenPoint) {
    const auto event = std::make_shared<PointerEvent>();
    event->position = event->pressPosition = screenPoint;
    LookUnder(*event);
    // Keeps where the press began, while currentHit follows the finger.
    event->pressHit = event->currentHit;
    return event;
}

void EventSystem::Submit(Ref<SceneObject> object) {
    PointerEvent event;
    Send(object, &ISubmit::OnSubmit, event);
}

void EventTrigger::Describe(Fields& fields) {
    fields.Optional("down", down);
    fields.Optional("up", up);
    fields.Optional("click", click);
    fields.Optional("beginDrag", beginDrag);
    fields.Optional("drag", drag);
    fields.Optional("endDrag", endDrag);
}

}  // namespace engine
