/*
 * Moves its object out to a marker and back to the place recorded in Start, switching `_panel`
 * along the way. ShowPanel announces itself through the static event before it opens, and each
 * subscribed instance other than the sender answers by closing. ShowHidePanel goes straight to
 * Open, so it announces nothing. Both directions share one tween handle, which lets a new move
 * replace the last.
 */
#include "game/interaction/panels/panel_move.h"

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(PanelMove);

namespace {
constexpr float kSlideSeconds = 0.5f;
}

void PanelMove::Describe(Fields& fields) {
    fields.Required("_targetRect", _targetRect);
    fields.Required("_panel", _panel);
    fields.Optional("_useLocalPos", _useLocalPos);
    fields.Optional("_isSubscribeOnShowPanel", _isSubscribeOnShowPanel);
    fields.Method("ShowPanel", this, &PanelMove::ShowPanel);
    fields.Method("HidePanel", this, &PanelMove::HidePanel);
    fields.Method("ShowHidePanel", this, &PanelMove::ShowHidePanel);
}

void PanelMove::OnEnable() {
    // Both stay zero until Start has recorded them, and `_scrollViewPanel` is empty till then.
    // Afterwards, enabling puts the object back in its place without a slide.
    if (_startRectLocal != Vec3(0.f)) Owner()->SetLocalPosition(_startRectLocal);
    if (_startRect != Vec2(0.f)) _scrollViewPanel->SetAnchoredPosition(_startRect);
    if (_isSubscribeOnShowPanel) OnShowPanel += {this, &PanelMove::MakeWayFor};
}

void PanelMove::Start() {
    _scrollViewPanel = RectTransform::Of(Owner());
    _startRectLocal = Owner()->LocalPosition();
    _startRect = _scrollViewPanel->AnchoredPosition();
}

void PanelMove::OnDisable() {
    OnShowPanel -= {this, &PanelMove::MakeWayFor};
}

void PanelMove::ShowPanel() {
    if (_isShow) return;
    OnShowPanel(this);
    Open();
}

void PanelMove::HidePanel(bool disable) {
    _moveTween.Kill();
    _isShow = false;
    _panel->SetActive(false);
    _moveTween = _useLocalPos ? tween::LocalMove(Owner(), _startRectLocal, kSlideSeconds)
                              : tween::AnchorPos(_scrollViewPanel, _startRect, kSlideSeconds);
    _moveTween.OnComplete({this, [this, disable] { _panel->SetActive(disable); }});
}

void PanelMove::ShowHidePanel() {
    if (_isShow) {
        HidePanel(false);
    } else {
        Open();
    }
}

void PanelMove::Open() {
    // This also drops the completion set by HidePanel; after HidePanel(false) it would switch
    // `_panel` off while the panel is open.
    _moveTween.Kill();
    _panel->SetActive(true);
    _isShow = true;
    _moveTween = _useLocalPos ? tween::LocalMove(Owner(), _targetRect->LocalPosition(), kSlideSeconds)
                              : tween::Move(Owner(), _targetRect->Position(), kSlideSeconds);
}

void PanelMove::MakeWayFor(Ref<PanelMove> opening) {
    if (opening != this) HidePanel(true);
}
