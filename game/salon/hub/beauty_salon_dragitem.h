#pragma once

#include "engine/tween/tween.h"
#include "game/interaction/drag/drag_item.h"

class ISoundService;

/// A prop of the salon that can be carried about. Let go, it bounces down on to the nearest level.
/// A press that begins while the room is still scrolling belongs to the room, and the prop ignores all of it.
class BeautySalonDragitem : public DragItem {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;

    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;

    void FallDown();
    /// To the level that it would reach from `offset` higher up.
    void FallDown(float offset);
    void FallDownToTargetX(float x);
    /// To the level that it would reach from the height `y`.
    void FallDownToTargetY(float y);
    /// Hops across to `x`, and lands on the level below `y`.
    void FallDownBlendable(float x, float y);

    bool IsFalling() const { return _isFalling; }
    bool InHand() const { return _inHand; }

protected:
    bool _inHand = false;
    engine::Ref<ISoundService> SoundService;

private:
    void Construct(engine::Ref<ISoundService> soundService) { SoundService = soundService; }
    /// The level to fall to, or nothing when it is falling already or has no way to go.
    std::optional<float> BeginFall(float fromHeight);
    void Bounce(engine::Tween move);
    void Land();

    std::string _soundFalling;
    float _duration = 0.5f;
    bool _isCameraMove = false;
    bool _isFalling = false;
};
