/*
 * Turns two border objects into one static range that is read through minX and maxX. The range is
 * worked out at Start and again whenever OnCalculateBorders is raised while the container is
 * subscribed; with several containers, the last to recalculate wins.
 */
#include "game/house/camera/scene_borders.h"

#include "engine/assets/fields.h"
#include "game/house/camera/camera_controller.h"

using namespace engine;
using Zelvaro::Map::CameraController;

ENGINE_COMPONENT(Zelvaro::SceneBorder);
ENGINE_COMPONENT(SceneBordersContainer);

void Zelvaro::SceneBorder::Describe(Fields& fields) {
    fields.Optional("_offset", _offset);
    fields.Optional("cameraController", cameraController);
}

void SceneBordersContainer::Describe(Fields& fields) {
    fields.Required("_leftBorder", _leftBorder);
    fields.Required("_rightBorder", _rightBorder);
}

void SceneBordersContainer::OnEnable() {
    CameraController::OnCalculateBorders += {this, &SceneBordersContainer::RecalculateBorders};
}

void SceneBordersContainer::Start() {
    RecalculateBorders();
}

void SceneBordersContainer::OnDisable() {
    CameraController::OnCalculateBorders -= {this, &SceneBordersContainer::RecalculateBorders};
}

void SceneBordersContainer::RecalculateBorders() {
    // Both offsets point inwards: borders at -20 and 20 with offsets of 3 give -17 to 17.
    _minX = _leftBorder->Owner()->Position().x + _leftBorder->Offset();
    _maxX = _rightBorder->Owner()->Position().x - _rightBorder->Offset();
}
