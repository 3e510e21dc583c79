#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Canvas;
}

/// The star on a closing panel that opens the rate-me dialogue.
class RateMeButton : public engine::Component, public engine::IPointerClick {
public:
    static inline engine::Event<> OnRateMeButtonPress;
    /// The dialogue did not open, so it will not close either.
    static inline engine::Event<> OnDialogueRefused;

    void Start() override;
    void OnPointerClick(engine::PointerEvent& event) override;
};

/// A panel that ends a game, and steps aside while the rate-me dialogue is open.
class ClosingPanel : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    static constexpr const char* kJingle = "final jingle";

    static void GiveCamera(engine::Ref<engine::Canvas> canvas);
    virtual engine::Ref<engine::SceneObject> PanelObject() const = 0;
    virtual void ComeBack();

    bool m_PlaySounds = true;

private:
    void StepAside();
};
