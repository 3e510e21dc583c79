#pragma once

#include "game/interaction/dolls/doll_drag_roles.h"
#include "game/interaction/drag/drag_item.h"

class MinigameArea;
class RandomCharacter;

namespace Zelvaro {

/// Carries a salon or supermarket doll, who can be dropped onto the card panel or into a mini-game area.
/// A drag that ends over the panel raises the viewport events twice and `EnterInPanel` once.
class CharacterDrag : public DragItem, public ICanMoveToPanel, public IClickUpDrag {
public:
    static inline engine::Event<engine::Ref<RandomCharacter>> OnEnterViewportStatic;
    static inline engine::Event<engine::Ref<CharacterDrag>> OnEnterViewport;

    /// Hides `DragItem::OnClickDown`, and is raised after it.
    engine::Event<> OnClickDown;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    engine::Ref<MinigameArea> _area;
    engine::Ref<engine::SceneObject> _areaPos;
    bool _isOnArea = false;
    std::shared_ptr<engine::PointerEvent> _pointerEventData;

private:
    void AnnounceViewport();
};

}  // namespace Zelvaro
