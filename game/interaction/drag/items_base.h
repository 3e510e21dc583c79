#pragma once

#include "game/interaction/drag/drag_item.h"

/// A tool that lies on a panel: it works while it is held, and flies back to its place when it is let go or when the
/// panel leaves.
class ItemsBase : public DragItem {
public:
    /// Switches `tool` off, flies it to the local position `home` and lets it wobble there.
    static void FlyHome(DragItem& tool, engine::Vec3 home, bool isInteractiveThere,
                        engine::Callback onArrival = nullptr);

    engine::Event<> OnMoveToPanel;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    virtual void Action() {}
    virtual void StopAction() {}
    void MoveBackToPanel(bool isActiveteOnCompleteMove);

protected:
    engine::Vec3 _startLocalPosition{};
    bool _moveBackToPanel = true;

private:
    void LetGo();
};
