#pragma once

#include <optional>

#include "game/flow/container/service.h"
#include "game/house/common/interior_events.h"

class UIControllerInteriorEditor;
namespace engine {
class Camera;
}

/// Picks up the piece of furniture under a press, moves it with the finger, and throws it away if it is let go where it
/// may not stand.
class ObjectPositionController : public engine::Component, public IService {
public:
    static inline engine::Event<engine::Ref<EditorBaseItem>> OnItemMoveStart;
    /// The child pressed the room, and no piece.
    static inline engine::Event<> OnUnSelectItem;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// For a piece that stands in the room.
    void SetTargetObj(engine::Ref<EditorBaseItem> piece);
    /// For a new piece, which has yet to find a place.
    void SetTargetObj(const Zelvaro::Components::EventsContainer::OnInteriorItemSpawnedInPanel& spawned);

private:
    void Carry(engine::Vec2 pointer);
    void Pick(engine::Vec2 pointer);
    void SetCorrectPosition();

    engine::Ref<UIControllerInteriorEditor> _uiControllerInteriorEditor;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<EditorBaseItem> _currentEditorBaseItem;
    /// Where, in this move, the piece last stood on a valid spot.
    std::optional<engine::Vec3> _lastCorrectPosition;
};

/// Shows the bin button on the piece that was picked up last, and on no other.
class CurrentItemSelectController : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(engine::Ref<EditorBaseItem> piece);
    void UnSelect();

    engine::Ref<EditorBaseItem> _currentItem;
};
