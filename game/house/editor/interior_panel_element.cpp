#include "game/house/editor/interior_panel_element.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/common/interior_events.h"
#include "game/house/editor/editor_base_item.h"
#include "game/house/interior/base_interior_item.h"
#include "game/house/interior/interior_item_factory.h"

using namespace engine;

ENGINE_COMPONENT(InteriorPanelElement);

namespace {

constexpr float kPullPixels = 20.f;
/// Clear of the panel.
constexpr Vec3 kSpawnOffset{-1.f, 0.f, 0.f};

/// The records the floor's save will hold once the pieces placed since it was set out are written: those it holds now,
/// even past the ones it sets out or naming a row the catalogue no longer has, and one for each new piece. A piece on
/// its way out still counts until its record is struck out.
std::size_t RecordsWhenLeft() {
    const InteriorSceneSaved* floor =
        GetService<IPersistentProgressService>()->Progress().Interior.FindFurnishedScene();
    const auto unsaved = std::ranges::count_if(FindAll<BaseInteriorItem>(), [floor](const auto& piece) {
        return piece->IsActive && !(floor && std::ranges::any_of(floor->DataItems, [&piece](const auto& record) {
                                        return piece->HadSave(record);
                                    }));
    });
    return (floor ? floor->DataItems.size() : 0) + static_cast<std::size_t>(unsaved);
}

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
    if (!Input::PointerHeld() || std::abs(moved.y) > kPullPixels) {
        isPressed = false;
    } else if (-moved.x > kPullPixels) {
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
    if (!_image) return;
    _image->SetSprite(nullptr);
    _image->SetEnabled(false);
}

void InteriorPanelElement::Spawn(Vec3 at) {
    // A floor sets out only its first records when it is loaded again, and a new piece's record goes after all the
    // others, so no more is handed out than fits among them. Wallpaper and floor coverings go onto the room and are
    // thrown away when let go, leaving no record, so they always come out.
    const bool coversTheRoom = _type == TypeInteriorItem::Wall || _type == TypeInteriorItem::Floor;
    if (!coversTheRoom && RecordsWhenLeft() >= InteriorSceneSaved::kMostPieces) return;
    const auto piece = GetService<IInteriorItemFactory>()->CreateEditorInteriorItem(_type, Index, at + kSpawnOffset);
    GetService<IDragService>()->SetDragItem(piece->GetComponent<Game::Features::DragFeature::Drag>());
    OnSelectedItem(piece);
}
