/*
 * Declares the panel that closes a game without a score, and the bedtime frame. Games call the
 * static Show, which passes the delay to the panel that woke last, so one must have woken before.
 * The base class handles stepping aside and uses PanelObject to learn what to hide.
 */
#pragma once

#include "engine/scene/scene_event.h"
#include "game/missions/framework/closing_panel.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine
class AnimationEventHandler;

/// Closes a game that has no score: Tiblo throws confetti, claps twice, and throws some more.
class CongratulationsPanel : public ClosingPanel {
public:
    struct PanelSettings {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::Animator> TibloAnimator;
        // The leading colons name the global type, which the member of the same name would
        // otherwise hide.
        engine::Ref<::AnimationEventHandler> AnimationEventHandler;
        engine::Ref<engine::Canvas> Canvas;
        engine::Ref<engine::SceneObject> FadeScreen;
        engine::Ref<engine::ParticleSystem> ConfettiParticle;
        engine::Ref<engine::SceneObject> Panel;
        // Claps since the last throw. It is running state, so Describe leaves it out.
        int JoyCounter = 0;
    };

    static void Show(float delay) { m_Instance->ShowPanel(delay); }

    void Describe(engine::Fields& fields) override;
    void Awake() override { m_Instance = this; }
    void Start() override;
    void ShowPanel(float delay);

    // Raised once for each ShowPanel, after the panel has become visible.
    engine::SceneEvent<> OnShow;

protected:
    engine::Ref<engine::SceneObject> PanelObject() const override { return m_PanelSettings.Panel; }
    void ComeBack() override;

private:
    engine::Routine Appear(float delay);
    void ThrowConfetti();
    void CountClap();

    static inline engine::Ref<CongratulationsPanel> m_Instance;
    PanelSettings m_PanelSettings;
};

/// Switches on the animated frame around a bedtime scene.
class SleepFrameCanvas : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

private:
    engine::Ref<engine::Animator> m_Animator;
};
