/*
 * Slides a stage's tool panel to its target when the stage starts and back when it ends. Both
 * directions share one tween, and the way back relies on the position stored in Start.
 */
#include "game/interaction/stages/stage_base.h"

#include "engine/assets/fields.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 1.f;
}

void StageWithInstrumentPanel::Describe(Fields& fields) {
    fields.Required("_instrumentPanel", _instrumentPanel);
    fields.Required("_targetPoint", _targetPoint);
    fields.Optional("_moveBack", _moveBack);
    fields.Optional("_showPanelOnActivateStage", _showPanelOnActivateStage);
}

void StageWithInstrumentPanel::Start() {
    // Must be read before the panel first moves, because MovePanelBack returns to it.
    _panelStartPosition = _instrumentPanel->Position();
}

void StageWithInstrumentPanel::EnableAction(bool enable) {
    _isActive = enable;
    if (enable && _showPanelOnActivateStage) MovePanel();
    if (!enable && _moveBack) MovePanelBack();
}

void StageWithInstrumentPanel::MovePanel() {
    // Two live slides would pull the panel to different places.
    _moveTween.Kill();
    _moveTween = tween::Move(_instrumentPanel, _targetPoint->Position(), kSlideSeconds);
}

void StageWithInstrumentPanel::MovePanelBack() {
    OnMovePanelBack();
    _moveTween.Kill();
    _moveTween =
        tween::Move(_instrumentPanel, _panelStartPosition, kSlideSeconds).OnComplete([panel = _instrumentPanel] {
            panel->SetActive(false);
        });
}
