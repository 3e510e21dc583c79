/*
 * Walks the object tree below a canvas, either to draw it or to find what lies under a point. Both
 * walks carry an Inherited from parent to child by value, so what one object changes reaches its
 * descendants but not its siblings. It starts from Inherited::Above, which replays the ancestors
 * of the canvas's object. Painter draws an object before its children and keeps clips and stencils
 * strictly nested. Prober goes in the same order, so its finds come out back to front. A rule
 * about masks, groups or nested canvases that changes in one walk has to change in the other.
 */
#include "engine/ui/canvas_walk.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_parts.h"

namespace engine {
namespace {

template <class T>
T* Enabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

/// What an object takes over from those above it.
struct Inherited {
    // Before Enter this is the parent's rectangle, afterwards the object's own. An object without
    // a RectTransform passes its parent's on.
    Rect rect;
    float alpha = 1.f;
    bool groupsBlock = true;
    bool isShown = true;
    bool takesTouches = true;
    const ScrollView* scroller = nullptr;

    void Enter(const UiParts& parts) {
        if (parts.rect) rect = parts.rect->RectIn(rect);
        if (const auto* group = Enabled(parts.group)) {
            // A group at 0.5 inside another at 0.5 gives 0.25, or 0.5 if it ignores its parents.
            alpha = group->Alpha() * (group->ignoreParentGroups ? 1.f : alpha);
            groupsBlock = group->blocksRaycasts && (group->ignoreParentGroups || groupsBlock);
        }
        if (parts.canvas) isShown &= parts.canvas->IsEnabled();
        if (parts.raycaster) takesTouches &= parts.raycaster->IsEnabled();
        // Taken even from a disabled scroller, so its content stays clipped while it cannot be
        // dragged.
        if (parts.scroller) scroller = parts.scroller;
    }

    /// The window through which the object is seen, if it is what a list scrolls.
    Ref<RectTransform> ViewportOf(const SceneObject& object) const {
        // The scroller is inherited by everything below it, so the comparison with the content's
        // owner is what keeps each descendant from opening the same clip again.
        const bool isContent = scroller && scroller->clip && scroller->content && scroller->content->Owner() == &object;
        return isContent ? scroller->Viewport() : nullptr;
    }

    // Recurses to the root first, then enters the ancestors from the top down. The object itself
    // is left out, because Paint and Probe enter it themselves.
    static Inherited Above(const SceneObject& object) {
        if (!object.Parent()) return {};
        Inherited inherited = Above(*object.Parent());
        inherited.Enter(PartsOf(*object.Parent()));
        return inherited;
    }
};

// A nested canvas that overrides sorting is left to a walk of its own. Going into it here as well
// would draw and probe it twice.
bool IsWalkedWithParent(const SceneObject& child) {
    if (!child.IsActiveSelf()) return false;
    const Canvas* canvas = PartsOf(child).canvas;
    return !canvas || !canvas->overrideSorting;
}

/// The squashing of pressed controls, as a scaling of the world.
struct Squash {
    float scale = 1.f;
    Vec2 shift{};

    // Keeps the center in place, which is given in unsquashed world units. From the start values,
    // a center at x = 100 and a factor of 0.9 give a shift of 10, so 100 stays at 100 and 200
    // moves to 190. The shift must be worked out before the scale changes.
    void ScaleAbout(Vec2 center, float factor) {
        shift += center * scale * (1.f - factor);
        scale *= factor;
    }
    Affine Apply(const Affine& place) const {
        return {place.x * scale, place.y * scale, place.z, place.origin * scale + Vec3(shift, 0.f)};
    }
};

class Painter {
public:
    explicit Painter(DrawList& list, const Drawable::Sighting* sighting = nullptr) : _list(list), _sighting(sighting) {}

