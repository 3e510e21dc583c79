/*
 * Implements the two kinds of wardrobe button: one that puts a single item on the doll and one
 * that stands for a whole category. An item button copies what it needs from its data asset and,
 * when tapped, announces the item before asking the dressing service to put it on. A category
 * button only reports its type and shows whether it is current.
 */
#include "game/salon/dressing/dressing_buttons.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/dressing_service.h"

using namespace engine;

ENGINE_COMPONENT(ClothesButton);
ENGINE_COMPONENT(DressingCategoryButton);

void ClothesButton::Describe(Fields& fields) {
    fields.Required("_view", _view);
    fields.Inject(this, &ClothesButton::Construct);
}

void ClothesButton::Construct(Ref<IDressingService> dressingService) {
    _dressingService = dressingService;
}

void ClothesButton::Initialize(const DressingItemSO& item) {
    _view->SetSprite(item.Icon);
    _view->SetColor(item.ColorIcon);
    _type = item.Type;
    _id = item.Id;
}

void ClothesButton::OnPointerClick(PointerEvent&) {
    // With interaction off, a tap neither raises the event nor dresses the doll.
    if (!_isInteraction) return;
    Selected(_type, _id);
    _dressingService->PutOnDefaultDoll(_type, _id);
}

void DressingCategoryButton::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("_selectMarker", _selectMarker);
    fields.Required("_image", _image);
}

void DressingCategoryButton::ShowAsCurrent(bool isCurrent) {
    _selectMarker->SetActive(isCurrent);
    _image->SetEnabled(!isCurrent);
}
