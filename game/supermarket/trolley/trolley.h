#pragma once

#include "engine/tween/tween.h"
#include "game/flow/scenes/initializable.h"
#include "game/interaction/drag/drag_item.h"
#include "game/supermarket/goods/goods.h"

class DollySupermaret;
class FlyItem;
class Trolley;
class TrolleyUIPanelController;

/// One place in a trolley. It is free, kept for a good that is still in the air, or filled.
struct TrolleyPointsContainer {
    /// A child of the trolley.
    engine::Ref<engine::SceneObject> PlaceInTrolley;
    bool IsFree = true;
    engine::Ref<::FlyItem> FlyItem;
    engine::Ref<Trolley> Owner;

    void Describe(engine::Fields& fields);
    void SetFlyItem(engine::Ref<::FlyItem> item);
    bool Holds(Goods good) const;
};

/// Holds a customer's goods; a tap shows them in a panel. When the dolls share one, it is dragged to whoever is to push
/// it. It is drawn facing left, and turned round in front of a doll.
class Trolley : public DragItem, public ILateInitializable {
public:
    engine::Event<engine::Ref<Trolley>, Goods> OnGoodAdded;
    engine::Event<Goods> OnGoodRemoved;
    std::vector<TrolleyPointsContainer> TrolleyPointsContainers;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void LateInitialize() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent&) override {}

    /// Null when it is full.
    TrolleyPointsContainer* FindFreePlace();
    int GetGoodCount(Goods good) const;
    /// In the order of the places.
    std::vector<std::pair<Goods, int>> GetAllGoodsWithCount() const;
    /// Takes out one copy.
    void RemoveGood(Goods good);

    void AssignToDolly(engine::Ref<DollySupermaret> doll);
    /// Parks it beside its doll while another one shops.
    void SetDeactivatePosition(engine::Ref<DollySupermaret> doll);
    void ReleaseFromDolly();
    engine::Ref<DollySupermaret> OwnerDolly() const { return _ownerDolly; }
    bool IsAttached() const { return static_cast<bool>(_ownerDolly); }

    void SetMultiBasketMode(bool isOn) { _isMultiBasketMode = isOn; }
    void ShowHelper() { _helper->SetActive(true); }
    void HideHelper() { _helper->SetActive(false); }
    void DisableUIBasketPanel() { _canOpenUiPanel = false; }

private:
    void Pulse();
    void OnCheckoutStart();
    void ForgetPress() { _isPressed = false; }
    engine::Ref<DollySupermaret> DollUnder(engine::Vec2 screenPoint) const;
    void MoveDown(float x);

    engine::Ref<engine::SceneObject> _visual, _helper;
    bool _canOpenUiPanel = true;
    bool _isMultiBasketMode = false;

    engine::Ref<TrolleyUIPanelController> _panel;
    engine::Ref<DollySupermaret> _ownerDolly;
    engine::Vec3 _defaultScale{1.f};
    engine::Tween _pulse;
    bool _isPressed = false;
};
