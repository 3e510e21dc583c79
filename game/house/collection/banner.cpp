/*
 * Runs a card pack from its draw to its cards. BannerItemsLoader builds one card for each drawn
 * id, ItemsViewFlipper turns them as the pack enters or leaves the middle, and Banner ties both to
 * the two purchases. New ids can be drawn while the old cards are still on view, because the cards
 * change only when LoadItems runs.
 */
#include "game/house/collection/banner.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "game/house/collection/sidekick_items_container.h"

using namespace engine;

ENGINE_COMPONENT(BannerItemsLoader);
ENGINE_COMPONENT(ItemsViewFlipper);
ENGINE_COMPONENT(Banner);

namespace {
constexpr const char* kCardFolder = "Sidekick/ViewItems/";
constexpr float kFaceUpReach = 1.f;
constexpr float kSecondsBetweenFlips = 0.1f;
constexpr float kShuffleSeconds = 1.f;
}  // namespace

void BannerItemsLoader::Describe(Fields& fields) {
    fields.Required("_sidekickItemsContainer", _sidekickItemsContainer);
    fields.Required("_spawnPoints", _spawnPoints);
    fields.Optional("_hiddenItemsNumber", _hiddenItemsNumber);
    fields.Required("_parent", _parent);
}

const std::vector<int>& BannerItemsLoader::ItemIDs() const {
    return _sidekickItemsContainer->ItemIDs();
}

void BannerItemsLoader::LoadItems(bool isBack) {
    _items.clear();
    for (const int id : ItemIDs()) {
        // The number of cards made so far picks the place, so there must be a spawn point for
        // every id; at() throws when they run out.
        const Ref<SceneObject> place = _spawnPoints.at(_items.size())->Owner();
        const auto card = Instantiate(Resources::LoadTemplate<ItemView>(kCardFolder + std::to_string(id)), _parent);
        card->Owner()->SetPosition(place->Position());
        card->Owner()->SetLocalScale(place->LocalScale());
        isBack ? card->SetBack() : card->SetFace();
        // Tested before the card is added: with _hiddenItemsNumber at 2, the cards at 0 and 1 are
        // hidden and the next is not.
        card->SetHidden(std::ssize(_items) < _hiddenItemsNumber);
        _items.push_back(card);
    }
}

void BannerItemsLoader::DestroyItems() {
    for (const auto& card : _items) {
        // A card may already be gone. The list itself is left for LoadItems to clear.
        if (card) Destroy(card->Owner());
    }
}

void BannerItemsLoader::GenerateNewItems() {
    _sidekickItemsContainer->GetNewRandomItems();
}

void ItemsViewFlipper::Describe(Fields& fields) {
    fields.Required("_bannerItemsLoader", _bannerItemsLoader);
}

void ItemsViewFlipper::Update() {
    const bool isInTheMiddle = std::abs(Owner()->Position().x) < kFaceUpReach;
    if (isInTheMiddle != _isFace) Flip(isInTheMiddle);
}

void ItemsViewFlipper::Flip(bool toFace) {
    // Drops turns still waiting from the last flip, which would otherwise turn cards the wrong way
    // later.
    _flipSequence.Kill();
    _flipSequence = tween::Sequence(this);
    float time = 0.f;
    for (const auto& card : _bannerItemsLoader->ItemViews()) {
        if (card) _flipSequence.InsertCallback(time, {card, toFace ? &ItemView::FlipToFace : &ItemView::FlipToBack});
        // Time moves on for a missing card too, so the others keep their beat: 0, 0.1, 0.2
        // seconds.
        time += kSecondsBetweenFlips;
    }
    // Set at once and not when the last card has turned, or Update would start the flip afresh on
    // every frame.
    _isFace = toFace;
}

void Banner::Describe(Fields& fields) {
    fields.Required("_bannerItemsLoader", _bannerItemsLoader);
    fields.Required("_flipper", _flipper);
    fields.Required("_graphicRaycaster", _graphicRaycaster);
    fields.Method("Button_OnPurchaseSucceeded", this, &Banner::Button_OnPurchaseSucceeded);
    fields.Method("Button_OnShufflePurchaseSucceeded", this, &Banner::Button_OnShufflePurchaseSucceeded);
}

bool Banner::IsInteractable() const {
    return _graphicRaycaster->IsEnabled();
}

void Banner::SetIsInteractable(bool interactable) {
    _graphicRaycaster->SetEnabled(interactable);
    OnInteractableChanged(interactable);
}

void Banner::Button_OnPurchaseSucceeded() {
    // Every card, and the next draw made by those who hear of the purchase, go to the disk at once.
    const Prefs::OneWrite opening;
    // Must come before the event, whose listeners may draw new ids into the same list.
    for (const int id : ItemIDs()) SidekickSystem::SetUnlocked(id);
    SetIsInteractable(false);
    OnPurchaseSucceeded(this);
}

void Banner::Button_OnShufflePurchaseSucceeded() {
    SetIsInteractable(false);
    // Keeps Update from turning the old cards face up again while the shuffle waits.
    _flipper->SetEnabled(false);
    _flipper->FlipToBack();
    GenerateNewItems();
    OnShufflePurchaseSucceeded(this);
    CallAfter(kShuffleSeconds, {this, &Banner::DealShuffledCards});
}

void Banner::DealShuffledCards() {
    SetIsInteractable(true);
    // The old cards must go first, since LoadItems forgets them and nothing here could reach them
    // afterwards.
    _bannerItemsLoader->DestroyItems();
    _bannerItemsLoader->LoadItems(true);
    _flipper->FlipToFace();
    _flipper->SetEnabled(true);
}

void Banner::LoadItems() {
    SetIsInteractable(true);
    _bannerItemsLoader->LoadItems(false);
    OnItemsLoaded();
}
