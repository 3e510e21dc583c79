#pragma once

#include "core/audio/playing_sound.h"
#include "engine/scene/component.h"

/// One step of a mini-game's scene. It waits switched off until the `MissionController` reaches it.
class MissionBase : public engine::Component {
public:
    engine::Event<engine::Ref<MissionBase>> OnMissionEnd;
    bool IsEnd = false;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override { IsEnd = false; }

    void EnableMission();
    /// The step's own start.
    virtual void Mission() {}
    /// The next step starts inside this call.
    void End();

    /// A step has one helper routine at most.
    void ReloadCoroutine(engine::Routine routine);
    void DisableHelperCoroutine();

protected:
    /// The instruction that is being spoken; ending the step silences it.
    PlayingSound m_Voice;

private:
    engine::RoutineHandle m_HelperCoroutine;
};
