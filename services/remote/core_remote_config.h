#pragma once

#include <memory>
#include <string>

#include "core/scenes/loadable.h"
#include "engine/assets/node.h"

/// The core's own, typed view of the remote values. A getter that fails gives its default, unless told to throw.
class RemoteConfig {
public:
    class IService : public ILoadable {
    public:
        virtual void AddOnUpdated(engine::Callback handler) = 0;
        virtual void RemoveOnUpdated(const engine::Callback& handler) = 0;
        /// These throw when the key is missing or its value does not fit.
        virtual std::string GetString(const std::string& key) const = 0;
        int GetInt(const std::string& key) const;
        bool GetBool(const std::string& key) const;
        engine::Node GetDictionary(const std::string& key) const;

        std::string GetProgressBytesString() const override { return {}; }
        float progress() const override { return isDone() ? 1.f : 0.f; }
        void Dispose() override {}
    };

    /// Stands in where there is no source of values.
    class InvalidService : public IService {
    public:
        std::string identifier() const override { return "RemoteConfig update"; }
        bool isDone() const override { return true; }
        engine::Routine GetEnumerator() override { return {}; }
        void AddOnUpdated(engine::Callback) override {}
        void RemoveOnUpdated(const engine::Callback&) override {}
        std::string GetString(const std::string& key) const override;
    };

    static bool IsUpdated() { return service && service->isDone(); }
    /// Calls back once the values are in, which may be at once.
    static void Update(engine::Callback callback);
    /// Makes the next transition wait for the values.
    static void UpdateWhileSceneLoading();

    static std::string GetString(const std::string& key, std::string defaultValue = "", bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue = 0, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue = false, bool throwOnNotFound = false);
    static engine::Node GetDictionary(const std::string& key, engine::Node defaultValue = {},
                                      bool throwOnNotFound = false);

private:
    static IService& GetService();
    template <class T>
    static T Ask(T (IService::*getter)(const std::string&) const, const std::string& key, T defaultValue,
                 bool throwOnNotFound);

    static inline std::shared_ptr<IService> service;
};

/// Activates what is at hand, then fetches and activates again. It is done either way.
class ConfigService : public RemoteConfig::IService {
public:
    ConfigService();

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return _isDone; }
    engine::Routine GetEnumerator() override;
    void AddOnUpdated(engine::Callback handler) override { OnUpdated += std::move(handler); }
    void RemoveOnUpdated(const engine::Callback& handler) override { OnUpdated -= handler; }
    std::string GetString(const std::string& key) const override;

private:
    void Fetch();
    void Finish();

    bool _isDone = false;
    engine::Event<> OnUpdated;
};
