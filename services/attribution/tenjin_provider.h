#pragma once

#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/base/enum.h"
#include "platform/store.h"

ENGINE_ENUM(AppStoreType, unspecified, googleplay, amazon, other);

/// The resource "TenjinSettings". It ships without keys: the services file gives those.
class TenjinSettings : public engine::DataAsset {
public:
    void Describe(engine::Fields& fields) override;
    bool IsConsentRequired() const { return limitUserTracking; }

    std::string androidKey;
    std::string iOSKey;
    bool limitUserTracking = false;
    bool isIrldEnabled = false;
    bool isSkadEnabled = false;
    bool sendAttributionInfo = false;
    AppStoreType appStoreType = AppStoreType::unspecified;
};

/// Connects again whenever the game comes back from the background.
class TenjinCallbackObject : public engine::Component {
public:
    void OnApplicationPause(bool paused) override;
};

/// Finds out, once for each installation, whether the player came through an advert.
class TenjinProvider {
public:
    static constexpr const char* OrganicKey = "OrganicUser";
    /// Each handler is called at the next connection and then dropped.
    static inline engine::Event<> OnInitialized;

    static void Init();
    /// Also true while nothing is known.
    static bool IsOrganicUser();
    static void SendEvent(const std::string& name);
    static void SendEvent(const std::string& name, int value);
    static std::string GetAnalyticsInstallationId() { return Package().InstallationId(); }
    static engine::RoutineHandle StartCoroutine(engine::Routine routine);

private:
    friend class TenjinCallbackObject;

    static const TenjinSettings& Settings();
    static platform::Attribution& Package();
    static engine::Ref<TenjinCallbackObject> Behaviour();
    static void OnMediationInitialized(const std::optional<std::string>& error);
    static void EnableImpressionRevenue();
    static void Connect();
    static void SendAttributionInfo();
    static void OnAttributionInfo(const platform::Attribution::Info& info);
    static void SetOrganicUser(bool isOrganic);

    static inline std::shared_ptr<TenjinSettings> _settings;
    static inline engine::Ref<TenjinCallbackObject> _behaviour;
};
