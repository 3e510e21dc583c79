/*
 * Reads the surface marks' settings from their assets and applies the two that act on their own
 * object: a placeholder moves it to its layer on waking, and the collider fitter resizes its box
 * on enabling.
 */
#include "game/house/common/markers.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

ENGINE_COMPONENT(Connector);
ENGINE_COMPONENT(ConnectorArea);
ENGINE_COMPONENT(Placeholder);
ENGINE_COMPONENT(Zelvaro::Components::ColliderFitSprite);

void ConnectorMark::Describe(Fields& fields) {
    fields.Optional("_typeConnector", _typeConnector);
}

void Placeholder::Describe(Fields& fields) {
    fields.Optional("_type", _type);
}

void Placeholder::Awake() {
    Owner()->SetLayer(kLayer);
}

void Zelvaro::Components::ColliderFitSprite::Describe(Fields& fields) {
    fields.Required("_sprite", _sprite);
}

void Zelvaro::Components::ColliderFitSprite::OnEnable() {
    const Vec2 scale = Owner()->WorldScale();
    // A zero scale cannot be divided by, so the collider keeps its size.
    if (scale.x == 0.f || scale.y == 0.f) return;
    // The division takes the object's own scale back out: bounds 4 wide at scale 2 give a box 2
    // wide.
    GetComponent<BoxCollider>()->SetSize(_sprite->Bounds().Size() / scale);
}
