#pragma once

// The four kinds of transition. SceneLoaderBase makes them.

#include "core/scenes/transition_handler.h"

/// The usual scene change.
class TransitionHandlerMain : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;
    TransitionHandler& AllowSceneActivation(bool allow = true) override;

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;
    void Complete() override;
    /// Loadables, then the scene, reported as `progressOffset + progressScale * progress`.
    engine::Routine LoadTarget(float progressOffset, float progressScale);

private:
    void ChangeScene();

    std::shared_ptr<engine::SceneOperation> operation;
};

/// Frees the old scene before anything else, so that an advert has the memory and the screen to itself.
class TransitionViaEmpty : public TransitionHandlerMain {
public:
    explicit TransitionViaEmpty(std::string scene) : TransitionHandlerMain(std::move(scene), -1.f) {}

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;

private:
    void SceneFaded();
    engine::Routine LoadEmptyScene();

    std::string current_scene;
};

/// A fade to black and back with no scene change, and perhaps an advert in between.
class SimulationTransitionHandler : public TransitionHandler {
public:
    SimulationTransitionHandler(engine::Callback screen_changed, engine::Callback show_ads, float duration);

protected:
    void PrepareTransition() override;
    engine::Routine LoadAction() override;
    virtual void ScreenGotObscured();
    engine::Routine WaitUntilReady(float startTime);
    void CompleteAndTell();

private:
    engine::Callback show_ads;
    engine::Callback screen_changed;
};

/// The same, but the offers are asked, and may show their scene on top of the present one.
class SimulationTransitionOffersHandler : public SimulationTransitionHandler {
public:
    SimulationTransitionOffersHandler(std::string name, engine::Callback screen_changed, float duration);
    void CompleteOffer(ISceneOffer& offer) override;

protected:
    engine::Routine LoadAction() override;
    void ScreenGotObscured() override;

private:
    engine::Routine LoadOfferScene(std::shared_ptr<engine::SceneOperation> load);

    std::string transition_name;
};
