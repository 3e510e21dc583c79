/*
 * Runs an item's life from locked to bought. Awake builds one state object per item type, and taps
 * and refreshes go to the current one. The states answer through events, which OnEnable ties to
 * the content's events and to Buy. A purchase is stored under a key made from the item's unique
 * ID, and the states read that key again when asked. The price setter gives the billing beside the
 * item its price.
 */
#include "game/house/collection/content_item.h"

#include "core/runtime/coroutine_handler.h"
#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "game/flow/common/unique_id.h"
#include "game/house/diamonds/resource_components.h"
#include "game/house/diamonds/resource_view_animation.h"

using namespace engine;
using Common::ContentItem;
using GameResources::AnimatedAccrualConsumption::ResourceViewInteractive;

ENGINE_COMPONENT(Common::ContentItem);
ENGINE_COMPONENT(ContentItemPriceSetter);

namespace {
/// Until the first diamond has arrived.
constexpr float kPriceLingerSeconds = 1.25f;
}  // namespace

bool ContentItem::IsItemBought(const std::string& id) {
    // Must build the same key as BuyKey, since it answers for an item that need not be loaded. An
    // ID of "7" gives "Content Item - 7".
    return Prefs::HasKey(PREFS_PREFIX + id);
}

void ContentItem::Describe(Fields& fields) {
    fields.Optional("_type", _type);
    fields.Optional("_sidekickID", _sidekickID);
    fields.Optional("_pricePanel", _pricePanel);
    fields.Required("_uniqueID", _uniqueID);
    fields.Required("_resourceBilling", _resourceBilling);
    fields.Optional("_onUnlockedEvent", _onUnlockedEvent);
    fields.Optional("_onLockedEvent", _onLockedEvent);
    fields.Optional("_onSucceededClickEvent", _onSucceededClickEvent);
    fields.Method("Click", this, &ContentItem::Click);
}

// The states must exist before OnEnable walks through them. The buy key is also fixed here, so the
// unique ID has to be available by now.
void ContentItem::Awake() {
    const auto add = [this](std::unique_ptr<ContentItemState> state) {
        const ItemType type = state->ItemType();
        _states[type] = std::move(state);
    };
    add(std::make_unique<FreeItemState>(_pricePanel));
    add(std::make_unique<PaidItemState>(_resourceBilling, BuyKey(), _pricePanel));
    add(std::make_unique<SidekickPaidItemState>(_resourceBilling, BuyKey(), _sidekickID, _pricePanel));
    SetState(_type);
}

void ContentItem::OnEnable() {
    // All states are connected, not just the current one, so SetState can switch later without
    // moving any listeners.
    for (const auto& [type, state] : _states) {
        state->OnLocked += {this, [this] { _onLockedEvent(); }};
        state->OnUnlocked += {this, [this] { _onUnlockedEvent(); }};
        state->OnSucceededClick += {this, [this] { _onSucceededClickEvent(); }};
        state->OnNeedToBuy += {this, &ContentItem::Buy};
    }
    // Repeats the refresh from Awake, this time with listeners attached, so the content's locked
    // or unlocked event is raised.
    if (_type != ItemType::Free) UpdateState();
}

void ContentItem::OnDisable() {
    for (const auto& [type, state] : _states) {
        // Without this, each new OnEnable would add a second set of listeners, and one tap could
        // then call Buy twice.
        for (Event<>* event : {&state->OnLocked, &state->OnUnlocked, &state->OnSucceededClick, &state->OnNeedToBuy})
            event->RemoveAllOf(this);
    }
}

void ContentItem::SetState(ItemType type) {
    _currentState = type;
    UpdateState();
}

void ContentItem::SetBoughtState() {
    Prefs::SetInt(BuyKey(), 1);
    Prefs::Save();
}

std::string ContentItem::BuyKey() const {
    return PREFS_PREFIX + _uniqueID->ID();
}

void ContentItem::Buy() {
    // Checked again although the state has already asked, because the payment follows directly.
    if (!_resourceBilling->IsCanConsume()) return;
    const Prefs::OneWrite purchase;
    _resourceBilling->Buy();
    SetBoughtState();
    ResourceViewInteractive::Consume(_resourceBilling->Price(), _resourceBilling->ResourceType(), Owner()->Position());
    // The price panel stays up while the diamonds fly, which is why UpdateState isn't called here:
    // it would hide the panel at once. The unlocked event is raised directly instead. A tap during
    // the wait already counts as one on an open item, since the key is stored.
    CoroutineHandler::Start(Seconds(kPriceLingerSeconds), {this, &ContentItem::HidePrice}, false);
    _onUnlockedEvent();
}

void ContentItem::HidePrice() {
    if (_pricePanel) _pricePanel->SetActive(false);
}

const std::map<Rarity, int> ContentItemPriceSetter::SidekickPrices{
    {Rarity::None, 20}, {Rarity::Common, 30}, {Rarity::Uncommon, 50}, {Rarity::Rare, 100}};

// A free item keeps whatever price its billing has. A sidekick's item is priced by rarity, so an
// Uncommon one costs 50; a rarity absent from the table would throw.
void ContentItemPriceSetter::Awake() {
    const Ref<ContentItem> item = GetComponent<ContentItem>();
    const Ref<ResourceBilling> billing = GetComponent<ResourceBilling>();
    if (item->Type() == ContentItemType::Paid) billing->SetPrice(PAID_ITEM_PRICE);
    if (item->Type() == ContentItemType::SidekickPaid) billing->SetPrice(SidekickPrices.at(item->GetRarity()));
}
