#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/gpu.h"
#include "engine/render/kept_tiles.h"
#include "engine/render/sprite.h"

namespace engine {

class Renderer;
class RenderTexture;
class SpriteMask;

/// A sprite as the screen shows it: for a test that looks at the screen as a player would.
struct SeenSprite {
    SpritePtr sprite;
    /// Where its pivot is, in pixels from the bottom left of the screen.
    Vec2 pivot;
    /// Pixels to one unit of the sprite's own, across.
    float scale = 0;
    float alpha = 0;
};

/// Turns the loaded scenes into draw lists: finds what is drawable, sorts it and applies the sprite masks.
/// The game has no need of it; it uses Camera and Screen.
class ScenePainter {
public:
    static ScenePainter& Shared();

    /// Every screen camera by depth and then the overlays; into the window when there is no target. Where a camera
    /// keeps what holds still and the target has the window's size, the picture is kept from one drawing to the next,
    /// over one picture of what holds still for all of it (see KeptTiles::Depths::Shared): only what changed is drawn
    /// again into it, and it is then copied whole into the target.
    void PaintScreen(const RenderTexture* target);
    /// The same, all of it drawn, keeping nothing, whatever the cameras keep.
    void PaintScreenWhole(const RenderTexture* target);
    /// The same, redrawing only what changed since the last time: with `intoWindow` straight into the window's back
    /// buffer, which must keep its pixels from one frame to the next, and otherwise into a picture kept for the
    /// window, which is then copied whole into the back buffer. Returns what changed, all of it with `showAll`, and
    /// nothing when nothing did, and then nothing is drawn. A change of `intoWindow` draws the whole picture again.
    /// Without a window, a picture of its size may stand for its back buffer.
    std::vector<DrawList::Clip> PaintWindow(bool intoWindow, bool showAll, const RenderTexture* window = nullptr);
    /// The next PaintWindow draws the whole picture again, as the window's back buffer no longer holds the last one.
    void ForgetWindowPicture() { _damage.Forget(); }
    /// Nothing drawn before is kept, as when the context that held it has gone: the next drawings, into the window or
    /// whole, draw all of the picture again.
    void ForgetKeptPictures() {
        _damage.Forget();
        _keptScreen.reset();
    }
    void Paint(const Camera& camera, const RenderTexture* target);
    /// All the work before rasterising, for one camera or, with none, for the overlays.
    const DrawList& Compose(const Camera* camera);
    /// The sprites that a frame would show now, back to front, composed as for the screen but not drawn.
    std::vector<SeenSprite> SeeScreen();

private:
    static constexpr int kNoGroup = -1;

    /// A sortable component of an active object, in scene order. The pointers hold until the hierarchy changes.
    struct Member {
        Sortable* sortable;
        SceneObject* object;
        /// None for a sorting group.
        Drawable* drawable;
        Renderer* renderer;
        int group;
    };

    /// A member's place in this view.
    struct Place {
        int group;
        SortingLayer layer;
        int order;
        float nearness;
        int member;
        auto operator<=>(const Place&) const = default;
    };

    struct Mask {
        SpriteMask* mask;
        int group;
    };

    /// One list drawn into the screen, after filling its viewport with `clear` if there is one. Its pixels fill
    /// `frame`, a part of the window.
    struct Pass {
        DrawList list;
        DrawList::Clip viewport;
        std::optional<Color> clear;
        Rect frame;
        /// Of a camera that keeps what holds still.
        bool keepsStill = false;
    };

    /// What whole drawings of the screen keep while a camera keeps what holds still.
    struct KeptScreen {
        std::unique_ptr<RenderTexture> picture;
        Damage damage;
        KeptTiles tiles{KeptTiles::Depths::Shared};
    };

    /// Fills the passes of the screen.
    void ComposeScreen();
    /// The passes composed, as layers to draw.
    std::span<const Gpu::Layer> Layers();
    Pass& NextPass(const DrawList::Clip& viewport, const std::optional<Color>& clear, const Rect& frame);
    void FindMembers();
    void FindMembers(SceneObject& object, int group);
    int EnabledGroup(int group) const;
    bool IsWithin(int group, int outer) const;
    void DrawGroup(int group);
    void Draw(const Member& member);
    void SetMasks(const Member* member);
    void Note(const Member& member);

    std::uint64_t _hierarchyVersion = ~std::uint64_t{0};
    std::vector<Member> _members;
    std::vector<Mask> _masks;
    std::vector<Place> _places;
    std::vector<SpriteMask*> _wantedMasks, _openMasks;
    bool _isMasking = false, _showsInside = false;
    DrawList _list;
    std::vector<Pass> _passes;
    size_t _passCount = 0;
    Damage _damage;
    /// Where the window's back buffer keeps its pixels.
    KeptTiles _keptTiles;
    std::vector<Gpu::Layer> _layers;
    /// Only while a camera on the screen keeps what holds still.
    std::unique_ptr<KeptScreen> _keptScreen;
    /// Only where the window's back buffer may lose its pixels.
    std::unique_ptr<RenderTexture> _windowPicture;
    /// While SeeScreen looks, what is composed, and the view's way to the screen.
    std::vector<SeenSprite>* _seen = nullptr;
    Affine _seenView;
};

}  // namespace engine
