#pragma once

#include "core/audio/playing_sound.h"
#include "engine/tween/tween.h"
#include "game/flow/container/di_container.h"
#include "game/flow/scenes/initializable.h"
#include "game/supermarket/customers/basket_provider.h"
#include "game/supermarket/goods/goods.h"

enum class FingerAnimation;
namespace Zelvaro {
class Finger;
}
class CameraControllerSupermarket;
class GoodsOnShelf;
class ICharacterPanelProvider;
class ISoundService;
class OrderController;
class PanelController;
class PointerSwitcher;
class TibloSupermarket;

/// Guides the child with the hand and the narrator. Every visit begins with how to take a doll out; the first one goes
/// on to the shelves, to each good in turn and to the till, with everything else locked.
class FingerTutorialSupermarket : public engine::Component, public IInitializable {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override { _basketProvider = _container->GetService<IBasketProvider>(); }

    void StartDefaultTutorial();
    void StartFirstTutorial();

private:
    void Construct(engine::Ref<ICharacterPanelProvider> characterPanelProvider, engine::Ref<ISoundService> soundService,
                   engine::Ref<DiContainer> container);

    // The steps, in the order in which they come.
    void PointAtPanelButton(engine::Vec3 offset);
    void OnPanelOpened();
    void OnDollTaken();
    engine::Routine ClosePanel();
    void PointAtSwitcher();
    void OnSwitcherClicked();
    void LeadToNextGood();
    void SwipeToTrolley();
    void OnItemPressed();
    void OnGoodFlies(Goods good);
    void OnAllGoodsFound();
    void OnCheckoutStarted();
    void OnPaid();

    void ShowHandAt(engine::Vec3 position, FingerAnimation gesture);
    void ShowTrolleyHelper();
    void HideTrolleyHelper();
    void StopFollowingTouches();
    /// Cuts the line before it short.
    PlayingSound Say(const std::string& line);

    engine::Ref<Zelvaro::Finger> _finger;
    engine::Ref<CameraControllerSupermarket> _cameraController;
    /// The one that leads to the goods on the first visit, which hides the others.
    engine::Ref<PointerSwitcher> _beautySalonPointerSwitchers;
    std::vector<engine::Ref<PointerSwitcher>> _pointerSwitchers;
    engine::Ref<engine::SceneObject> _beautySalonRightBorder;
    /// Those still to be fetched. They have to be the goods of the salon's shopping list.
    std::vector<engine::Ref<GoodsOnShelf>> _goodsOnShelvesTutorial;
    engine::Ref<OrderController> _orderController;
    engine::Ref<engine::SceneObject> _supermarketZonePointer;
    engine::Ref<TibloSupermarket> _tibloSupermarket;

    engine::Ref<ICharacterPanelProvider> _characterPanelProvider;
    engine::Ref<ISoundService> _soundService;
    engine::Ref<DiContainer> _container;
    engine::Ref<IBasketProvider> _basketProvider;
    engine::Ref<PanelController> _characterPanelController;
    PlayingSound _playingSound;
    engine::Tween _delayedCallShowFinger, _delayedCallUnlockGood;
    bool _isFirstTutorial = false;
    bool _isTutorialComplete = false;
};
