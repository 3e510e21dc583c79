/*
 * Turns a press on a list icon into a piece of furniture in the room. The press only records where
 * it began; `Update` then follows the pointer frame by frame and either drops the press or spawns
 * a piece. Spawning goes through the item factory, passes the piece's drag to the drag service and
 * ends by announcing the piece through `OnSelectedItem`.
 */
#include "game/house/editor/interior_panel_element.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/house/common/interior_events.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/interior/interior_item_factory.h"

using namespace engine;

ENGINE_COMPONENT(InteriorPanelElement);

namespace {

constexpr float kPullPixels = 20.f;
/// Clear of the panel.
constexpr Vec3 kSpawnOffset{-1.f, 0.f, 0.f};

}  // namespace

void InteriorPanelElement::Describe(Fields& fields) {
    fields.Required("_image", _image);
}

void InteriorPanelElement::OnPointerDown(PointerEvent& event) {
    if (!_canClick) return;
    isPressed = true;
    pressedPos = event.position;
}

void InteriorPanelElement::Update() {
    if (!isPressed) return;
    const Vec2 moved = Input::PointerPosition() - pressedPos;
    // Vertical movement is tested first, so it wins when both limits are passed in one frame: a
    // move of (-25, 22) drops the press, while (-25, 5) spawns.
    if (!Input::PointerHeld() || std::abs(moved.y) > kPullPixels) {
        isPressed = false;
    } else if (-moved.x > kPullPixels) {
        // Cleared before spawning, so that one press gives one piece however long the finger stays
        // down.
        isPressed = false;
        Spawn({Camera::Main()->PointerInWorld(), 0.f});
    }
}

void InteriorPanelElement::SetAsset(TypeInteriorItem type, int index, std::shared_ptr<Sprite> sprite) {
    _type = type;
    Index = index;
    _image->SetSprite(std::move(sprite));
    _image->SetEnabled(true);
    Owner()->SetPosition(Vec3(0.f));
    Owner()->SetLocalScale(Vec3(1.f));
}

void InteriorPanelElement::SelectItem() {
    EventBus::Invoke(Zelvaro::Components::EventsContainer::OnInteriorItemSelectInPanel{this});
}

void InteriorPanelElement::Release() {
    // `OnDestroy` comes through here too, when the image may already be gone.
    if (!_image) return;
    _image->SetSprite(nullptr);
    _image->SetEnabled(false);
}

void InteriorPanelElement::Spawn(Vec3 at) {
    const auto piece = GetService<IInteriorItemFactory>()->CreateEditorInteriorItem(_type, Index, at + kSpawnOffset);
    GetService<IDragService>()->SetDragItem(piece->GetComponent<Game::Features::DragFeature::Drag>());
    OnSelectedItem(piece);
}
