#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

/// One step of a care game or of the first-run tutorial. It starts when told, and ends itself by raising
/// `OnEnableNextStage`, on which its controller ends it and starts the next.
class StageBase : public engine::Component {
public:
    static inline engine::Event<> OnEnableNextStage;

    /// True starts the stage, false ends it.
    virtual void EnableAction(bool enable) = 0;
    bool IsRunning() const { return _isActive; }

protected:
    bool _isActive = false;
};

/// A stage whose tools slide in on a panel. The panel is authored active and off screen, and serves this stage alone:
/// it is switched off once it has left.
class StageWithInstrumentPanel : public StageBase {
public:
    /// Every tool lets go of the finger and flies home.
    static inline engine::Event<> OnMovePanelBack;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void EnableAction(bool enable) override;
    void MovePanel();

protected:
    void MovePanelBack();

    engine::Ref<engine::SceneObject> _instrumentPanel;
    engine::Ref<engine::SceneObject> _targetPoint;
    bool _moveBack = true;
    bool _showPanelOnActivateStage = true;

private:
    engine::Tween _moveTween;
    engine::Vec3 _panelStartPosition{};
};
