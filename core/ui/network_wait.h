#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/network.h"
#include "engine/ui/pointer_event.h"

namespace WEQ {

class WarningPanel;

/// One wait for a connection that downloads may use, with a panel that says why.
class WaitAllowInternet {
public:
    using Predicate = std::function<bool()>;

    /// Whether the carrier's data will not do. It lasts for the run.
    static inline bool isUseWiFiOnly = false;
    static std::string LangTextWaitNetworcConnection();

    /// Both are asked every frame: whether to go on waiting, and whether the panel may show.
    explicit WaitAllowInternet(Predicate stillWanted = nullptr, Predicate mayDisplay = nullptr);
    WaitAllowInternet(const WaitAllowInternet&) = delete;
    /// A wait that is stopped takes its panel along.
    ~WaitAllowInternet();

    /// One frame's step; false when the wait is over.
    bool MoveNext();
    void Reset() {}
    void HideMessage();
    bool dialogVisible() const { return _dialogVisible; }

private:
    void ShowWiFiQuestion();

    Predicate IsStillWaitReachable;
    Predicate isDisplayDialog;
    bool _dialogVisible = false;
    std::optional<engine::NetworkReachability> currentReachability;
    engine::Ref<WarningPanel> panel;
};

class NetworkReachabilityHandler {
public:
    static bool isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly; }
    static void SetUseWiFiOnly(bool wiFiOnly) { WaitAllowInternet::isUseWiFiOnly = wiFiOnly; }
    static std::string LangTextWaitNetworcConnection() { return WaitAllowInternet::LangTextWaitNetworcConnection(); }

    static engine::Routine WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable = nullptr,
                                            WaitAllowInternet::Predicate isDisplayDialog = nullptr);
};

namespace Utility {

/// Covers a button with a plug while the device is offline.
class NoInternetPlug : public engine::Component, public engine::IPointerDown {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEvent& event) override;

private:
    void Refresh();

    engine::Ref<engine::SceneObject> plug;
    bool forAssetBundlesOnly = false;
    engine::RoutineHandle _repeat;
};

}  // namespace Utility
}  // namespace WEQ
