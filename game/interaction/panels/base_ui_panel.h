#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

/// A panel that slides between two anchored positions. It wakes hidden.
class BaseUIPanel : public engine::Component {
public:
    engine::Event<> OnStartShowPanel;
    engine::Event<> OnStartHidePanel;
    engine::Event<> OnPanelShownFully;

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// A move that is cut short by the next never calls its `onComplete`.
    virtual void ShowHide(bool show, engine::Callback onStart = nullptr, engine::Callback onComplete = nullptr);
    bool IsShown() const { return _isShown; }

protected:
    virtual void PanelStartShowing() = 0;
    virtual void PanelShown() = 0;
    virtual void PanelHidden() = 0;

    engine::Ref<engine::RectTransform> _panelObj;
    bool _autoShowOnStart = false;
    engine::Vec2 _shownPos{};
    engine::Vec2 _hiddenPos{};
    float _tweenShowDuration = 1.f;
    float _tweenHideDuration = 0.5f;

private:
    engine::Tween _tweener;
    bool _isShown = false;
};

/// A panel that only slides.
class DefaultMovePanel : public BaseUIPanel {
protected:
    void PanelStartShowing() override {}
    void PanelShown() override {}
    void PanelHidden() override {}
};
