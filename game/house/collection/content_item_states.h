#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

class ResourceBilling;

ENGINE_ENUM(ContentItemType, Free = 1, Paid = 2, SidekickPaid = 4);

/// One way for a content item to be open or locked, and what a tap on it then means.
class ContentItemState {
public:
    explicit ContentItemState(engine::Ref<engine::SceneObject> pricePanel) : _pricePanel(pricePanel) {}
    virtual ~ContentItemState() = default;

    virtual ContentItemType ItemType() const = 0;
    virtual void UpdateState() = 0;
    virtual void HandleClick() = 0;

    engine::Event<> OnLocked, OnUnlocked, OnSucceededClick, OnNeedToBuy;

protected:
    void ShowAs(bool isOpen);
    void NotifyOnLocked() { OnLocked(); }
    void NotifyOnUnlocked() { OnUnlocked(); }
    void NotifyOnSucceededClick() { OnSucceededClick(); }
    void NotifyOnNeedToBuy() { OnNeedToBuy(); }

private:
    engine::Ref<engine::SceneObject> _pricePanel;
};

/// Always open.
class FreeItemState : public ContentItemState {
public:
    using ContentItemState::ContentItemState;

    ContentItemType ItemType() const override { return ContentItemType::Free; }
    void UpdateState() override { ShowAs(true); }
    void HandleClick() override { NotifyOnSucceededClick(); }
};

/// Open once it has been bought.
class PaidItemState : public ContentItemState {
public:
    PaidItemState(engine::Ref<ResourceBilling> billing, std::string buyKey,
                  engine::Ref<engine::SceneObject> pricePanel);

    ContentItemType ItemType() const override { return ContentItemType::Paid; }
    void UpdateState() override { ShowAs(IsOpen()); }
    void HandleClick() override;

protected:
    virtual bool IsOpen() const;

private:
    engine::Ref<ResourceBilling> _billing;
    std::string _buyKey;
};

/// Open once it has been bought, or its sidekick has come out of a pack.
class SidekickPaidItemState : public PaidItemState {
public:
    SidekickPaidItemState(engine::Ref<ResourceBilling> billing, std::string buyKey, int sidekickID,
                          engine::Ref<engine::SceneObject> pricePanel);

    ContentItemType ItemType() const override { return ContentItemType::SidekickPaid; }

private:
    bool IsOpen() const override;

    int _sidekickID;
};
