/*
 * Slides a UI rect between a shown and a hidden anchored position and reports each move through
 * subclass hooks, events and the caller's callbacks. Awake puts the rect at the hidden place, and
 * ShowHide then drives it both ways. The two directions share one tween handle, so the latest call
 * decides where the panel ends up.
 */
#include "game/interaction/panels/base_ui_panel.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(DefaultMovePanel);

void BaseUIPanel::Describe(Fields& fields) {
    fields.Optional("_panelObj", _panelObj);
    fields.Optional("_autoShowOnStart", _autoShowOnStart);
    fields.Optional("_shownPos", _shownPos);
    fields.Optional("_hiddenPos", _hiddenPos);
    fields.Optional("_tweenShowDuration", _tweenShowDuration);
    fields.Optional("_tweenHideDuration", _tweenHideDuration);
}

void BaseUIPanel::Awake() {
    // With no `_panelObj` given, the panel moves its own rect. The jump to `_hiddenPos` has to
    // come before the automatic show, or that slide would start from wherever the rect happened to
    // be.
    if (!_panelObj) _panelObj = RectTransform::Of(Owner());
    _panelObj->SetAnchoredPosition(_hiddenPos);
    if (_autoShowOnStart) ShowHide(true);
}

void BaseUIPanel::ShowHide(bool show, Callback onStart, Callback onComplete) {
    _tweener.Kill();
    // Set at once, so IsShown tells where the panel is heading, not whether it has arrived.
    _isShown = show;
    if (show) {
        _tweener = tween::AnchorPos(_panelObj, _shownPos, _tweenShowDuration).OnComplete({this, [this, onComplete] {
                                                                                              PanelShown();
                                                                                              OnPanelShownFully();
                                                                                              onComplete();
                                                                                          }});
        PanelStartShowing();
        OnStartShowPanel();
        onStart();
    } else {
        onStart();
        OnStartHidePanel();
        _tweener = tween::AnchorPos(_panelObj, _hiddenPos, _tweenHideDuration).OnComplete({this, [this, onComplete] {
                                                                                               PanelHidden();
                                                                                               onComplete();
                                                                                           }});
    }
}
