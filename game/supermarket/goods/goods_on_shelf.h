#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "game/flow/container/di_container.h"
#include "game/flow/scenes/initializable.h"
#include "game/interaction/touch/interactive_object.h"
#include "game/supermarket/customers/basket_provider.h"
#include "game/supermarket/goods/good_so.h"

class FlyItem;

class GoodsBase : public InteractiveObject {};

/// A good on its shelf, standing on its origin. It never leaves: what the child takes is one of a few copies.
class GoodsOnShelf : public GoodsBase,
                     public ILateInitializable,
                     public engine::IPointerDown,
                     public engine::IBeginDrag,
                     public engine::IDrag,
                     public engine::IPointerUp {
public:
    static inline engine::Event<Goods> OnTakeGood;
    /// A tap. The shopping list answers it, by launching a copy or by saying no.
    static inline engine::Event<Goods, engine::Ref<GoodsOnShelf>> OnGoodClicked;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void LateInitialize() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    /// Empty when every copy is in use.
    engine::Ref<FlyItem> ActivateFlyItem();
    void LaunchFlyItemToTrolley();
    void PlayWrongChoise();
    /// Pulses until stopped, to be noticed.
    void StartScale();
    void StopScale();

    const ::GoodSO& GoodSO() const { return *_goodSO; }
    void Stock(std::shared_ptr<::GoodSO> good, engine::Ref<FlyItem> flyItemPrefab);

private:
    void Construct(engine::Ref<DiContainer> container) { _container = container; }
    bool HasTrolleyToFill() const;

    std::shared_ptr<::GoodSO> _goodSO;
    engine::Ref<FlyItem> _flyItemPrefab;
    float _scaleOffset = 0.5f;
    /// In world units: a finger that strays this far is not tapping.
    float _clickThreshold = 0.15f;

    engine::Ref<DiContainer> _container;
    engine::Ref<IBasketProvider> _basketProvider;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<FlyItem>> _pool;
    engine::Ref<FlyItem> _dragged;
    engine::Vec3 _startScale{1.f};
    engine::Vec3 _startPosition{0.f};
    engine::Vec2 _pressPoint{0.f};
    engine::Tween _scaleSequence;
};
