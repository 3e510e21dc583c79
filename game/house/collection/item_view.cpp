/*
 * Drives a card's look: its animator for turning and its images' material for the silhouette.
 */
#include "game/house/collection/item_view.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

using namespace engine;

ENGINE_COMPONENT(ItemViewAnimationController);
ENGINE_COMPONENT(ItemView);

void ItemViewAnimationController::Describe(Fields& fields) {
    fields.Required("_animator", _animator);
}

void ItemViewAnimationController::Turn(Side from, Side to) {
    // FlipToFace fires "Back" and sets "IsFace" to true, so the card starts on its back and ends
    // on its face.
    _animator->SetTrigger(from == Side::Face ? "Face" : "Back");
    _animator->SetBool("IsFace", to == Side::Face);
}

void ItemView::Describe(Fields& fields) {
    fields.Required("_rectTransform", _rectTransform);
    fields.Required("_itemImages", _itemImages);
    fields.Required("_frameImage", _frameImage);
    fields.Required("_backImage", _backImage);
    fields.Required("_hiddenMaterial", _hiddenMaterial);
    fields.Required("_animationController", _animationController);
}

void ItemView::SetHidden(bool hidden) {
    // Showing the card clears the material; one that an image had before hiding is not remembered.
    for (const auto& image : _itemImages) image->SetMaterial(hidden ? _hiddenMaterial : nullptr);
}
