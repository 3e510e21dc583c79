// The part of the scene loader that asks the offers.

#include "core/ads/ads_interop.h"
#include "core/scenes/scene_loader_base.h"
#include "core/scenes/scene_log.h"
#include "core/startup/settings.h"

namespace {

using Offer = std::shared_ptr<ISceneOffer>;

std::string Label(ISceneOffer& offer) {
    return offer.ClassName() + ":" + offer.OfferScene();
}

void SortByPriority(std::vector<Offer>& offers) {
    // Equal priorities keep their insertion order here, and HighestFirst reverses the list, so of
    // two equals the one added later is asked first.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Offer& a, const Offer& b) { return a->priority() < b->priority(); });
}

/// A copy, since an offer may add or remove offers while it is asked.
std::vector<Offer> HighestFirst(const std::vector<Offer>& offers) {
    if (offers.empty()) scene_log::Log("Check Scene Offers skipped, offers not found");
    return {offers.rbegin(), offers.rend()};
}

}  // namespace

void SceneLoaderBase::InitializeSceneOffers() {
    // The list exists before the factories run, so an offer whose constructor reaches Offers()
    // does not start this again.
    offers_list.emplace();
    for (const auto create : InitializeSceneOfferAttribute::Marked()) {
        // Guarded one by one: a factory that throws loses its own offer and the rest are still
        // created.
        scene_log::Guard("create offer", [&] {
            if (Offer offer = create(); !offer->IsEmpty()) offers_list->push_back(std::move(offer));
        });
    }
    SortByPriority(*offers_list);
    scene_log::Log(fmt::format("Initialize Scene Offers count: {}", offers_list->size()));
}

std::vector<Offer>& SceneLoaderBase::Offers() {
    if (!offers_list) InitializeSceneOffers();
    return *offers_list;
}

void SceneLoaderBase::AddOffer(const Offer& offer) {
    // Offers() builds the initial list if need be, so an offer added early joins it and is not
    // wiped by a later first use. Duplicates are judged by pointer.
    if (!offer || offer->IsEmpty() || std::ranges::count(Offers(), offer) > 0) return;
    Offers().push_back(offer);
    SortByPriority(Offers());
    scene_log::Log("Add Scene Offer: " + Label(*offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
    if (!offers_list) return;
    const auto listed = std::ranges::find(*offers_list, offer, &Offer::get);
    if (listed == offers_list->end()) return;
    scene_log::Log("Remove Scene Offer: " + Label(**listed));
    offers_list->erase(listed);
}

std::vector<Offer> SceneLoaderBase::OffersList() {
    if (!offers_list) return {};
    // Sorted again because priority() is virtual and may answer differently than when the offer
    // was added.
    SortByPriority(*offers_list);
    return *offers_list;
}

bool SceneLoaderBase::KeepIfValid(ISceneOffer& offer) {
    if (offer.IsValid()) return true;
    scene_log::Log("Check Scene Offers removed invalid: " + Label(offer));
    // The callers loop over a copy that shares ownership, so the offer outlives its removal here.
    std::erase_if(Offers(), [&](const Offer& listed) { return listed.get() == &offer; });
    return false;
}

int SceneLoaderBase::GetOfferToShow(const std::string& current_scene, const std::string& target_scene) {
    // With a service at 80 and two showable adverts at -5 and -10, the service is passed over and
    // -5 is returned.
    for (const Offer& offer : HighestFirst(Offers())) {
        if (KeepIfValid(*offer) && offer->type() && offer->CanBeShown(current_scene, target_scene))
            return offer->priority();
    }
    scene_log::Log("All Offers are checked and skipped");
    return 0;
}

// The advert that the fade was chosen for is always tried; others only when they can show, and not to children.
bool SceneLoaderBase::ShouldTry(ISceneOffer& offer, const std::string& current_scene, const std::string& target_scene) {
    // A service passes on its type alone, which is why the sleepless offer is tried although its
    // CanBeShown is false.
    return (WEQSettings::settings().use_standart_fade && offer.CanBeShown(current_scene, target_scene)) ||
           !offer.type() || (!AdsInterop::isChildrenAudience && offer.CanBeShown(current_scene, target_scene)) ||
           offer.priority() == priority;
}

// The names are taken by value: TryShow may change the transition's target, and a reference to
// that string would lose the original.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    if (!Offers().empty()) scene_log::Log(fmt::format("Check Scene Offers found: {}", Offers().size()));
    OfferReply reply = OfferReply::Skipped;
    for (const Offer& offer : HighestFirst(Offers())) {
        // A throw leaves the reply at Skipped, so the next offer is asked.
        scene_log::Guard("offer", [&] {
            if (KeepIfValid(*offer) && ShouldTry(*offer, current_scene, target_scene))
                reply = offer->TryShow(current_scene, target_scene);
        });
        if (reply == OfferReply::Skipped) continue;
        scene_log::Log(reply == OfferReply::ShownNoAds
                           ? "Scene Offer redirect to " + GetTargetSceneName() + ": " + Label(*offer)
                           : "Scene Offer Shown with Ads: " + Label(*offer));
        break;
    }
    // On the way from Menu to Level with a redirect to Shop, Level is kept here for CompleteOffer.
    // Other replies clear the name.
    suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
    TrySetPreviousSceneName(current_scene);
    if (reply == OfferReply::Skipped) scene_log::Log("All Offers are checked and skipped");
    return reply;
}

bool SceneLoaderBase::TrySetPreviousSceneName(const std::string& scene) {
    for (const Offer& offer : OffersList()) {
        // Going from Menu through an offer's Shop to Level, the second transition stops here and
        // Menu remains the previous scene.
        if (offer->OfferScene() == scene) return false;
    }
    previous_scene = scene;
    return true;
}