    void Paint(const SceneObject& object, Inherited state, Squash squash = {}, const Selectable* control = nullptr) {
        // Has to be asked before Enter, which may replace the inherited scroller with the object's
        // own.
        const Ref<RectTransform> viewport = state.ViewportOf(object);
        const UiParts parts = PartsOf(object);
        state.Enter(parts);
        // Leaves before any clip is opened, so pushes and pops stay balanced.
        if (!state.isShown) return;
        if (viewport) BeginClip(squash.Apply(viewport->Owner()->LocalToWorld()), viewport->GetRect());
        if (const auto* own = Enabled(parts.control)) {
            control = own;
            squash.ScaleAbout(object.LocalToWorld().Point(state.rect.Center()), own->DrawScale());
        }

        const Affine place = squash.Apply(object.LocalToWorld());
        const Graphic* graphic = Enabled(parts.graphic);
        // Without an enabled graphic there is no shape to cut with, and the mask does nothing.
        const Mask* mask = graphic ? Enabled(parts.mask) : nullptr;
        if (graphic && (!mask || mask->showGraphic)) {
            // The tint colors the control's target graphic alone. Other pictures below the
            // control, such as a label, shrink with it but keep their color.
            const Color tint = control && control->TargetGraphic() == graphic ? control->Tint() : Color::White();
            const Picture picture{graphic, place, state.rect, tint.WithAlpha(tint.a * state.alpha), parts.hasShadow};
            if (_openMasks > 0 && !graphic->maskable)
                _unmasked.push_back(picture);
            else
                Draw(picture);
        }

        // Comes after the object's own picture, which is therefore not cut by its own mask. A Mask
        // clips to the rectangle as well as to the shape.
        const bool clips = mask || Enabled(parts.rectMask);
        if (clips) BeginClip(place, state.rect);
        // Relies on the transform that BeginClip has just set.
        if (mask) BeginStencil(*graphic, state.rect);
        for (const auto& child : object.ChildList()) {
            if (IsWalkedWithParent(*child)) Paint(*child, state, squash, control);
        }
        if (mask) _list.PopMask();
        if (clips) EndClip();
        if (viewport) EndClip();
    }

private:
    struct Picture {
        const Graphic* graphic;
        Affine place;
        Rect rect;
        Color tint;
        bool hasShadow;
    };

    void Draw(const Picture& picture) {
        const Color color = picture.graphic->GetColor() * picture.tint;
        // A fully transparent picture casts no shadow and is not reported to the sighting either.
        if (color.a <= 0.f) return;
        if (picture.hasShadow) DrawShadows(picture, color.a);
        // Set after the shadows, which leave their own transform and material behind.
        _list.SetTransform(picture.place);
        _list.SetMaterial(picture.graphic->GetMaterial().get());
        picture.graphic->Draw(_list, picture.rect, color);
        if (_sighting) Sight(picture, color.a);
    }

    /// An image's own origin is the pivot of its rectangle, and the sprite is stretched over the rectangle.
    void Sight(const Picture& picture, float alpha) const {
        const auto* image = dynamic_cast<const Image*>(picture.graphic);
        const std::shared_ptr<Sprite>& sprite = image ? image->activeSprite() : nullptr;
        if (!sprite || sprite->LocalRect().height <= 0.f) return;
        // World units to one sprite unit. With an x axis of length 2, a rectangle 50 high and a
        // sprite 100 high, it is 1. The check above keeps the division from meeting zero.
        const float across = glm::length(Vec2(picture.place.x)) * picture.rect.height / sprite->LocalRect().height;
        const Material* material = picture.graphic->GetMaterial().get();
        (*_sighting)(sprite, Vec2(picture.place.origin), across, alpha * (material ? material->alpha : 1.f));
    }

    void DrawShadows(const Picture& picture, float alpha) {
        for (const auto& component : picture.graphic->Owner()->ComponentList()) {
            const auto* shadow = dynamic_cast<const Shadow*>(component.get());
            if (shadow && shadow->IsEnabled()) DrawShadow(picture, *shadow, alpha);
        }
    }

    void DrawShadow(const Picture& picture, const Shadow& shadow, float alpha) {
        Material flat;
        flat.shader = Material::Shader::Silhouette;
        _list.SetMaterial(&flat);
        for (const Vec2& offset : shadow.Offsets()) {
            Affine place = picture.place;
            // The offset is in the object's own units, so it turns and grows with the picture. An
            // offset of 3 along an x axis of length 2 moves the shadow by 6.
            place.origin = place.Point(Vec3(offset, 0.f));
            _list.SetTransform(place);
            picture.graphic->Draw(_list, picture.rect, shadow.color.WithAlpha(shadow.color.a * alpha));
        }
    }

