#pragma once

// Scene offers: hooks that every transition asks once the screen is covered. The loader shares ownership of them, so
// make them with std::make_shared.

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/registration.h"

enum class OfferReply {
    /// Go on, and ask the next offer.
    Skipped,
    /// The offer has put its own scene in the target's place.
    ShownNoAds,
    /// An advert is up; loading waits for it to close.
    ShowWithAds,
};

using SceneNames = std::set<std::string>;

class ISceneOffer : public virtual engine::Object {
public:
    /// An empty offer is never listed; an invalid one is dropped at the next transition.
    virtual bool IsEmpty() = 0;
    virtual bool IsValid() = 0;
    /// Higher is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    /// `target_scene` is empty while the fade is being chosen.
    virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneNames ScenesList() = 0;
    /// Empty when it has no scene of its own.
    virtual std::string OfferScene() = 0;
    /// True for an advert of some kind, which may be passed over; false for a service, which is always tried.
    virtual bool type() const = 0;
};

/// The offers that exist from the first transition on. Put INITIALIZE_SCENE_OFFER(Class) in the offer's .cpp.
struct InitializeSceneOfferAttribute {
    using Factory = std::shared_ptr<ISceneOffer> (*)();
    static std::vector<Factory>& Marked();
};

#define INITIALIZE_SCENE_OFFER(Class)                                  \
    ENGINE_REGISTER(InitializeSceneOfferAttribute::Marked().push_back( \
        []() -> std::shared_ptr<ISceneOffer> { return std::make_shared<Class>(); }))

class SceneOfferExtension {
public:
    /// The offer has ended: goes on to the scene that it set aside.
    static void CompleteOffer(ISceneOffer& offer);
};

/// An offer that now and then takes the player to a scene of its own on the way to another.
class SceneOfferBase : public ISceneOffer {
public:
    static constexpr float default_interval = 65.f;

    bool IsEmpty() override;
    bool IsValid() override { return true; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    virtual bool CanBeShown(const std::string& current_scene);
    bool CanBeShown(const std::string& current_scene, const std::string&) override { return CanBeShown(current_scene); }

    /// Game seconds from the end of one showing to the next.
    virtual float Interval(const std::string& /*current_scene*/) { return default_interval; }
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    /// For the offer's scene to call when it is done.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    bool IsDelayShowPassed(const std::string& current_scene);
    static bool IsInvalidOfferScene(const std::string& scene_name);
    static bool IsInvalidScenesList(const SceneNames& scenes_list) { return scenes_list.empty(); }
    static bool SceneExistInBuild(const std::string& scene_name);
    static std::string target_scene();

protected:
    float last_show_time = std::numeric_limits<float>::lowest();
    bool allowOnSameScene = false;
};

/// Keeps the screen awake during its scenes.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() override;
    bool IsValid() override;
    int priority() const override { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    std::string OfferScene() override { return {}; }
    bool type() const override { return false; }

    virtual bool IsNeverSleepScreen() { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) { return ScenesList().contains(target_scene); }
    static void SetNeverSleep(bool never);
    static void SetSleepTimeout(bool never) { SetNeverSleep(never); }
};
