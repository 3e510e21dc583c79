#pragma once

#include "engine/tween/tween.h"
#include "game/house/collection/item_view.h"

class SidekickItemsContainer;
namespace engine {
class GraphicRaycaster;
}

/// Lays a pack's draw out as cards.
class BannerItemsLoader : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { LoadItems(true); }

    const std::vector<int>& ItemIDs() const;
    const ItemViewList& ItemViews() const { return _items; }

    /// Forgets the cards before these without destroying them, as the reveal may have taken them.
    void LoadItems(bool isBack);
    void DestroyItems();
    void GenerateNewItems();

private:
    engine::Ref<SidekickItemsContainer> _sidekickItemsContainer;
    std::vector<engine::Ref<engine::RectTransform>> _spawnPoints;
    /// So many of the first cards are a surprise.
    int _hiddenItemsNumber = 0;
    engine::Ref<engine::SceneObject> _parent;
    ItemViewList _items;
};

/// Keeps a pack's cards face up while it is in the middle of the screen, which is taken to be at x = 0.
class ItemsViewFlipper : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

    void FlipToFace() { Flip(true); }
    void FlipToBack() { Flip(false); }

private:
    void Flip(bool toFace);

    engine::Ref<BannerItemsLoader> _bannerItemsLoader;
    bool _isFace = false;
    engine::Tween _flipSequence;
};

/// A card pack. Opening it gives the child the sidekicks that it shows; shuffling only shows others.
class Banner : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    const std::vector<int>& ItemIDs() const { return _bannerItemsLoader->ItemIDs(); }
    const ItemViewList& ItemViews() const { return _bannerItemsLoader->ItemViews(); }
    bool IsInteractable() const;
    void SetIsInteractable(bool interactable);

    void Button_OnPurchaseSucceeded();
    void Button_OnShufflePurchaseSucceeded();
    void GenerateNewItems() { _bannerItemsLoader->GenerateNewItems(); }
    void LoadItems();

    engine::Event<bool> OnInteractableChanged;
    engine::Event<engine::Ref<Banner>> OnPurchaseSucceeded, OnShufflePurchaseSucceeded;
    engine::Event<> OnItemsLoaded;

private:
    void DealShuffledCards();

    engine::Ref<BannerItemsLoader> _bannerItemsLoader;
    engine::Ref<ItemsViewFlipper> _flipper;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
};