    void BeginClip(const Affine& place, const Rect& rect) {
        _list.SetTransform(place);
        _list.PushClip(rect);
        ++_openMasks;
    }

    void BeginStencil(const Graphic& shape, const Rect& rect) {
        _list.SetMaterial(nullptr);
        _list.BeginMask();
        // Full white rather than the tinted color, so fading a group does not change the shape its
        // masks cut.
        shape.Draw(_list, rect, Color::White());
        _list.EndMask();
    }

    void EndClip() {
        _list.PopClip();
        // Waiting pictures are drawn only when the outermost clip closes, and so land on top of
        // everything drawn inside it.
        if (--_openMasks > 0) return;
        for (const Picture& picture : _unmasked) Draw(picture);
        _unmasked.clear();
    }

    DrawList& _list;
    const Drawable::Sighting* _sighting;
    int _openMasks = 0;
    /// Pictures that ignore masks wait until the last one is closed.
    std::vector<Picture> _unmasked;
};

struct Prober {
    Vec2 point;
    std::vector<Ref<SceneObject>> found;

    // Brings the point into the object's own units by inverting its two axes. With axes (2, 0) and
    // (0, 2) the area is 4, and a way of (6, 4) becomes (3, 2). An object squeezed flat has no
    // area and covers nothing. The squash of a pressed control is left out, so its touch area does
    // not shrink under the finger.
    bool Covers(const SceneObject& object, const Rect& rect, float padding = 0.f) const {
        const Affine& place = object.LocalToWorld();
        const float area = place.x.x * place.y.y - place.x.y * place.y.x;
        if (area == 0.f) return false;
        const Vec2 way = point - Vec2(place.origin);
        const Vec2 local = Vec2(way.x * place.y.y - way.y * place.y.x, way.y * place.x.x - way.x * place.x.y) / area;
        return Rect::FromCenter(rect.Center(), rect.Size() + 2.f * padding).Contains(local);
    }

    void Probe(SceneObject& object, Inherited state, bool isMaskedOut = false) {
        if (const auto viewport = state.ViewportOf(object))
            isMaskedOut |= !Covers(*viewport->Owner(), viewport->GetRect());
        const UiParts parts = PartsOf(object);
        state.Enter(parts);
        // Ends the whole branch, whereas a blocking group does not, since a group further down may
        // ignore its parents.
        if (!state.isShown || !state.takesTouches) return;

        const Graphic* graphic = Enabled(parts.graphic);
        // A list can be dragged by its gaps, even if it has no backdrop.
        const bool isTarget = graphic ? graphic->raycastTarget : Enabled(parts.scroller) != nullptr;
        const bool isCutOff = isMaskedOut && (!graphic || graphic->maskable);
        if (isTarget && state.groupsBlock && !isCutOff &&
            Covers(object, state.rect, graphic ? graphic->raycastPadding : 0.f))
            found.emplace_back(&object);

        // Tests a Mask by its rectangle, not by the shape of its image.
        if (Enabled(parts.rectMask) || (graphic && Enabled(parts.mask))) isMaskedOut |= !Covers(object, state.rect);
        for (const auto& child : object.ChildList()) {
            if (IsWalkedWithParent(*child)) Probe(*child, state, isMaskedOut);
        }
    }
};

}  // namespace

void PaintCanvas(const Canvas& canvas, DrawList& list) {
    Painter(list).Paint(*canvas.Owner(), Inherited::Above(*canvas.Owner()));
}

void SeeCanvas(const Canvas& canvas, const Drawable::Sighting& sighting) {
    // Sightings are made while drawing, so the walk draws into a list that is then thrown away.
    DrawList unused;
    Painter(unused, &sighting).Paint(*canvas.Owner(), Inherited::Above(*canvas.Owner()));
}

std::vector<Ref<SceneObject>> ProbeCanvas(const Canvas& canvas, Vec2 worldPoint) {
    Prober prober{worldPoint, {}};
    prober.Probe(*canvas.Owner(), Inherited::Above(*canvas.Owner()));
    return prober.found;
}

}  // namespace engine
