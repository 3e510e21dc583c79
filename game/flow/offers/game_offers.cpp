/*
 * Ties each offer to scenes by name, and adds this game's own condition to the advert between
 * scenes.
 */
#include "game/flow/offers/game_offers.h"

#include "game/flow/scenes/scenes.h"

using namespace engine;

INITIALIZE_SCENE_OFFER(InterstitialAdsOffer);
INITIALIZE_SCENE_OFFER(PremiumInterAdOffer);
INITIALIZE_SCENE_OFFER(SleeplessSceneOffer);
INITIALIZE_SCENE_OFFER(RateMeOffer);

SceneNames InterstitialAdsOffer::ScenesList() {
    return {EnumName(Scenes::RateMeScene)};
}

bool InterstitialAdsOffer::CanBeShown(const std::string& current_scene) {
    return !CheckViewAd::IsCanNotViewAd() && InterstitialAdsBaseOffer::CanBeShown(current_scene);
}

SceneNames SleeplessSceneOffer::ScenesList() {
    SceneNames names;
    for (const Scenes scene : EnumValues<Scenes>()) {
        // Relies on the order of the enum: a scene declared between these two is included without
        // further work, and one declared outside them is not.
        if (scene >= Scenes::MainMenu && scene <= Scenes::CharacterSelect && scene != Scenes::NewAdsDemo)
            names.insert(EnumName(scene));
    }
    return names;
}

std::string RateMeOffer::OfferScene() {
    return EnumName(Scenes::RateMeScene);
}
