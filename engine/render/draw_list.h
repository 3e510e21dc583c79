#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

class Material;
class Sprite;

struct Vertex {
    Vec2 position;
    /// (0, 0) is the texture's bottom left.
    Vec2 uv;
    Pixel color;
};

/// Collects the triangles of one view in painting order, batching neighbours that share a texture and a material.
/// Shapes are given in the space of the last SetTransform. It keeps plain pointers to textures and materials,
/// which must live until the frame is drawn. What lies outside the view is dropped, so callers need not cull.
class DrawList {
public:
    enum class Shading : uint8_t { Plain, Cutout, Silhouette, Erased, Revealed, Glyph };
    /// `Clear` puts the stencil back to nothing over the box round the batch's triangles, where no other mask is open.
    enum class StencilWrite : uint8_t { None, Raise, Lower, Clear };

    /// In pixels of the target.
    struct Clip {
        float left = 0, bottom = 0, right = 0, top = 0;

        /// Holds nothing, and grows into just what it is joined with.
        static constexpr Clip Nowhere() { return {1e9f, 1e9f, -1e9f, -1e9f}; }
        /// The box round the points.
        template <class Points>
        static Clip Around(const Points& points) {
            Clip box = Nowhere();
            for (const Vec2& point : points) box = box.Joined({point.x, point.y, point.x, point.y});
            return box;
        }

        bool IsEmpty() const { return !(left < right && bottom < top); }
        float Area() const { return (right - left) * (top - bottom); }
        /// What lies in both; empty where they do not meet.
        Clip Overlap(const Clip& other) const {
            return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                    std::min(top, other.top)};
        }
        bool Overlaps(const Clip& other) const { return !Overlap(other).IsEmpty(); }
        /// The box round both.
        Clip Joined(const Clip& other) const {
            return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                    std::max(top, other.top)};
        }
        Clip Moved(Vec2 by) const { return {left + by.x, bottom + by.y, right + by.x, top + by.y}; }
        /// Out to the whole pixels that it touches.
        Clip Widened() const { return {std::floor(left), std::floor(bottom), std::ceil(right), std::ceil(top)}; }
        bool operator==(const Clip&) const = default;
    };

    /// All that the triangles of a batch have in common.
    struct State {
        const Texture* texture = nullptr;
        const Texture* mask = nullptr;
        Shading shading = Shading::Plain;
        /// The alpha at which a cutout or a glyph begins.
        float threshold = 0;
        bool additive = false;
        bool repeat = false;
        StencilWrite stencilWrite = StencilWrite::None;
        /// The stencil value that lets a pixel through, or -1 for any.
        int stencil = -1;
        Clip clip;
        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Whether a quad that lies wholly outside its clip is dropped, as it draws nothing. Kept only by the plainest
    /// drawing, which tests compare with, so that a fault in dropping it does not hide on both sides.
    static inline bool dropsWhatLiesOutside = true;

    /// Empties the list, keeping its memory.
    void Begin(const Clip& viewport, const Affine& worldToPixels);

    void SetTransform(const Affine& localToWorld);
    /// Nothing for plain drawing.
    void SetMaterial(const Material* material);

    /// No texture gives a flat colour.
    void AddQuad(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv = {0, 0, 1, 1});
    /// Three vertices to a triangle. With `repeat`, the texture repeats beyond 0..1.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, bool repeat = false);
    /// Stretches the middle and keeps the borders. `scale` is the local length of one world unit of the sprite:
    /// 1 in the world, 100 on a canvas.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Color& color, float scale);
    /// Repeats the sprite from the rectangle's bottom left; `scale` as above.
    void AddTiled(const Sprite& sprite, const Rect& rect, const Color& color, float scale);
    /// A letter from a distance field; a lower `edge` draws it fatter.
    void AddGlyph(const Texture& page, const Rect& rect, const Color& color, const Rect& uv, float edge);

    /// Confines what follows to the rectangle's upright bounds. Clips nest.
    void PushClip(const Rect& rect);
    void PopClip();

    /// What is added between BeginMask and EndMask is not seen; its opaque pixels confine what follows, until
    /// PopMask, to their inside or their outside. Masks nest.
    void BeginMask(float alphaCutoff = 0.5f);
    void SetMaskCutoff(float alphaCutoff) { _maskCutoff = alphaCutoff; }
    void EndMask(bool showInside = true);
    void PopMask();

    /// Leaves out what writes the stencil after the last batch that it confines. Where the stencil is cleared before
    /// it is read again, as it is for each picture drawn into a target, that changes no pixel.
    void LeaveOutUnreadStencil();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// The flat part of a matrix. Depth only sorts, so a depth scale of zero does no harm.
    struct Flat {
        float xx = 1, xy = 0, yx = 0, yy = 1, x = 0, y = 0;
        static Flat Of(const Affine& matrix);
        Vec2 operator()(float u, float v) const { return {xx * u + yx * v + x, xy * u + yy * v + y}; }
    };

    struct OpenMask {
        size_t firstBatch = 0, endBatch = 0;
        int stencilBefore = -1;
    };

    void Quad(State state, const Rect& rect, const Color& color, const Rect& uv);
    void Extend(State state, uint32_t indexCount);
    State StateFor(const Texture* texture, bool repeat) const;

    Flat _view, _toPixels;
    State _state;
    Color _tint{1, 1, 1, 1};
    float _maskCutoff = 0;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Clip> _clips;
    std::vector<OpenMask> _masks;
};

}  // namespace engine
