/*
 * Takes one parcel from wrapped to opened: it is built from a template, dressed, and left to the
 * unpacking controller, whose report starts the toy's animation. While a parcel exists Open
 * returns at once, so Close belongs between two openings.
 */
#include "game/painting/gift/gift_panel.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/audio/audio_controller.h"
#include "game/painting/gift/gift_unpacking_controller.h"

using namespace engine;

ENGINE_COMPONENT(GiftPanel);

void GiftPanel::Describe(Fields& fields) {
    fields.Required("_parcelTemplate", _parcelTemplate);
    fields.Required("_papers", _papers);
    fields.Required("_toys", _toys);
    fields.Method("Open", this, &GiftPanel::Open);
    fields.Method("Close", this, &GiftPanel::Close);
}

void GiftPanel::Open() {
    if (_parcel) return;
    Owner()->SetPositionXY(Vec2(Camera::Main()->Owner()->Position()));
    Owner()->SetActive(true);
    AudioController::PlaySound("gift_open");

    _parcel = Instantiate(_parcelTemplate, Owner());
    const Ref<SceneObject> paper = _parcel->Find("Paper");
    // The count wraps round each list: with three papers and four toys, the fourth opening takes
    // paper 0 and toy 3. Neither list may be empty.
    paper->GetComponent<SpriteRenderer>()->sprite = _papers.at(_timesOpened % _papers.size());
    _parcel->Find("Toy")->GetComponent<SpriteRenderer>()->sprite = _toys.at(_timesOpened % _toys.size());
    ++_timesOpened;

    const auto unpacking = paper->GetComponent<Grolf::UnpackingGifts::GiftUnpackingController>();
    unpacking->OnComplete += {this, &GiftPanel::ShowToy};
    // Comes last because it measures the collider and copies the box sprite's texture as they are
    // at this moment.
    unpacking->Initialize();
}

void GiftPanel::ShowToy() {
    AudioController::PlaySound("gift_toy");
    _parcel->GetComponent<Animator>()->SetTrigger("Unwrapped");
}

void GiftPanel::Close() {
    DestroyImmediate(_parcel);
    Owner()->SetActive(false);
}
