#pragma once

#include <vector>

#include "game/missions/attractions/rides/attraction_base.h"

class AnimationEventHandler;

/// The carousel. Its clip carries four horses round, and asks at each quarter turn to have them sorted anew. It plays
/// its own tune in place of the town's music.
class CarouselController : public AttractionBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnDestroy() override;

    void Init() override;
    void SeatCharacter() override;
    void SeatToAttractionPlace() override;
    void SetCharacterLayer(engine::Ref<Character> character) override;
    void Activate() override;
    void ProcessAttraction() override;
    void ResetAttraction() override;

    /// The horse that goes to the back next.
    int m_CurrentHorseIndex() const { return m_currentHorseIndex; }

private:
    engine::Routine Mount();
    void SetNewLayerHorses();
    void NextHorse();

    float speed = 0.f;
    engine::Ref<AnimationEventHandler> m_animationEventHandler;
    std::vector<engine::Ref<engine::SceneObject>> m_horses;
    int m_currentHorseIndex = 0;
    engine::Ref<engine::Animator> _animator;
    /// Music that the player had switched off stays off afterwards.
    bool _hasMutedMusic = false;
};
