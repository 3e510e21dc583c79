#pragma once

// The two walks down a canvas, one to draw it and one to touch it. They live together so that they agree on what masks,
// groups and nested canvases do.

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Canvas;
class DrawList;

void PaintCanvas(const Canvas& canvas, DrawList& list);
/// Back to front.
std::vector<Ref<SceneObject>> ProbeCanvas(const Canvas& canvas, Vec2 worldPoint);

}  // namespace engine
