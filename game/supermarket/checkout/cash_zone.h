#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_event.h"
#include "game/flow/scenes/initializable.h"
#include "game/supermarket/customers/basket_provider.h"

namespace engine {
class TextRenderer;
}
namespace Zelvaro::Map {
class CameraController;
}
class CameraControllerSupermarket;
class CharacterMovement;
class ICharacterPanelProvider;
class ISoundService;
class Scaling;

/// The till. It runs the goods along the belt and over the scanner one by one, adds up their price, and hands over to
/// the pay game.
class CashZone : public engine::Component, public IInitializable {
public:
    /// The checkout starts; passes the point where the customer is to stand.
    static inline engine::Event<engine::Ref<engine::SceneObject>> OnStartMove;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Initialize() override;
    void OnDisable() override;
    void OnTriggerStay(engine::Collider& other) override;

    /// Does nothing unless somebody is pushing the active trolley.
    void MoveToCashZone();
    int TotalPrice() const { return _totalPrice; }

private:
    void Open();
    engine::Routine PikGoods();
    void OnWaypoint(int waypoint);

    engine::Ref<Zelvaro::Map::CameraController> cameraController;
    engine::Ref<CameraControllerSupermarket> _cameraControllerSupermarket;
    std::vector<engine::Ref<engine::SceneObject>> _cashZonePath;
    /// The scanner, which is one of the path's points.
    engine::Ref<engine::SceneObject> _PIKPoint;
    engine::Ref<engine::SceneObject> _cashPoint;
    engine::Ref<engine::TextRenderer> _priceText;
    engine::Ref<engine::Collider> _collider2D;
    engine::Ref<engine::SceneObject> _shopButton;
    std::vector<engine::Ref<engine::SceneObject>> _objectsToDisable;

    engine::Ref<ISoundService> _soundService;
    engine::Ref<IBasketProvider> _basketProvider;
    std::vector<engine::Vec3> _pathGoods;
    int _totalPrice = 0;
};

namespace Zelvaro::Supermarket {

/// Appears when the list is complete, and sends the customer to the till.
class ShopButton : public engine::Component, public engine::IPointerClick {
public:
    static inline engine::Event<> OnClickShopButton;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnPointerClick(engine::PointerEvent&) override;

private:
    void Construct(engine::Ref<ICharacterPanelProvider> panelProvider) { _characterPanelProvider = panelProvider; }

    engine::Ref<CashZone> _cashZone;
    engine::Ref<CharacterMovement> _characterMovement;
    engine::Ref<Scaling> _scaling;
    engine::Ref<ICharacterPanelProvider> _characterPanelProvider;
};

}  // namespace Zelvaro::Supermarket

/// The bag at the end of the belt, which gives a little under each good.
class Package : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Construct(engine::Ref<ISoundService> soundService) { _soundService = soundService; }

    engine::Ref<ISoundService> _soundService;
    engine::Tween _squash;
};
