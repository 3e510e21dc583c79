#pragma once

// Adverts. The local back end shows the game's own card with a countdown, and its own banner. Every show ends in
// `closed` or `showFailed`, in a later frame; a reward is `completed` before it is `closed`.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace platform {

ENGINE_ENUM(AdFormat, Banner, Interstitial, Rewarded);
ENGINE_ENUM(AdPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, MiddleCenter, MiddleLeft,
            MiddleRight, Undefined);
ENGINE_ENUM(AdSize, Unset, Banner, Leaderboard);
ENGINE_ENUM(Audience, Mixed, Children);
ENGINE_ENUM(ConsentStatus, Undefined, Accepted, Denied);

/// A format's bit in a set of formats: 1, 2 or 4.
constexpr int BitOf(AdFormat format) {
    return 1 << static_cast<int>(format);
}

struct AdImpression {
    AdFormat format;
    std::string network;
    std::string creativeId;
    std::string identifier;
    double cpm = 0.0;
};

struct AdError {
    static constexpr int kNoFill = 3;
    int code = 0;
    std::string message;
};

struct AdEvents {
    engine::Event<> loaded, shown, clicked, completed, closed;
    engine::Event<const AdError&> loadFailed;
    engine::Event<const std::string&> showFailed;
    engine::Event<const AdImpression&> impression;

    void RemoveAllOf(const engine::Object* owner);
};

class AdView : public engine::Object {
public:
    explicit AdView(AdSize size) : _size(size) {}

    bool IsReady() const { return _isReady; }
    void Load();
    void SetActive(bool active);
    AdSize Size() const { return _size; }
    AdPosition Position() const { return _position; }
    /// Undefined is ignored.
    void SetPosition(AdPosition position);
    engine::Vec2 SizeInPixels() const;

    AdEvents events;

private:
    AdSize _size;
    AdPosition _position = AdPosition::BottomCenter;
    bool _isReady = false;
    engine::Ref<engine::SceneObject> _picture;
};

class MediationManager : public engine::Object {
public:
    explicit MediationManager(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    void SetEnabled(AdFormat format, bool enabled);
    bool IsEnabled(AdFormat format) const { return (_enabled & BitOf(format)) != 0; }
    bool IsReady(AdFormat format) const;
    void Show(AdFormat format);
    AdEvents& Events(AdFormat format) { return _events.at(static_cast<std::size_t>(format)); }
    /// A manager has one view, of the size first asked for.
    engine::Ref<AdView> GetAdView(AdSize size);
    void OpenDebugger() const;

    bool returnToAppAds = false;
    std::map<std::string, std::string> extras;

private:
    void Load(AdFormat format);
    void Finish(AdFormat format, bool watchedToTheEnd);

    std::string _id;
    int _enabled = 0;
    std::array<AdEvents, 3> _events;
    std::unique_ptr<AdView> _view;
};

struct MediationSettings {
    bool debugMode = false;
    bool muteSounds = false;
    bool allowInterstitialWhenVideoCostsLess = false;
    ConsentStatus consent = ConsentStatus::Undefined;
    int bannerRefreshInterval = 30;
};

class Mediation {
public:
    static constexpr const char* kName = "Local adverts";
    static constexpr const char* kVersion = "1.0";
    /// Told the error, if there was one.
    using InitListener = engine::Action<const std::optional<std::string>&>;

    struct Configuration {
        int formats = 0;
        AdSize bannerSize = AdSize::Unset;
        Audience audience = Audience::Children;
        std::vector<std::string> managerIds;
    };
    static Configuration ReadConfiguration();

    static engine::Ref<MediationManager> Build(const std::string& id, int formats, InitListener listener);
    /// Null until it has been built.
    static engine::Ref<MediationManager> Find(const std::string& id);
    /// For a listener that comes after the managers were built.
    static void TellOfInitialization(InitListener listener);
    static void ValidateIntegration();

    /// Real seconds from one interstitial to the next.
    static int InterstitialInterval();
    static void SetInterstitialInterval(int seconds);
    static void RestartInterstitialInterval();

    static inline MediationSettings settings;
};

}  // namespace platform
