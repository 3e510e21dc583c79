/*
 * Grows a line by adding the pointer's world position whenever it has moved far enough from the
 * last point kept.
 */
#include "game/painting/controls/draw_line.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/painting/painting_common.h"

using namespace engine;

ENGINE_COMPONENT(DrawLine);

void DrawLine::Describe(Fields& fields) {
    fields.Required("lineTemplate", lineTemplate);
    fields.Optional("tempFingerPos", tempFingerPos);
    fields.Method("StardDraw", this, &DrawLine::StardDraw);
    fields.Method("StopDraw", this, &DrawLine::StopDraw);
}

void DrawLine::StardDraw() {
    CreateLine();
    canDraw = true;
}

void DrawLine::CreateLine() {
    currentLine = Instantiate(lineTemplate, Vec3(0));
    lineRenderer = currentLine->GetComponent<LineRenderer>();
    // Starts with two equal points, so Update has a last point to measure from.
    lineRenderer->points.assign(2, tempFingerPos);
}

void DrawLine::Update() {
    constexpr float kStep = 0.1f;
    if (!canDraw) return;
    tempFingerPos = Vec3(Camera::Main()->PointerInWorld(), 0);
    // Measured from the last kept point, not the last frame: steps of 0.06 add nothing at first,
    // then a point at 0.12.
    if (glm::distance(Vec2(tempFingerPos), Vec2(lineRenderer->points.back())) > kStep) UpdateLine(Vec2(tempFingerPos));
}

void DrawLine::UpdateLine(Vec2 point) {
    lineRenderer->points.emplace_back(point, 0);
}
