/*
 * Decides whether an offer diverts a transition and how the journey resumes.
 * SceneOfferBase::TryShow puts the offer's scene in the target's place; OnComplete later hands
 * over to CompleteOffer, which uses the running transition or, with none, switches to the
 * suspended scene. SleeplessSceneBaseOffer diverts nothing and uses the same question to set the
 * sleep timeout.
 */
#include "core/scenes/scene_offer.h"

#include "core/scenes/scene_loader_base.h"
#include "core/scenes/scene_log.h"
#include "engine/base/time.h"
#include "engine/net/network.h"
#include "platform/device.h"

std::vector<InitializeSceneOfferAttribute::Factory>& InitializeSceneOfferAttribute::Marked() {
    // Built on first use, so registrations can push to it in whatever order their initializers
    // run.
    static std::vector<Factory> factories;
    return factories;
}

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
    if (const auto transition = SceneLoaderBase::GetTransitionHandler()) return transition->CompleteOffer(offer);
    scene_log::Log("Complete Offer and continue load: " + SceneLoaderBase::GetSuspendedSceneName());
    SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetSuspendedSceneName());
}

bool SceneOfferBase::IsEmpty() {
    return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene());
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const std::string ownScene = OfferScene();
    if (target_scene == ownScene) {
        scene_log::Error("You can't call transition to " + ownScene +
                         "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    const bool isReload = !allowOnSameScene && current_scene == target_scene;
    if (current_scene == ownScene || isReload || !IsDelayShowPassed(current_scene)) return OfferReply::Skipped;
    const OfferReply reply = OnShow(current_scene);
    // Changes the transition's target alone; CheckAllOffers still holds the original name and can
    // suspend it.
    if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(ownScene);
    return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return engine::Network::IsReachable() && ScenesList().contains(current_scene);
}

void SceneOfferBase::OnComplete() {
    // Stamped before CompleteOffer, which may itself start the next transition.
    last_show_time = engine::Time::Now();
    SceneOfferExtension::CompleteOffer(*this);
    OnClose();
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    // The initial lowest() lets the first showing pass at once. Closed at 100 with the default 65,
    // the offer is held back until the time exceeds 165.
    return engine::Time::Now() > last_show_time + Interval(current_scene);
}

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
    return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
    return engine::SceneManager::Exists(scene_name);
}

std::string SceneOfferBase::target_scene() {
    return SceneLoaderBase::GetTargetSceneName();
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    if (!IsNeverSleepScreen()) return ScenesList().empty();
    // Set once here; reporting empty keeps the offer off the list, so no later transition undoes
    // it.
    SetNeverSleep(true);
    return true;
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    // KeepIfValid drops the offer after this, so the usual timeout has to be restored now.
    SetNeverSleep(false);
    return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (target_scene != current_scene) SetNeverSleep(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool never) {
    constexpr int kUsualTimeout = 60;
    platform::Device::SetSleepTimeout(never ? platform::Device::kNeverSleep : kUsualTimeout);
}
