/*
 * Keeps the state that the painting screens share, and stores a few lasting marks in the
 * preferences. Instance() gives nothing until Initialize has run. The doll's looks and the chosen
 * nail live only in memory, while the first gift, the skipped intro and the finished tutorial are
 * remembered between runs.
 */
#include "game/painting/nails/main_game_controller.h"

#include <algorithm>
#include <array>

#include "engine/assets/fields.h"
#include "engine/storage/prefs.h"
#include "game/flow/audio/audio_controller.h"
#include "game/house/diamonds/resource.h"

using namespace engine;

ENGINE_COMPONENT(MainGameController);

void MainGameController::Describe(Fields& fields) {
    fields.Optional("nailId", nailId);
    fields.Optional("currentDollSkin", currentDollSkin);
    fields.Optional("coinsInFirstLogin", coinsInFirstLogin);
    fields.Method("SetCurrentDollData", this, &MainGameController::SetCurrentDollData);
    fields.Method("SaveIntroSkip", this, &MainGameController::SaveIntroSkip);
    fields.Method("SaveTutorial", this, &MainGameController::SaveTutorial);
    fields.Method("PlayMusicLoop", this, &MainGameController::PlayMusicLoop);
}

void MainGameController::Initialize() {
    // Calling this twice on one object changes nothing. A second controller destroys its whole
    // object, and the first stays the instance.
    if (instance && instance != this)
        DestroyImmediate(Owner());
    else
        instance = this;
}

void MainGameController::Start() {
    // The presence of the key marks the gift as given, not its value, so even an amount of 0 is
    // handled once.
    if (Prefs::HasKey(keyFirstLogin)) return;
    // First, so that the key reaches the disk with the diamonds.
    Prefs::SetInt(keyFirstLogin, coinsInFirstLogin);
    const auto diamonds = ResourceSystem::GetResource(ResourceType::Diamonds);
    diamonds->Add(coinsInFirstLogin);
}

void MainGameController::SetCurrentDollData(int skin, const std::string& swimsuitSkin) {
    // The lock holds back both skins here, but SetCurrentSwimsuitSkin does not check it when
    // called directly.
    if (setDollDataLocked) return;
    currentDollSkin = skin;
    SetCurrentSwimsuitSkin(swimsuitSkin);
}

void MainGameController::SetCurrentSwimsuitSkin(const std::string& skin) {
    if (!skin.empty()) currentDollSwimsuitSkin = skin;
}

bool MainGameController::IsLongHairs(int hairIndex) {
    constexpr std::array kLongStyles{9, 12, 16, 17, 18, 35};
    return std::ranges::count(kLongStyles, hairIndex) > 0;
}

void MainGameController::SaveIntroSkip() {
    Prefs::SetInt(keyIntroSkip, 1);
}

bool MainGameController::IsIntroSkipped() const {
    // Only a stored 1 counts as skipped.
    return Prefs::GetInt(keyIntroSkip) == 1;
}

void MainGameController::SaveTutorial() {
    Prefs::SetInt(keyTutorFinish, 1);
}

bool MainGameController::IsTutorialFinidhed() const {
    return Prefs::GetInt(keyTutorFinish) == 1;
}

void MainGameController::PlayMusicLoop() {
    AudioController::PlaySound({"1", "2", "3", "4", "5", "6", "7", "8", "9"}, StreamGroup::MUSIC, 0.f, 1.f, true);
}
