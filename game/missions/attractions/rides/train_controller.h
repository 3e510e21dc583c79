#pragma once

#include <vector>

#include "core/audio/playing_sound.h"
#include "engine/tween/tween.h"
#include "game/flow/common/events_container.h"
#include "game/missions/attractions/rides/attraction_base.h"

class TrainPart;

/// The little train. A tap on a car makes it blow steam, and the whole train hurry for a while.
class TrainController : public AttractionBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetCharacterLayer(engine::Ref<Character> character) override;
    void Activate() override;
    void ProcessAttraction() override;
    void ResetAttraction() override;

    void SpeedUpTrain(const EventsContainer::OnClickTrainPart& tapped);
    /// Turns the girl with her car. `angle` is 0 in front, and anything else behind.
    void FlipTiblo(float angle);

private:
    engine::Routine Steam(engine::Ref<TrainInteractAction> car);
    engine::Tween ChangeExtraSpeed(float to);

    std::vector<engine::Ref<TrainPart>> m_trainParts;
    float moveSpeed = 1.5f;
    float m_speedModifier = 0.f;
    bool m_isActive = false;
    PlayingSound m_TrainSound;
    engine::Tween _nextCheer;
};
