#pragma once

// What becomes of a piece that is let go. A placer sits beside the piece's checker, on the same trigger.

#include "game/flow/features/drag/drag.h"

class EditorBaseItem;
class Floor;
class ObjectIntersectionChecker;
class Wall;

/// Leaves the piece where it is, or throws it away if it may not stand there.
class EditorItemPlacer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void TryToPlace();
    virtual void Place();

protected:
    engine::Ref<EditorBaseItem> _editorItem;

private:
    engine::Ref<ObjectIntersectionChecker> _intersectionChecker;
    engine::Ref<Game::Features::DragFeature::Drag> _drag;
};

/// A sample of flooring: it colours the floor that it is let go on, if any, and is used up.
class FloorPlacer : public EditorItemPlacer {
public:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Place() override;

private:
    engine::Ref<Floor> _currentFloor;
};

/// A sample of wallpaper: it papers the wall that it is let go on, if any, and is used up.
class WallPlacer : public EditorItemPlacer {
public:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Place() override;

    bool IsOnWall() const;

private:
    engine::Ref<Wall> _currentWall;
};

/// Tells whether a sample of flooring has been let go yet. Laying it is the `FloorPlacer`'s work.
class SetFloorOnStopDrag : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override { _drag->OnStopMoving += {this, &SetFloorOnStopDrag::OnLetGo}; }
    void OnDisable() override;

    bool WasLetGo() const { return _wasLetGo; }

private:
    void OnLetGo() { _wasLetGo = true; }

    engine::Ref<Game::Features::DragFeature::Drag> _drag;
    bool _wasLetGo = false;
};
