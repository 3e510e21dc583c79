/*
 * Connects currencies to buttons and labels. A billing checks its price against the currency,
 * takes it and reports success or failure; a price tag follows the billing's price, and a counter
 * follows the currency's amount. The labels do not poll: they redraw on events, on request or as
 * they start up.
 */
#include "game/house/diamonds/resource_components.h"

#include "engine/assets/fields.h"
#include "engine/render/text_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"

using namespace engine;

ENGINE_COMPONENT(ResourceBilling);
ENGINE_COMPONENT(PriceTextSetter);
ENGINE_COMPONENT(ResourceView);

void ResourceBilling::Describe(Fields& fields) {
    fields.Optional("IsActive", IsActive);
    fields.Optional("_resourceType", _resourceType);
    fields.Optional("_price", _price);
    fields.Optional("_onPurchaseSucceeded", _onPurchaseSucceeded);
    fields.Optional("_onPurchaseFailed", _onPurchaseFailed);
    fields.Optional("_onPriceChanged", _onPriceChanged);
    fields.Method("Buy", this, &ResourceBilling::Buy);
}

void ResourceBilling::SetPrice(int price) {
    // Must come before the event, as the price tag reads the price from the billing and not from
    // the event.
    _price = price;
    _onPriceChanged(price);
}

bool ResourceBilling::IsCanConsumeResource() {
    // Fetched on first need and then kept. For types other than diamonds each fetch gives a
    // separate object, so the check and the payment have to use the same one.
    if (!_resource) _resource = ResourceSystem::GetResource(_resourceType);
    return _resource->IsCanConsume(_price);
}

void ResourceBilling::Buy() {
    if (!IsActive) return;
    // This call also fetches the resource that is used below.
    if (!IsCanConsumeResource()) return _onPurchaseFailed();
    // What the price buys is stored by the listeners, and goes to the disk with it.
    const Prefs::OneWrite purchase;
    // Taken before success is reported, so listeners see the reduced amount: 50 with a price of 20
    // leaves 30. A price equal to the amount passes the check and leaves 0.
    _resource->ChangeCountValue(_resource->Count() - _price);
    _onPurchaseSucceeded();
}

void PriceTextSetter::Describe(Fields& fields) {
    fields.Required("_resourceBilling", _resourceBilling);
    fields.Optional("_text", _text);
    fields.Optional("_worldText", _worldText);
    fields.Optional("_isSetPriceOnStart", _isSetPriceOnStart);
}

void PriceTextSetter::Awake() {
    _resourceBilling->OnPriceChanged() += {this, &PriceTextSetter::SetPriceToText};
}

void PriceTextSetter::Start() {
    if (_isSetPriceOnStart) SetPriceToText();
}

void PriceTextSetter::SetPriceToText() {
    const std::string price = std::to_string(_resourceBilling->Price());
    // Both labels are optional, and a tag may have either or both.
    if (_text) _text->SetText(price);
    if (_worldText) _worldText->text = price;
}

void ResourceView::Describe(Fields& fields) {
    fields.Optional("_resourceType", _resourceType);
    fields.Required("_text", _text);
    fields.Optional("_updateTextByEvent", _updateTextByEvent);
    fields.Optional("_isUpdateOnStart", _isUpdateOnStart);
    fields.Optional("_isUpdateOnAwake", _isUpdateOnAwake);
}

void ResourceView::Awake() {
    // Has to precede any refresh, which reads the resource without checking it.
    SetType(_resourceType);
    OnForceUpdateAll += {this, &ResourceView::Refresh};
    if (_isUpdateOnAwake) Refresh();
}

void ResourceView::Start() {
    if (_isUpdateOnStart) Refresh();
}

void ResourceView::SetType(ResourceType type) {
    // Leaves the old resource first. Diamonds are one shared object, so setting that type twice
    // would otherwise subscribe twice.
    if (_resource) _resource->OnCountUpdate -= {this, &ResourceView::OnCountUpdate};
    _resourceType = type;
    // The label is not redrawn here; it keeps the old number until the next refresh.
    _resource = ResourceSystem::GetResource(type);
    _resource->OnCountUpdate += {this, &ResourceView::OnCountUpdate};
}

void ResourceView::OnCountUpdate() {
    // A counter that does not follow events holds its number until it is forced to update, which
    // lets it lag behind the real amount.
    if (_updateTextByEvent) Refresh();
}

void ResourceView::Refresh() {
    _textCount = _resource->Count();
    _text->SetText(std::to_string(_textCount));
}
