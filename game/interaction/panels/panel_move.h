#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

/// Slides its object between its place and a marker, with `_panel` switched on while it is open.
/// It closes when another one opens.
class PanelMove : public engine::Component {
public:
    static inline engine::Event<engine::Ref<PanelMove>> OnShowPanel;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ShowPanel();
    /// `_panel` is off on the way back; there, `disable` becomes its active state.
    void HidePanel(bool disable);
    /// Toggles, and leaves the other panels alone.
    void ShowHidePanel();

private:
    void Open();
    void MakeWayFor(engine::Ref<PanelMove> opening);

    engine::Ref<engine::SceneObject> _targetRect;
    engine::Ref<engine::SceneObject> _panel;
    bool _useLocalPos = true;
    bool _isSubscribeOnShowPanel = true;
    engine::Tween _moveTween;
    engine::Ref<engine::RectTransform> _scrollViewPanel;
    engine::Vec3 _startRectLocal{};
    engine::Vec2 _startRect{};
    bool _isShow = false;
};
