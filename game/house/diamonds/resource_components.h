#pragma once

#include "engine/scene/scene_event.h"
#include "engine/scene/scene_object.h"
#include "game/house/diamonds/resource.h"

namespace engine {
class Text;
class TextRenderer;
}  // namespace engine

/// A price in one currency, paid on request.
class ResourceBilling : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int Price() const { return _price; }
    void SetPrice(int price);
    ::ResourceType ResourceType() const { return _resourceType; }
    bool IsCanConsume() { return IsCanConsumeResource(); }
    void Buy();

    engine::SceneEvent<>& OnPurchaseSucceeded() { return _onPurchaseSucceeded; }
    engine::SceneEvent<>& OnPurchaseFailed() { return _onPurchaseFailed; }
    engine::SceneEvent<int>& OnPriceChanged() { return _onPriceChanged; }

    /// While false, Buy does nothing at all.
    bool IsActive = true;

private:
    bool IsCanConsumeResource();

    ::ResourceType _resourceType = ::ResourceType::None;
    int _price = 0;
    engine::SceneEvent<> _onPurchaseSucceeded, _onPurchaseFailed;
    engine::SceneEvent<int> _onPriceChanged;
    std::shared_ptr<Resource> _resource;
};

/// Keeps a price tag showing its billing's price.
class PriceTextSetter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void SetPriceToText();

private:
    engine::Ref<ResourceBilling> _resourceBilling;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::TextRenderer> _worldText;
    bool _isSetPriceOnStart = true;
};

/// A counter that shows how much there is of one currency.
class ResourceView : public engine::Component {
public:
    static inline engine::Event<> OnForceUpdateAll;
    /// Refreshes also the counters that do not follow changes by themselves.
    static void ForceUpdateAll() { OnForceUpdateAll(); }

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    ResourceType Type() const { return _resourceType; }
    void SetType(ResourceType type);
    const std::shared_ptr<::Resource>& Resource() const { return _resource; }
    /// The number on show.
    int TextCount() const { return _textCount; }

private:
    void OnCountUpdate();
    void Refresh();

    ResourceType _resourceType = ResourceType::Diamonds;
    engine::Ref<engine::Text> _text;
    bool _updateTextByEvent = true;
    bool _isUpdateOnStart = true;
    bool _isUpdateOnAwake = false;
    int _textCount = 0;
    std::shared_ptr<::Resource> _resource;
};
