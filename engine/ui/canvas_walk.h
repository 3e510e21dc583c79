#pragma once

// The walks down a canvas, to draw it, to say what it draws, and to touch it. They live together so that they agree on
// what masks, groups and nested canvases do.

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Canvas;
class DrawList;

void PaintCanvas(const Canvas& canvas, DrawList& list);
/// The images that PaintCanvas would draw, back to front.
void SeeCanvas(const Canvas& canvas, const Drawable::Sighting& sighting);
/// Back to front.
std::vector<Ref<SceneObject>> ProbeCanvas(const Canvas& canvas, Vec2 worldPoint);

}  // namespace engine
