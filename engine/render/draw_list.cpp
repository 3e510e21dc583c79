/*
 * Turns quads, triangles, sprites and glyphs into vertices and indices already in pixels, cut into
 * batches wherever the drawing state changes. The transform, clip, material and stencil level are
 * current values that a drawing call reads when it is made, so changing one affects only what is
 * drawn later. Begin resets them and must come first. A mask goes through BeginMask, its shapes,
 * EndMask, what it governs, then PopMask. LeaveOutUnreadStencil trims the finished list.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// The four cuts across one direction of a sliced sprite.
struct Cuts {
    // Entries at the same place belong together: where a cut lies, and the share of the texture
    // found there.
    std::array<float, 4> at, uv;
};

// With borders of 10 and 30 pixels, a length of 20 and a pixel length of 1, the pixel length drops
// to 20 / 40 = 0.5. The cuts then lie at 0, 5, 5 and 20 from the start, so the middle vanishes and
// the borders do not cross. The texture cuts stay as they were.
Cuts Slice(float start, float length, float nearBorder, float farBorder, float pixels, float lengthOfPixel) {
    // Borders that do not fit give way evenly.
    if (nearBorder + farBorder > 0) lengthOfPixel = std::min(lengthOfPixel, length / (nearBorder + farBorder));
    return {{start, start + nearBorder * lengthOfPixel, start + length - farBorder * lengthOfPixel, start + length},
            {0, nearBorder / pixels, 1 - farBorder / pixels, 1}};
}

}  // namespace

DrawList::Flat DrawList::Flat::Of(const Affine& m) {
    return {m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
}

void DrawList::Begin(const Clip& viewport, const Affine& worldToPixels) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
    _masks.clear();
    _view = _toPixels = Flat::Of(worldToPixels);
    _state = {};
    _state.clip = viewport;
    // The tint lies outside the state, so resetting the state alone would carry the last
    // material's colour over.
    SetMaterial(nullptr);
}

// Combines with the view from Begin, not with the transform before it, so calls replace each other
// and do not pile up.
void DrawList::SetTransform(const Affine& localToWorld) {
    const Flat m = Flat::Of(localToWorld);
    const Flat& v = _view;
    const Vec2 origin = v(m.x, m.y);
    _toPixels = {v.xx * m.xx + v.yx * m.xy,
                 v.xy * m.xx + v.yy * m.xy,
                 v.xx * m.yx + v.yx * m.yy,
                 v.xy * m.yx + v.yy * m.yy,
                 origin.x,
                 origin.y};
}

// The tint goes into the vertices, so materials that differ only in colour can still share a
// batch. A mask texture overrides the silhouette shading. The list holds a bare pointer to that
// texture and does not keep it alive.
void DrawList::SetMaterial(const Material* material) {
    _state.shading = Shading::Plain;
    _state.mask = nullptr;
    _state.additive = material && material->shader == Material::Shader::Additive;
    _tint = {1, 1, 1, 1};
    if (!material) return;
    _tint = material->color;
    _tint.a *= material->alpha;
    if (material->shader == Material::Shader::Silhouette) _state.shading = Shading::Silhouette;
    if (material->maskTexture) {
        _state.mask = material->maskTexture.get();
        _state.shading = material->maskMode == Material::MaskMode::Reveal ? Shading::Revealed : Shading::Erased;
    }
}

DrawList::State DrawList::StateFor(const Texture* texture, bool repeat) const {
    State state = _state;
    state.texture = texture ? texture : &Texture::White();
    state.repeat = repeat;
    return state;
}

// Must run before the caller appends its indices, since a new batch starts at the present end of
// them. The copies that PopMask adds are not extended by later drawing, because their stencil
// write differs from that of any current state here.
void DrawList::Extend(State state, uint32_t indexCount) {
    if (state.stencilWrite != StencilWrite::None) {
        state.shading = Shading::Cutout;
        state.threshold = _maskCutoff;
    }
    if (!_batches.empty() && _batches.back().state == state)
        _batches.back().indexCount += indexCount;
    else
        _batches.push_back({state, static_cast<uint32_t>(_indices.size()), indexCount});
}

void DrawList::Quad(State state, const Rect& rect, const Color& color, const Rect& uv) {
    const Pixel tint = Pixel::From(color * _tint);
    // Tested after rounding to a pixel, and before Extend, so that a dropped quad neither starts a
    // batch nor splits one.
    if (tint.a == 0 && state.stencilWrite == StencilWrite::None) return;
    const float right = rect.x + rect.width, top = rect.y + rect.height;
    const std::array corners{_toPixels(rect.x, rect.y), _toPixels(right, rect.y), _toPixels(right, top),
                             _toPixels(rect.x, top)};
    // Goes by the box round the corners, so a turned quad may be kept although only its box
    // reaches the clip.
    if (dropsWhatLiesOutside && Clip::Around(corners).Overlap(state.clip).IsEmpty()) return;

    Extend(state, 6);
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.push_back({corners[0], {uv.x, uv.y}, tint});
    _vertices.push_back({corners[1], {uv.x + uv.width, uv.y}, tint});
    _vertices.push_back({corners[2], {uv.x + uv.width, uv.y + uv.height}, tint});
    _vertices.push_back({corners[3], {uv.x, uv.y + uv.height}, tint});
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Color& color, const Rect& uv) {
    Quad(StateFor(texture, false), rect, color, uv);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, bool repeat) {
    // Without this, an empty span could leave a batch of no indices.
    if (vertices.empty()) return;
    Extend(StateFor(texture, repeat), static_cast<uint32_t>(vertices.size()));
    for (const Vertex& vertex : vertices) {
        _indices.push_back(static_cast<uint32_t>(_vertices.size()));
        _vertices.push_back(
            {_toPixels(vertex.position.x, vertex.position.y), vertex.uv, Pixel::From(vertex.color.ToColor() * _tint)});
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Color& color, float scale) {
    const Sprite::Borders& borders = sprite.GetBorders();
    const float lengthOfPixel = scale / sprite.PixelsPerUnit();
    const Cuts x = Slice(rect.x, rect.width, borders.left, borders.right, sprite.PixelSize().x, lengthOfPixel);
    const Cuts y = Slice(rect.y, rect.height, borders.bottom, borders.top, sprite.PixelSize().y, lengthOfPixel);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            AddQuad(sprite.GetTexture().get(),
                    {x.at[column], y.at[row], x.at[column + 1] - x.at[column], y.at[row + 1] - y.at[row]}, color,
                    {x.uv[column], y.uv[row], x.uv[column + 1] - x.uv[column], y.uv[row + 1] - y.uv[row]});
}

// A rectangle 10 wide over tiles 4 wide gets texture coordinates from 0 to 2.5, so the last tile
// is cut in half.
void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, const Color& color, float scale) {
    const Vec2 tile = sprite.Size() * scale;
    Quad(StateFor(sprite.GetTexture().get(), true), rect, color, {0, 0, rect.width / tile.x, rect.height / tile.y});
}

void DrawList::AddGlyph(const Texture& page, const Rect& rect, const Color& color, const Rect& uv, float edge) {
    State state = StateFor(&page, false);
    state.shading = Shading::Glyph;
    // Holds only outside a mask's shapes; while those are drawn, Extend puts in the mask's own
    // shading and cutoff.
    state.threshold = edge;
    Quad(state, rect, color, uv);
}

// The clip is fixed in pixels here, so later transforms do not move it. It can only narrow the one
// around it, and a turned rectangle clips to its box.
void DrawList::PushClip(const Rect& rect) {
    const float right = rect.x + rect.width, top = rect.y + rect.height;
    _clips.push_back(_state.clip);
    _state.clip = _state.clip.Overlap(Clip::Around(std::array{_toPixels(rect.x, rect.y), _toPixels(right, rect.y),
                                                              _toPixels(right, top), _toPixels(rect.x, top)}));
}

void DrawList::PopClip() {
    _state.clip = _clips.back();
    _clips.pop_back();
}

// Shapes are drawn at the level already open, at least 0. From a level below 0, shapes go at 0 and
// what shows inside at 1; a mask nested there has its shapes at 1 and its inside at 2.
void DrawList::BeginMask(float alphaCutoff) {
    _maskCutoff = alphaCutoff;
    _masks.push_back({_batches.size(), _batches.size(), _state.stencil});
    _state.stencil = std::max(_state.stencil, 0);
    _state.stencilWrite = StencilWrite::Raise;
}

void DrawList::EndMask(bool showInside) {
    _masks.back().endBatch = _batches.size();
    _state.stencilWrite = StencilWrite::None;
    if (showInside) ++_state.stencil;
}

// Drawing the same shapes again takes them out of the stencil, which costs less than clearing all of it. Once no
// mask is open the stencil holds nothing but these shapes, so only the boxes round them are cleared, which costs less
// than drawing them.
void DrawList::PopMask() {
    const OpenMask mask = _masks.back();
    _masks.pop_back();
    // The end was fixed by EndMask, so the copies appended here are not visited themselves. They
    // reuse the shapes' indices and add no vertices.
    for (size_t i = mask.firstBatch; i < mask.endBatch; ++i) {
        Batch undo = _batches[i];
        undo.state.stencilWrite = _masks.empty() ? StencilWrite::Clear : StencilWrite::Lower;
        // Shapes drawn at level 0 have raised the stencil to 1, so it is at 1 that they are taken
        // out.
        ++undo.state.stencil;
        _batches.push_back(undo);
    }
    _state.stencil = mask.stencilBefore;
}

// Finds the last batch that tests the stencil without writing it, and drops the stencil writes
// after it. Of shape, content, undo and plain batch, only the undo goes. The stencil may thus be
// left filled when the list ends. Call it with no mask open and nothing more to draw, since open
// masks hold batch numbers and the dropped batches' indices stay behind.
void DrawList::LeaveOutUnreadStencil() {
    size_t read = _batches.size();
    while (read > 0 &&
           !(_batches[read - 1].state.stencil >= 0 && _batches[read - 1].state.stencilWrite == StencilWrite::None))
        --read;
    const auto unread =
        std::remove_if(_batches.begin() + static_cast<std::ptrdiff_t>(read), _batches.end(),
                       [](const Batch& batch) { return batch.state.stencilWrite != StencilWrite::None; });
    _batches.erase(unread, _batches.end());
}

}  // namespace engine
