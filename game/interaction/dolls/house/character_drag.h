#pragma once

#include "game/flow/features/drag/drag.h"
#include "game/interaction/dolls/doll_drag_roles.h"
#include "game/interaction/touch/interection.h"

class CharacterStateMachine;

namespace Game::Character::StateMachine {

/// How the drag service carries a house doll. While IsInteraction, letting go sends her to her idle state; furniture
/// clears it to keep her for itself.
class CharacterDrag : public Features::DragFeature::Drag,
                      public IInteraction,
                      public ICanMoveToPanel,
                      public IClickUpDrag {
public:
    void Describe(engine::Fields& fields) override;
    void StartMove() override;
    void StopMove(engine::PointerEvent* pointer) override;
    bool IsInteraction() const override { return _isInteraction; }
    void Interact(bool flag) override;

    /// One frame's step sideways, to keep level with a camera that is moving to `target`.
    void MoveWithCamera(engine::Vec3 target);

private:
    engine::Ref<CharacterStateMachine> _characterStateMachine;
    bool _isInteraction = false;
};

}  // namespace Game::Character::StateMachine
