/*
 * Shows on a card a picture of what the card's doll has in her hand. BeautySalonCard holds the
 * link from card to doll; on being enabled, UIItemInHand follows it, takes the first sprite found
 * under the hand and copies it to its own image.
 */
#include "game/salon/hub/beauty_salon_card.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "game/interaction/dolls/panel/card.h"
#include "game/interaction/widgets/svg_image_custom.h"
#include "game/salon/hub/dolly_beauty_salon.h"

using namespace engine;

ENGINE_COMPONENT(BeautySalonCard);
ENGINE_COMPONENT(UIItemInHand);

namespace {
constexpr float kSizeOnCard = 0.25f;
}

void BeautySalonCard::Describe(Fields& fields) {
    fields.Optional("_card", _card);
    fields.Optional("_dollyBeautySalon", _dollyBeautySalon);
}

void UIItemInHand::Describe(Fields& fields) {
    fields.Optional("_card", _card);
    fields.Required("_image", _image);
    fields.Optional("_rectTransform", _rectTransform);
}

void UIItemInHand::OnEnable() {
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
    const auto doll = _card ? _card->DollyBeautySalon() : nullptr;
    if (!doll || !doll->HandPosition()) return;

    const auto pictures = doll->HandPosition()->GetComponentsInChildren<SpriteRenderer>();
    const auto held = std::ranges::find_if(pictures, [](const auto& picture) { return picture->sprite != nullptr; });
    const SpritePtr sprite = held != pictures.end() ? (*held)->sprite : nullptr;
    _image->SetSprite(sprite);
    // An empty hand makes the image fully transparent instead of leaving a blank white box.
    _image->SetColor(sprite ? Color::White() : Color::Clear());
    if (!sprite) return;
    // With both anchors at one point the size delta is the whole size: a 400 by 200 sprite shows
    // as 100 by 50.
    _rectTransform->SetAnchorMax(_rectTransform->AnchorMin());
    _rectTransform->SetSizeDelta(sprite->PixelSize() * kSizeOnCard);
}
