#pragma once

// What is drawn, and in which order: by sorting layer, then by sorting order, then from far to near, and last by
// place in the scene (later is in front).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Camera;
class DrawList;
class Sprite;

/// From back to front.
ENGINE_ENUM(SortingLayer, Background = -1, Default = 0, DecorItem, Tool, HandOver, OverAll, AllOver, UI);

/// A component with a place in the drawing order. Content keys: `layer` and `order`.
class Sortable : public Component {
public:
    void Describe(Fields& fields) override;

    /// An unknown name is missing content, and changes nothing.
    void SetSortingLayerName(std::string_view name);

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
};

/// Makes the renderers on and below its object sort among themselves, and as one against everything else.
/// A sprite mask inside a group reaches only that group.
class SortingGroup : public Sortable {};

/// Anything that adds shapes to a view: a renderer or a canvas. It is drawn while it is active and enabled.
class Drawable : public Sortable {
public:
    /// The list comes set to this object's space, without a material. Must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    /// An overlay is drawn once, after all cameras, and its world units are pixels of the screen.
    virtual bool IsOverlay() const { return false; }
    /// By default, when the camera sees the object's layer.
    virtual bool SeenBy(const Camera& camera) const;

    /// A sprite it draws: where the sprite's own origin is in the world, how many world units there are to one of
    /// the sprite's own across, and how opaque it is.
    using Sighting = std::function<void(const std::shared_ptr<Sprite>& sprite, Vec2 origin, float scale, float alpha)>;
    /// For a drawable that draws sprites of its own, other than as a renderer: says which, back to front.
    virtual void See(const Sighting&) const {}
};

/// Greater is in front: (layer, order, -z) of each sorting group on the way down, and then of the thing itself.
using DrawRank = std::vector<std::tuple<SortingLayer, int, float>>;

/// Where an object is drawn, going by its own renderer or canvas, or else the first below it, or else the nearest
/// above.
DrawRank RankOf(const SceneObject& object);

}  // namespace engine
