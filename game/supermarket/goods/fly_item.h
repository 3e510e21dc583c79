#pragma once

#include "engine/base/enum.h"
#include "game/interaction/drag/drag_item.h"
#include "game/supermarket/customers/basket_provider.h"
#include "game/supermarket/goods/good_so.h"

namespace engine {
class SpriteRenderer;
}
class ISoundService;

/// A copy of a good, on its way between its shelf and a trolley or lying in one. Switched off, it is back in its
/// good's pool.
class FlyItem : public DragItem {
public:
    ENGINE_NESTED_ENUM(FlyItemState, None, InTrolley, FlyToTrolley, FlyBack, UpperTrolley, Drag);

    /// A copy has been given a place and sets off for it.
    static inline engine::Event<Goods> OnMoveToTrolley;
    static inline engine::Event<> OnTrolleyFull;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetSpriteNType(const GoodSO& good);
    void PrepareForReuse(engine::Vec3 position);
    /// Into the active trolley if it is held over it and there is room; otherwise back to the shelf.
    void MoveToTrolley() { SetOff(_state == FlyItemState::UpperTrolley); }
    /// The same from wherever it is.
    void ForceMoveToTrolley() { SetOff(true); }

    Goods Type() const { return _type; }
    const engine::SpritePtr& Sprite() const { return _sprite; }

private:
    void Construct(engine::Ref<ISoundService> soundService, engine::Ref<IBasketProvider> basketProvider);
    bool IsActiveTrolley(engine::Collider& other) const;
    void SetOff(bool towardsTrolley);
    void SlipFromFinger();
    void FlyBack(float share);
    void FlyToTrolley(float share);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    std::string _soundOnTake = "SFX_take_thing";

    engine::Ref<ISoundService> _soundService;
    engine::Ref<IBasketProvider> _basketProvider;
    Goods _type = Goods::None;
    engine::SpritePtr _sprite;
    FlyItemState _state = FlyItemState::None;
    engine::Vec3 _startPosition{0.f};
    engine::Ref<Trolley> _trolley;
    /// The place that is kept for it in that trolley, and where that lies in the trolley's own space.
    std::size_t _place = 0;
    engine::Vec3 _target{0.f};
    float _turn = 0.f;
};
