#pragma once

#include "engine/assets/resources.h"
#include "engine/render/sprite.h"
#include "game/supermarket/goods/goods.h"

/// A good and its picture, whose pivot is in its middle.
class GoodSO : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;

    ::Goods Goods() const { return _goods; }
    const engine::SpritePtr& Sprite() const { return _sprite; }
    void SetGood(::Goods good) { _goods = good; }
    void SetSprite(engine::SpritePtr sprite) { _sprite = std::move(sprite); }

private:
    ::Goods _goods = ::Goods::None;
    engine::SpritePtr _sprite;
};

/// The same pair, as the shopping list keeps it.
struct GoodsNSpriteContainer {
    ::Goods Goods = ::Goods::None;
    engine::SpritePtr Sprite;
};
