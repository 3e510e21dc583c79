#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/house/locks/paid_config.h"

class IPersistentProgressService;
class LockUI;

/// Sits beside something lockable: shows its lock, blocks it while locked, and reports taps to the shopping service.
class PurchaseHandler : public engine::Component {
public:
    engine::Event<engine::Ref<PurchaseHandler>> OnClick;
    bool IsUnlocked = false;

    void Describe(engine::Fields& fields) override;
    void OnDisable() override;

    virtual void Initialize(const ::PaidConfig& config, bool unlocked);
    virtual void Lock();
    virtual void UnLock();
    /// Tells the child that she has too few coins.
    void Refuse();
    void Click() { OnClick(this); }
    const ::PaidConfig& PaidConfig() const { return _paidConfig.value(); }

private:
    void Construct(engine::Ref<IPersistentProgressService> progressService);
    void OnCoinsUpdate();

    engine::Ref<::LockUI> LockUI;
    std::optional<::PaidConfig> _paidConfig;
    engine::Ref<IPersistentProgressService> _progressService;
};
