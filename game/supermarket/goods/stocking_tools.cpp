/*
 * Prepares pictures in bulk through two methods that are registered in Describe. One matches
 * pictures to goods by sprite name and equips them to be taken; the other gives each picture a
 * sprite with a new pivot.
 */
#include "game/supermarket/goods/stocking_tools.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/supermarket/goods/fly_item.h"
#include "game/supermarket/goods/goods_on_shelf.h"

using namespace engine;

ENGINE_DATA(GoodsContainerSO);
ENGINE_COMPONENT(GoodsOnShelfCreator);
ENGINE_COMPONENT(DevScene);

void GoodsContainerSO::Describe(Fields& fields) {
    fields.Optional("GoodSOs", GoodSOs);
    fields.Optional("Sprites", Sprites);
    fields.Optional("StartIndex", StartIndex);
    fields.Optional("Path", Path);
    fields.Optional("Names", Names);
}

void GoodsOnShelfCreator::Describe(Fields& fields) {
    fields.Required("_sprites", _sprites);
    fields.Required("_goods", _goods);
    fields.Required("_flyItemPrefab", _flyItemPrefab);
    fields.Method("Create", this, &GoodsOnShelfCreator::Create);
}

void GoodsOnShelfCreator::Create() {
    for (const auto& picture : _sprites) {
        // The sprite's name must equal the good's enum name exactly. The first match is used, and
        // a picture without one is left as it was.
        const auto good = std::ranges::find(_goods->GoodSOs, picture->sprite->Name(),
                                            [](const auto& candidate) { return EnumName(candidate->Goods()); });
        if (good == _goods->GoodSOs.end()) continue;
        const Ref<SceneObject> object = picture->Owner();
        // Components are fetched before any is added, so a second run reuses them instead of
        // stacking up duplicates.
        const auto collider = object->GetOrAddComponent<BoxCollider>();
        collider->FitToSprite();
        collider->SetIsTrigger(true);
        object->GetOrAddComponent<Rigidbody>()->SetType(BodyType::Kinematic);
        object->GetOrAddComponent<GoodsOnShelf>()->Stock(*good, _flyItemPrefab);
    }
}

void DevScene::Describe(Fields& fields) {
    fields.Required("_sprites", _sprites);
    fields.Optional("_pivot", _pivot);
    fields.Method("SetPivots", this, &DevScene::SetPivots);
}

void DevScene::SetPivots() {
    for (const auto& picture : _sprites) {
        // The texture and the pixels per unit are carried over from the old sprite.
        picture->sprite = Sprite::Create(picture->sprite->GetTexture(), _pivot, picture->sprite->PixelsPerUnit());
    }
}
