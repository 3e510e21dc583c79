#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

/// What the balloon game and the sorter tell their scene. A bonus clock adds no time unless the scene wires its effect
/// back to the game's AddTime.
class Events : public engine::Component {
public:
    using VexoIntEvent = engine::SceneEvent<int>;
    using VexoVector2Event = engine::SceneEvent<engine::Vec2>;
    using VexoIntBoolEvent = engine::SceneEvent<int, bool>;

    void Describe(engine::Fields& fields) override;
    /// Sends a bonus clock flying from this place in the world.
    void ReleaseClock(engine::Vec2 position) const;

    VexoIntEvent OnButtonPressed, OnScoreUpdate;
    VexoVector2Event OnTimerRelease;
    VexoIntBoolEvent OnTimerCallParticle;
};
