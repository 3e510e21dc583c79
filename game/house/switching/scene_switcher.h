#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/flow/scenes/scenes.h"

/// The scene's way out. Anything may ask through the static events; they do nothing in a scene without a switcher.
class SceneSwitcher : public engine::Component {
public:
    /// `None` stands for the switcher's own next scene.
    static inline engine::Event<Scenes> LoadScene;
    static inline engine::Event<> FinishNGoToPrevios;
    static inline engine::Event<float> FinishSceneWithDelay;
    /// A switch is starting, and progress has not been saved yet.
    static inline engine::Event<> OnFinishScene;
    /// Where the running switch leads.
    static inline Scenes nextScene = Scenes::None;

    /// The scene before this one, unless its name is not one of `Scenes`.
    static std::optional<Scenes> PreviousScene();

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void LoadNextScene(Scenes scene);

private:
    void TryToLoadPreviosScene();
    void LoadNextSceneWithDelay(float seconds);

    Scenes _nextScene = Scenes::None;
};
