#pragma once

#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Turns the frame's touches into pointer events, for UI and colliders alike. It always exists. A press goes to what is
/// drawn in front; only a collider that nobody listens to lets it through.
class EventSystem {
public:
    /// Switching it off lets go of whatever is held.
    static void SetEnabled(bool enabled);

    /// The UI pictures and colliders at a screen point, front first.
    static std::vector<PointerHit> RaycastAll(Vec2 screenPoint);
    static bool IsOverUi(Vec2 screenPoint);
    static bool IsPointerOverUi();
    /// Whether a press ends at this hit, or goes through it.
    static bool StopsPresses(const PointerHit& hit);
    /// What a press at this point would land on.
    static PointerHit PressTarget(Vec2 screenPoint);

    /// The control that was pressed last, which is where typed text goes.
    static Ref<SceneObject> Selected();
    static void SetSelected(Ref<SceneObject> object);

    /// An event at the pointer, knowing what is under it, for sending by hand.
    static std::shared_ptr<PointerEvent> MakeEvent();
    static std::shared_ptr<PointerEvent> MakeEvent(Vec2 screenPoint);

    /// Calls every enabled handler on the one object: `Send(doll, &IDrag::OnDrag, event)`. False when it has none.
    template <class Handler>
    static bool Send(Ref<SceneObject> object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
        return ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
    }
    static void Submit(Ref<SceneObject> object);

    /// The object itself, or its nearest parent, that has an enabled handler of this kind.
    template <class Handler>
    static Ref<SceneObject> FindHandler(Ref<SceneObject> object) {
        for (; object; object = object->Parent()) {
            for (const auto& component : object->ComponentList()) {
                if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
            }
        }
        return nullptr;
    }

    template <class Handler, class Call>
    static bool ForEachHandler(Ref<SceneObject> object, Call call) {
        if (!object) return false;
        // Chosen first: a handler that switches its object off must not rob the next one of the same event.
        std::vector<Ref<Component>> handlers;
        for (const auto& component : object->ComponentList()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
                handlers.emplace_back(component.get());
        }
        for (const Ref<Component>& handler : handlers) {
            if (handler) Guarded(handler.Get(), "a pointer event", [&] { call(dynamic_cast<Handler&>(*handler)); });
        }
        return !handlers.empty();
    }
};

/// Passes its object's pointer events on to whatever content has wired to them. It takes all of them, wired or not,
/// so none reaches a parent.
class EventTrigger : public Component,
                     public IPointerDown,
                     public IPointerUp,
                     public IPointerClick,
                     public IBeginDrag,
                     public IDrag,
                     public IEndDrag {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(PointerEvent&) override { down(); }
    void OnPointerUp(PointerEvent&) override { up(); }
    void OnPointerClick(PointerEvent&) override { click(); }
    void OnBeginDrag(PointerEvent&) override { beginDrag(); }
    void OnDrag(PointerEvent&) override { drag(); }
    void OnEndDrag(PointerEvent&) override { endDrag(); }

    SceneEvent<> down, up, click, beginDrag, drag, endDrag;
};

}  // namespace engine
