#pragma once

#include <memory>
#include <string>

#include "core/scenes/scene_offer.h"
#include "engine/base/enum.h"
#include "engine/scene/scene.h"

ENGINE_ENUM(FadeType, Standard, FillAmount, Animation);

/// One scene change: cover the screen, ask the offers, wait for the loadables, load, uncover. It starts in the frame
/// after it was applied, so its settings can be chained onto the call that made it.
class TransitionHandler : public engine::Object, public std::enable_shared_from_this<TransitionHandler> {
public:
    /// A negative duration, here and below, means the settings' own.
    TransitionHandler(std::string scene, float duration);

    TransitionHandler& VisibleLoading(bool visible);
    TransitionHandler& FadeColor(engine::Color color);
    TransitionHandler& HandleILoadable(bool handle);
    TransitionHandler& FadeInDuration(float seconds);
    TransitionHandler& FadeOutDuration(float seconds);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    /// The least real time that loading takes.
    TransitionHandler& AnimationDuration(float seconds);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// Ends the running transition where it stands.
    static void Stop();
    virtual void CompleteOffer(ISceneOffer& /*offer*/) {}

protected:
    /// Starts the covering fade.
    virtual void PrepareTransition() = 0;
    virtual engine::Routine LoadAction() = 0;
    virtual void Complete();

    void FadeIn(engine::Callback whenCovered) const;
    void FadeBack() const;
    void RaiseScreenObscured() const;
    /// Asks the offers and goes on, now or when the advert has closed.
    OfferReply AskOffersAndContinue(const std::string& current_scene);
    void WaitForAdvertToClose();
    void ContinueLoad();
    /// Runs a routine of this transition, which stays alive meanwhile.
    engine::RoutineHandle Run(engine::Routine routine);
    engine::Routine WaitOutAnimation(float startTime) const;

    float fade_out_duration;
    float fade_in_duration;
    float animation_duration = 0.f;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    bool allow_screen_obscured_event = true;
    engine::Color fade_color = engine::Color::Clear();
    std::string target_scene;
    bool allow_done_transition = true;
    engine::RoutineHandle loadAction;
    FadeType fade_type = FadeType::Standard;

private:
    friend class SceneLoaderBase;
    enum class LoadState { loadStateAwake, loadStateWaitOfPrepare, loadStatePrepare };

    void NextFrameInit();
    void ContinueLoadAfterAdsOfferDone(bool advertIsVisible);
    void CompleteTransition();
    void Fade(float target, float duration, engine::Callback callback) const;

    LoadState loadState = LoadState::loadStateAwake;
    bool _completed = false;
};
