#pragma once

#include <vector>

#include "game/interaction/touch/interection.h"

class CharacterStateMachine;

/// One place on a seat: the top of the cushion, or the middle of the mattress.
class CharacterPoint : public engine::Component {
public:
    bool IsEmpty = true;

    engine::Ref<engine::SceneObject> GetPoint() const { return Owner(); }
    engine::Ref<engine::SceneObject> CurrentObject() const { return _currentObject; }
    void SetAtPoint(engine::Ref<engine::SceneObject> doll);
    void RemoveAtPoint();

private:
    engine::Ref<engine::SceneObject> _currentObject;
};

/// Keeps a place for the doll in its trigger, so that she takes it when she is let go and does not fall. It serves one
/// doll at a time: give a sofa one of these for each cushion.
class BaseCharacterPace : public Interection {
public:
    void Describe(engine::Fields& fields) override;
    void OnTriggerStay(engine::Collider& other) override;
    /// Of all the overlaps of a heap of furniture, only those with dolls.
    static bool HearsStaysOf(const engine::SceneObject& other);
    void OnTriggerExit(engine::Collider& other) override;

    /// Gives a doll who was saved at `position` her place back. False when this seat has no free place there.
    bool TakeBack(engine::Ref<CharacterStateMachine> doll, engine::Vec2 position);

protected:
    virtual void SitDown();
    /// Ends the wait for the finger to lift, and saves her place. False when there is no place to go to.
    bool StopHolding();

    engine::Ref<CharacterStateMachine> _currentCharacter;
    engine::Ref<CharacterPoint> _currentCharacterPoint;

private:
    void PreparePlace(engine::Ref<CharacterStateMachine> doll);
    void UnPreparePlace();
    void HoldUntilLetGo();
    void LetFall(bool mayFall);

    std::vector<engine::Ref<CharacterPoint>> _emptySittingPoints;
    std::vector<engine::Ref<CharacterPoint>> _occupiedSittingPoints;
};

/// A chair, a sofa cushion or a bath.
class SittingPlace : public BaseCharacterPace {
protected:
    void SitDown() override;
};

/// A bed.
class SleepPlace : public BaseCharacterPace {
protected:
    void SitDown() override;
};
