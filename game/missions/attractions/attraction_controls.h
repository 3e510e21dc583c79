#pragma once

// The buttons of the ride scene.

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "game/missions/attractions/attraction.h"
#include "game/missions/items/world_space_button.h"

/// The play button that floats beside a ride.
class AttractionSelectButton : public WorldSpaceButton {
public:
    static inline engine::Event<Attraction> LoadAttraction;

    void Describe(engine::Fields& fields) override;
    void OnClick() override;

    Attraction AttractionType = Attraction::Train;
    engine::SceneEvent<> OnSelectAttraction;
};

/// Shows the play buttons before a ride, and the finish button once it has run for a while.
class GUIAttraction : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void EnablePlayButtons();
    void DisablePlayButtons();
    void CompleteAttraction();

private:
    engine::Ref<engine::SceneObject> m_playButtons, m_finishButton;
    engine::Tween _finishOffer;
};
