/*
 * Gives a piece its identity and picture before announcing that it is ready, and takes it away
 * again by shrinking it, destroying its object and telling the event bus.
 */
#include "game/house/editor/editor_base_item.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/common/event_hubs.h"
#include "game/house/common/interior_events.h"
#include "game/house/common/markers.h"
#include "game/house/editor/editor_item_parts.h"

using namespace engine;

ENGINE_COMPONENT(EditorBaseItem);

void EditorBaseItem::Describe(Fields& fields) {
    BaseInteriorItem::Describe(fields);
    fields.Required("_visual", _visual);
    fields.Optional("_connector", _connector);
    fields.Optional("_objectIntersectionChecker", _objectIntersectionChecker);
    fields.Optional("_canvas", _canvas);
}

void EditorBaseItem::Init(std::string uniqueId, TypeInteriorItem type, int index, SpritePtr sprite) {
    Initialize(std::move(uniqueId), type, index);
    _visual->sprite = std::move(sprite);
    OnItemInit();
}

void EditorBaseItem::Init(std::string uniqueId, TypeInteriorItem type, int index, SpritePtr, Color color) {
    // The tint is set before the other overload raises `OnItemInit`, so listeners find the piece
    // complete. The sprite argument is ignored, and the picture already on the renderer is passed
    // on in its place.
    _visual->color = color;
    Init(std::move(uniqueId), type, index, _visual->sprite);
}

void EditorBaseItem::Release() {
    constexpr float kLastScale = 0.2f;
    constexpr float kShrinkSeconds = 0.3f;
    IsActive = false;
    // Nothing may pick it up again on its way out.
    if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
    // A second call during the shrink replaces the running tween, so that two of them do not both
    // scale the piece and end in `Vanish`.
    _tween.Kill();
    _tween = tween::Scale(Owner(), kLastScale, kShrinkSeconds)
                 .SetEase(Ease::InBack)
                 .OnComplete({this, &EditorBaseItem::Vanish});
}

void EditorBaseItem::Vanish() {
    Destroy(Owner());
    EventBus::Invoke(Zelvaro::Components::EventsContainer::OnInteriorItemDelete{this});
}
