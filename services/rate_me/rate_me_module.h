#pragma once

#include <memory>
#include <string>

#include "core/audio/playing_sound.h"
#include "core/scenes/scene_offer.h"
#include "engine/scene/scene_object.h"

namespace engine {
class AudioClip;
}

/// Asks a parent for stars. A high rating opens the store's review; counters keep the question from coming too often.
class RateMeModule {
public:
    enum class DialogState { Hide, ShowWithScene, ShowPrefabOnly };

    /// With whether the rating was a high one.
    static inline engine::Event<bool> OnCloseDialogue;

    /// True when the dialogue is up afterwards. When it is not, OnCloseDialogue will not come either.
    static bool ShowDialogue(bool show, bool ignoreInternalDelay = false, bool load_scene = false);
    static bool SetDialogueState(DialogState state);
    static bool CanShow(float time);
    /// False for good after one high rating, two low ones or three closes.
    static bool IsValidEvaluation();
    static bool IsVisible() { return dialogState != DialogState::Hide; }
    static void SetInterval(float seconds) { dialogInterval = seconds; }
    static void SetIntervalNotScene(float seconds) { dialogInterval = seconds; }
    static void RateApplication();

    static std::string GetLocalisedText(const std::string& key);
    static std::shared_ptr<engine::AudioClip> GetLocalisedAudio();
    static void PlaySound(bool play);

    /// The last star chosen was a high one.
    static inline bool positive = false;

private:
    static void ListenToDialogue();
    static void LoadPrefab();
    static void OnRateStarClicked(bool isPositive, float x);
    static void OnRateButtonClicked();
    static void OnDialogClosed();
    static void OnReviewCompleted();

    static inline float dialogInterval = 60.f;
    static inline float lastDialogTime = 0.f;
    static inline DialogState dialogState = DialogState::Hide;
    static inline PlayingSound activeSound;
    static inline engine::RoutineHandle delayToAutoReciew;
    static inline engine::Ref<engine::SceneObject> rate_me_panel;
};

/// The same question as a scene offer. A subclass gives `OfferScene` and `ScenesList`.
class RataMeBaseOffer : public SceneOfferBase {
public:
    using SceneOfferBase::CanBeShown;

    RataMeBaseOffer() { allowOnSameScene = true; }

    int priority() const override { return 50; }
    bool type() const override { return true; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    OfferReply OnShow(const std::string& current_scene) override;

    static void AddRateMeInfoToHiddenMenu(std::string& text);

protected:
    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target*/) { return true; }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }

private:
    void OnDialogueClosed();
};
