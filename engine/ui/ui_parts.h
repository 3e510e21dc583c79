#pragma once

#include "engine/scene/scene_object.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class GraphicRaycaster;
class Mask;
class RectMask;
class RectTransform;
class ScrollView;
class Selectable;

/// The parts of an object that the walks down a canvas ask for, each the first of its kind on the object, as
/// GetComponent would find it.
struct UiParts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    ScrollView* scroller = nullptr;
    Graphic* graphic = nullptr;
    Selectable* control = nullptr;
    RectMask* rectMask = nullptr;
    Mask* mask = nullptr;
    bool hasShadow = false;
};

/// Which component is which changes only with the hierarchy, so the parts are looked up once for each shape of it: a
/// still screen is laid out, drawn and touched without a search through anyone's components.
UiParts PartsOf(const SceneObject& object);

}  // namespace engine
