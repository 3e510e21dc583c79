#pragma once

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"
#include "game/missions/items/world_space_button.h"

/// A thing in a mini-game that answers a tap, and can pulse to ask for one. Subclasses give the `Action`.
class ActionItemBase : public WorldSpaceButton {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnClick() override;

    virtual void Action() {}
    virtual void SetClick(bool allowed) { clickAllowed = allowed; }
    virtual void EnableHelper(float multiplier);
    /// Given its own object it stops at once; given any other, when the pulse is next at rest.
    virtual void DisableHelper(engine::Ref<engine::SceneObject> transform);

    void ClearClick() { clicked = false; }
    void SetDefaultPosition(engine::Vec3 position) { DefaultPosition = position; }
    void SetTarget(engine::Vec3 target) { Target = target; }

    bool once = false;
    bool clicked = false;
    bool clickAllowed = true;
    engine::Vec3 DefaultPosition{}, Target{}, StartScale{}, StartRotation{};
    engine::SceneEvent<> WhenClick;

protected:
    bool m_ButtonClickSound = false;
    engine::Tween HelperTween;

private:
    void StopHelperAtRest(engine::Callback then);
};

/// Scenery that squashes, and perhaps hops, when tapped.
class FunTouchItem : public ActionItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void Action() override;

private:
    engine::Tween Squash(float x, float y);

    bool m_Jump = false;
    float m_JumpHeight = 0.16f;
    engine::Tween m_TouchSequence;
};
