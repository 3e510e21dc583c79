#pragma once

#include "services/remote/remote_config.h"

/// Loads the remote values once a run. Nothing waits for it: the game plays on stored or default values meanwhile.
class FBRController : public engine::Component {
public:
    ENGINE_NESTED_ENUM(StateFBR, Default, Disable, Enable, Wrong);
    ENGINE_NESTED_ENUM(FBRType, RemoteConfig, Received_remote, Received_remote_first_launch);

    /// Raised once, after the fetched values have been applied; never, if the source cannot be used at all.
    static inline engine::Event<> OnRemoteLoadingDone;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Init();

private:
    void CheckDependencies();
    void OnDependenciesChecked(platform::RemoteValues::Dependencies result);
    void FetchDataAsync();
    void FetchComplete(bool succeeded);
    void ApplyActivated();
    void SentEventStateFBR(int value) const;

    engine::Ref<FBRemoteConfig> fBRemoteConfig;
    bool _isFirstTry = true;
    platform::RemoteValues::List _remoteConfigValue;
};
