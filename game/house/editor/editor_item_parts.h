#pragma once

#include "game/flow/features/drag/drag.h"
#include "game/house/common/markers.h"
#include "game/interaction/touch/interection.h"

class EditorBaseItem;
namespace engine {
class Button;
}

/// The little bin button beside a piece of furniture, shown while this is interactive.
class CanvasInteriorItemEditor : public Interection {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Interact(bool flag) override;

private:
    engine::Ref<EditorBaseItem> _item;
    engine::Ref<engine::Button> _buttonDelete;
};

/// While a piece is being moved, judges whether it may stand where it is, and turns it red where it may not.
class ObjectIntersectionChecker : public Interection {
public:
    /// A piece that is not being moved hears nothing of what it overlaps, so a heap of them costs nothing.
    ObjectIntersectionChecker() { SetHearsStays(false); }
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(engine::Collider& other) override;

    bool CheckIsCrosses() const { return _isCrossed; }
    void HandlerActive(bool active) {
        _isActive = active;
        SetHearsStays(active);
    }

private:
    void StartChecking();
    void StopChecking();
    void SetCrossed(bool crossed);

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    TypeConnector _targetTypeConnector = TypeConnector::Floor;
    /// Whether touching another piece spoils the place.
    bool _crossedWithItems = false;
    engine::Ref<Game::Features::DragFeature::Drag> _drag;
    engine::Ref<EditorBaseItem> _owner;
    bool _isActive = false;
    bool _isCrossed = false;
};
