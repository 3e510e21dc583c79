#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/baked_picture.h"
#include "engine/render/footprint.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace engine {
namespace {

using covering::Blocks;
using covering::CutOut;
using covering::kEverywhere;
using covering::kMostParts;
using covering::OpaqueArea;

constexpr Rect kWholePicture{0, 0, 1, 1};

// Everything on the device has its colour multiplied by its alpha, so that filtering leaves no dark fringes.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 pixelsToClip;
uniform vec4 box;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
    uv = (corner - box.xy) / box.zw;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position * pixelsToClip - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform sampler2D picture, mask;
uniform float threshold;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv);
)";

/// In the order of DrawList::Shading, and then a flat colour, which a software rasteriser fills four times as fast.
constexpr std::array kFragmentBodies{
    "result = texel * tint; }",
    "if (texel.a < threshold) discard; result = texel; }",
    "result = texel.a * tint; }",
    "result = texel * tint * (1.0 - texture(mask, uv).a); }",
    "result = texel * tint * texture(mask, uv).a; }",
    "float soft = max(fwidth(texel.a) * 0.6, 0.004);"
    "result = tint * smoothstep(threshold - soft, threshold + soft, texel.a); }",
    "result = tint; }",
};

/// Takes each pixel from the same place in a picture as big as the window.
constexpr const char* kCopyShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
out vec4 result;
void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
})";

struct Program {
    GLuint name = 0;
    GLint pixelsToClip = 0, threshold = 0, box = 0;
};

/// A level of baked art on the device, and the part of the picture that it holds.
struct Level {
    GLuint name = 0;
    Rect box;
    bool whole = false;
    /// Its size in texels, and where it is opaque: the longest run of opaque rows, for a level that holds whole
    /// rows, then a few large rectangles beside it.
    int width = 0, height = 0;
    std::vector<OpaqueArea> opaque;
    /// The largest rectangles where every texel is clear, largest first, leaving out the clear rows above and below
    /// what is visible, which are not drawn anyway.
    std::vector<OpaqueArea> clear;
    /// Of the rows of the picture, from the bottom: where something may be seen when it repeats upwards, a part of 1.
    float seenFrom = 0, seenTo = 1;
};

/// The most rectangles kept of a level where it is opaque and where it is clear.
constexpr int kOpaqueRectangles = 3, kClearRectangles = 8;

/// Of the drawing under way: set as it begins, and read by each of its steps; and the context it is drawn in, with
/// what was made in it for all drawings.
struct Drawing {
    /// Counts the contexts drawn in, from 1: names made in one that is gone mean nothing in the next.
    unsigned context = 1;
    /// Made in this context once, as it is first needed, and gone with it: the vertex layout and its buffers, and the
    /// programs of each shading and of copying.
    struct Made {
        bool started = false;
        std::array<Program, kFragmentBodies.size()> programs{};
        Program copying;
    } made;
    /// Where the pixels of the list being drawn start in the target.
    Vec2 frameOrigin{0.f};
    /// Where the rasteriser may write now, in the list's pixels, and the part of the target, in its own pixels, that
    /// this drawing is confined to.
    DrawList::Clip scissor, limit = kEverywhere;
    /// The parts of the target that this drawing touches, which do not overlap.
    std::span<const DrawList::Clip> parts;
    /// Whether the clips given for the batches already leave out where their pictures are clear.
    bool clearLeftOut = false;
} drawing;

/// Only the levels that were drawn are loaded: a doll on a card takes a small part of what she takes on the stage.
std::unordered_map<const Texture*, std::vector<Level>>& BakedLevels() {
    static auto& levels = *new std::unordered_map<const Texture*, std::vector<Level>>;
    return levels;
}

/// Names whose owners are gone. They are freed at the next drawing, since an owner may outlive the context.
struct Garbage {
    std::vector<GLuint> textures, renderbuffers, framebuffers;
};

Garbage& TheGarbage() {
    static Garbage* const garbage = new Garbage;
    return *garbage;
}

void CollectGarbage() {
    auto& [textures, renderbuffers, framebuffers] = TheGarbage();
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    glDeleteFramebuffers(static_cast<GLsizei>(framebuffers.size()), framebuffers.data());
    glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
    textures.clear();
    renderbuffers.clear();
    framebuffers.clear();
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

/// The game's vertex shader with this fragment shader, and where its uniforms are.
Program Linked(const std::string& fragment) {
    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver cannot run the game's shaders.");
    return {name, glGetUniformLocation(name, "pixelsToClip"), glGetUniformLocation(name, "threshold"),
            glGetUniformLocation(name, "box")};
}

const Program& ProgramFor(const DrawList::State& state) {
    auto& programs = drawing.made.programs;
    const bool flat = state.shading == DrawList::Shading::Plain && state.texture == &Texture::White();
    const size_t body = flat ? programs.size() - 1 : static_cast<size_t>(state.shading);
    Program& program = programs[body];
    if (program.name) return program;

    program = Linked(std::string(kFragmentHead) + kFragmentBodies[body]);
    glUseProgram(program.name);
    glUniform1i(glGetUniformLocation(program.name, "mask"), 1);
    return program;
}

void Start() {
    if (drawing.made.started) return;
    Window::EnsureContext();
    drawing.made.started = true;

    GLuint layout = 0, buffers[2] = {};
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto attribute = [](GLuint index, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

constexpr DrawList::Clip kNowhere = DrawList::Clip::Nowhere();

/// The box round both, what is empty adding nothing.
DrawList::Clip Around(const DrawList::Clip& a, const DrawList::Clip& b) {
    if (b.IsEmpty()) return a;
    if (a.IsEmpty()) return b;
    return a.Joined(b);
}

DrawList::Clip BoxOf(std::span<const DrawList::Clip> clips) {
    DrawList::Clip box = kNowhere;
    for (const DrawList::Clip& clip : clips) box = Around(box, clip);
    return box;
}

/// Whether the rectangle reaches into any of the parts, all being everywhere.
bool ReachesAny(const DrawList::Clip& rect, std::span<const DrawList::Clip> parts) {
    return parts.empty() || std::ranges::any_of(parts, [&](const DrawList::Clip& part) { return rect.Overlaps(part); });
}

/// Where the triangles from `first` up to `end` lie, in the list's pixels.
DrawList::Clip BoundsOf(const DrawList& list, uint32_t first, uint32_t end) {
    DrawList::Clip bounds = kNowhere;
    for (uint32_t i = first; i < end; ++i) {
        const Vec2 at = list.Vertices()[list.Indices()[i]].position;
        bounds = bounds.Joined({at.x, at.y, at.x, at.y});
    }
    // The rasteriser's pixels touched by a triangle lie within a pixel of its corners.
    return {bounds.left - 1, bounds.bottom - 1, bounds.right + 1, bounds.top + 1};
}

DrawList::Clip TriangleBounds(const DrawList& list, uint32_t first) {
    return BoundsOf(list, first, first + 3);
}

void Scissor(const DrawList::Clip& clip) {
    const DrawList::Clip seen = clip.Moved(drawing.frameOrigin).Overlap(drawing.limit);
    drawing.scissor = seen.Moved(-drawing.frameOrigin);
    const int left = std::lround(seen.left), bottom = std::lround(seen.bottom);
    glScissor(left, bottom, std::max<int>(std::lround(seen.right) - left, 0),
              std::max<int>(std::lround(seen.top) - bottom, 0));
}

void SetStencil(const DrawList::State& state) {
    using enum DrawList::StencilWrite;
    const bool paints = state.stencilWrite == None;
    glColorMask(paints, paints, paints, paints);
    if (state.stencil < 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, state.stencil, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.stencilWrite == Raise ? GL_INCR : GL_DECR);
}

void BindNewTexture(GLuint& name, int width, int height, const Pixel* pixels) {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void SetWrap(bool repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Footprint FootprintAt(const DrawList& list, uint32_t firstIndex) {
    const auto corner = [&](uint32_t i) { return list.Vertices()[list.Indices()[firstIndex + i]]; };
    return {corner(0), corner(1), corner(2)};
}

/// Narrows a clip to where these triangles show a part of their picture.
DrawList::Clip Narrowed(const DrawList::Clip& clip, const DrawList& list, uint32_t first, uint32_t end,
                        const Rect& part) {
    DrawList::Clip all{clip.right, clip.top, clip.left, clip.bottom};
    for (uint32_t index = first; index < end; index += 3) {
        const DrawList::Clip one = FootprintAt(list, index).BoundsOf(part);
        all = all.Joined(one);
    }
    return all.Overlap(clip);
}

/// Covers narrower than this, in pixels, are not worth the parts they split what lies beneath into.
constexpr int kFewestCoverPixels = 16;

/// Along one side of an upright quad whose corners lie at `at0` and `at1` on the target and at `t0` and `t1` in the
/// picture, `texels` long: the runs of pixels from `from` up to `to` whose centres lie between them and whose filter
/// reads only the texels from `first` up to `end`, with a margin for rounding. With `wraps` the picture repeats.
template <typename Visit>
void OpaqueRuns(float from, float to, float at0, float at1, float t0, float t1, int texels, int first, int end,
                bool wraps, Visit visit) {
    constexpr float kMargin = 0.05f;
    const auto texelAt = [&](int pixel) {
        return (t0 + (static_cast<float>(pixel) + 0.5f - at0) / (at1 - at0) * (t1 - t0)) * static_cast<float>(texels) -
               0.5f;
    };
    // Whether the filter of the pixel reads only texels from `low` up to `high`.
    const auto inside = [&](int pixel, float low, float high) {
        const float texel = texelAt(pixel);
        return std::floor(texel - kMargin) >= low && std::floor(texel + kMargin) + 1 < high;
    };
    const int lowest = static_cast<int>(std::floor(from - 0.5f)) + 1;
    const int highest = static_cast<int>(std::ceil(to - 0.5f));
    if (lowest >= highest) return;
    // The texels go up or down evenly with the pixels, so each repeat of the run is found from its ends, which are
    // then checked pixel by pixel as the rasteriser's grid may move them by one.
    const float atLowest = texelAt(lowest), perPixel = texelAt(lowest + 1) - atLowest;
    const float size = static_cast<float>(texels);
    const float least = std::min(atLowest, texelAt(highest - 1)), most = std::max(atLowest, texelAt(highest - 1));
    const float firstRepeat = wraps ? std::floor((least - static_cast<float>(end)) / size) + 1 : 0,
                lastRepeat = wraps ? std::floor((most - static_cast<float>(first)) / size) : 0;
    constexpr float kMostRepeats = 64;
    if (lastRepeat - firstRepeat >= kMostRepeats || perPixel == 0) return;
    for (float repeat = firstRepeat; repeat <= lastRepeat; ++repeat) {
        const float low = repeat * size + static_cast<float>(first), high = repeat * size + static_cast<float>(end);
        const float a = (low + kMargin - atLowest) / perPixel, b = (high - 1 - kMargin - atLowest) / perPixel;
        const auto clamped = [&](float at) {
            return static_cast<int>(std::clamp(std::ceil(at) + static_cast<float>(lowest), static_cast<float>(lowest),
                                               static_cast<float>(highest)));
        };
        int runFrom = clamped(std::min(a, b)), runTo = clamped(std::max(a, b));
        while (runFrom > lowest && inside(runFrom - 1, low, high)) --runFrom;
        while (runFrom < runTo && !inside(runFrom, low, high)) ++runFrom;
        while (runTo < highest && inside(runTo, low, high)) ++runTo;
        while (runTo > runFrom && !inside(runTo - 1, low, high)) --runTo;
        if (runFrom < runTo) visit(runFrom, runTo);
    }
}

/// Whether the triangles from `index` are the two halves of an upright quad, its corners in turn, with the picture's
/// rows along the target's.
bool IsQuad(const DrawList& list, uint32_t index) {
    if (index + 6 > list.Indices().size()) return false;
    const std::span<const uint32_t> at = list.Indices().subspan(index, 6);
    const uint32_t first = at[0];
    if (!std::ranges::equal(at, std::array{first, first + 1, first + 2, first, first + 2, first + 3})) return false;
    const std::span<const Vertex> corner = list.Vertices().subspan(first, 4);
    const auto upright = [&](auto of) {
        return of(corner[0]).y == of(corner[1]).y && of(corner[1]).x == of(corner[2]).x &&
               of(corner[2]).y == of(corner[3]).y && of(corner[3]).x == of(corner[0]).x;
    };
    return upright([](const Vertex& v) { return v.position; }) && upright([](const Vertex& v) { return v.uv; });
}

/// Where the upright quad from `index`, drawn from the level, shows only texels of the areas: the pixels whose filter
/// reads nothing else, in whole pixels of the list, as far as they reach into `within`. With `repeat` the picture
/// repeats sideways.
std::vector<DrawList::Clip> PartsShowing(const DrawList& list, uint32_t index, const Level& copy,
                                         std::span<const OpaqueArea> areas, bool repeat, const DrawList::Clip& within) {
    const std::span<const Vertex> corner = list.Vertices().subspan(list.Indices()[index], 4);
    const float x0 = corner[0].position.x, x1 = corner[1].position.x, u0 = corner[0].uv.x, u1 = corner[1].uv.x;
    const float y0 = corner[0].position.y, y1 = corner[2].position.y, v0 = corner[0].uv.y, v1 = corner[2].uv.y;
    if (!copy.name || areas.empty() || x0 == x1 || y0 == y1 || std::min(v0, v1) < 0 || std::max(v0, v1) > 1) return {};

    // The pixels whose centres lie inside, with a margin for rounding. The rasteriser puts the corners on a grid of a
    // sixteenth of a pixel or finer, so a centre nearer an edge than that may fall on it, and then the rasteriser
    // alone says whether it is drawn.
    constexpr float kEdge = 1.f / 8;
    const float left = std::max(std::min(x0, x1) + kEdge, within.left),
                right = std::min(std::max(x0, x1) - kEdge, within.right);
    const float bottom = std::max(std::min(y0, y1) + kEdge, within.bottom),
                top = std::min(std::max(y0, y1) - kEdge, within.top);
    if (!(left < right && bottom < top)) return {};
    std::vector<DrawList::Clip> parts;
    for (const OpaqueArea& area : areas) {
        std::pair<int, int> rows{0, 0};
        OpaqueRuns(bottom, top, y0, y1, v0, v1, copy.height, area.bottom, area.top, false, [&](int from, int to) {
            if (rows.first == rows.second) rows = {from, to};
        });
        if (rows.second - rows.first < kFewestCoverPixels) continue;
        const auto add = [&](int from, int to) {
            if (to - from >= kFewestCoverPixels)
                parts.push_back({static_cast<float>(from), static_cast<float>(rows.first), static_cast<float>(to),
                                 static_cast<float>(rows.second)});
        };
        if (area.across)
            add(static_cast<int>(std::floor(left - 0.5f)) + 1, static_cast<int>(std::ceil(right - 0.5f)));
        else
            OpaqueRuns(left, right, x0, x1, u0, u1, copy.width, area.left, area.right, repeat, add);
    }
    return parts;
}

/// Whether a clear texel gives a clear source, which both blendings, the usual and the added, leave the target as it
/// was, while nothing writes the stencil. Not so for a cutout (it writes what it does not discard), a letter's edge or
/// a flat colour.
bool ClearDrawsNothing(const DrawList::State& state) {
    using enum DrawList::Shading;
    return (state.shading == Plain || state.shading == Silhouette || state.shading == Erased ||
            state.shading == Revealed) &&
           state.stencilWrite == DrawList::StencilWrite::None;
}

/// Whether a clear texel changes nothing at all, neither the colour nor the stencil: as above, or a cutout that begins
/// above an alpha of nothing, which discards it, also where it writes the stencil (a mask's shape).
bool ClearChangesNothing(const DrawList::State& state) {
    return ClearDrawsNothing(state) || (state.shading == DrawList::Shading::Cutout && state.threshold > 0);
}

/// The most quads of a batch that are looked at for where their pictures are clear.
constexpr uint32_t kMostClearQuads = 8;
/// The fewest pixels a clear part must hold to be left out. Each part left out splits the batch into more draws, and
/// each draw costs the rasteriser's setting up on the game's own thread: in the balloon game, where many small pictures
/// move, leaving out every clear part cost a few frames a second.
constexpr float kFewestClearPixels = 64 * 64;

/// Where the triangles from `first` up to `end`, drawn from the level, change nothing: the parts where a quad of them
/// shows only clear texels and no other of them reaches, in whole pixels of the list, within `within`, largest first.
std::vector<DrawList::Clip> ClearParts(const DrawList& list, const DrawList::State& state, const Level& copy,
                                       uint32_t first, uint32_t end, const DrawList::Clip& within) {
    if (copy.clear.empty() || end - first > 6 * kMostClearQuads || (end - first) % 6 != 0) return {};
    std::vector<DrawList::Clip> found;
    for (uint32_t quad = first; quad < end; quad += 6) {
        if (!IsQuad(list, quad)) continue;
        for (const DrawList::Clip& part : PartsShowing(list, quad, copy, copy.clear, state.repeat, within)) {
            bool alone = true;
            for (uint32_t other = first; other < end && alone; other += 3)
                alone = (other == quad || other == quad + 3) || !TriangleBounds(list, other).Overlaps(part);
            if (alone && part.Area() >= kFewestClearPixels) found.push_back(part);
        }
    }
    std::ranges::stable_sort(found, std::ranges::greater{}, [](const DrawList::Clip& part) { return part.Area(); });
    return found;
}

/// Where a batch of baked art changes nothing, as ClearParts, when all its triangles take one level of it that is
/// loaded.
std::vector<DrawList::Clip> ClearPartsOf(const DrawList& list, const DrawList::Batch& batch,
                                         const DrawList::Clip& within) {
    const DrawList::State& state = batch.state;
    const uint32_t first = batch.firstIndex, end = first + batch.indexCount;
    if (!ClearDrawsNothing(state) || !state.texture || batch.indexCount > 6 * kMostClearQuads) return {};
    const auto levels = BakedLevels().find(state.texture);
    if (levels == BakedLevels().end()) return {};
    const Texture& texture = *state.texture;
    const int level = FootprintAt(list, first).Level(texture.Width(), texture.Height());
    for (uint32_t index = first + 3; index < end; index += 3)
        if (FootprintAt(list, index).Level(texture.Width(), texture.Height()) != level) return {};
    if (level >= static_cast<int>(levels->second.size())) return {};
    return ClearParts(list, state, levels->second[level], first, end, within);
}

/// Takes out of the clips, which do not overlap, the parts where the triangles from `first` up to `end` change
/// nothing, so long as that leaves at most `most` clips.
void LeaveOutClear(const DrawList& list, const DrawList::State& state, const Level& copy, uint32_t first, uint32_t end,
                   std::vector<DrawList::Clip>& clips, size_t most) {
    std::erase_if(clips, [](const DrawList::Clip& clip) { return clip.IsEmpty(); });
    if (clips.empty()) return;
    DrawList::Clip within = clips.front();
    for (const DrawList::Clip& clip : clips) within = within.Joined(clip);
    std::vector<DrawList::Clip> next;
    for (const DrawList::Clip& part : ClearParts(list, state, copy, first, end, within)) {
        // Only where it is drawn: elsewhere it would split the drawing for nothing.
        if (!ReachesAny(part.Moved(drawing.frameOrigin), drawing.parts)) continue;
        CutOut(clips, part, next);
        // Each part is drawn on its own, so a clear part that would split the drawing too finely is passed over.
        if (next.size() <= most) std::swap(clips, next);
    }
}

}  // namespace

// The state is set once, and each part then takes only the triangles that reach into it.
void Gpu::DrawTriangles(const DrawList& list, const DrawList::State& state, int boxUniform, const Rect& box,
                        std::span<const DrawList::Clip> clips, uint32_t first, uint32_t end) {
    SetWrap(state.repeat);
    glUniform4f(boxUniform, box.x, box.y, box.width, box.height);
    const auto reaches = [&](uint32_t index) {
        return leaveOutNothing || TriangleBounds(list, index).Overlaps(drawing.scissor);
    };
    for (const DrawList::Clip& part : drawing.parts)
        for (const DrawList::Clip& clip : clips) {
            drawing.limit = part;
            Scissor(clip);
            if (drawing.scissor.IsEmpty()) continue;
            uint32_t from = first, to = end;
            while (from < to && !reaches(from)) from += 3;
            while (to > from && !reaches(to - 3)) to -= 3;
            if (from == to) continue;
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(to - from), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(from * sizeof(uint32_t)));
            for (uint32_t index = from; index < to; index += 3)
                _filledPixels += FootprintAt(list, index).AreaWithin(drawing.scissor);
        }
}

Rect Gpu::BindBaked(const Texture& texture, int level, bool whole) {
    std::vector<Level>& levels = BakedLevels()[&texture];
    levels.resize(BakedPicture::LevelCount(texture.Width(), texture.Height()));
    Level& copy = levels[level];
    if (copy.name && (copy.whole || !whole)) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        return copy.box;
    }

    auto picture = BakedPicture::Read(texture._file, level);
    if (!picture) {
        Log::MissingContent("picture " + texture._file);
        picture = {{1, 1, 0, 0, 1, 1}, {Pixel{}}};
    }
    // Repeated, the filter at the bottom edge reads the top row, and at the top edge the bottom one.
    {
        const BakedPicture::Header& box = picture->header;
        const bool top = box.bottom + box.boxHeight == box.height, bottom = box.bottom == 0;
        copy.seenFrom = top ? 0.f : static_cast<float>(box.bottom) / static_cast<float>(box.height);
        copy.seenTo = bottom ? 1.f : static_cast<float>(box.bottom + box.boxHeight) / static_cast<float>(box.height);
    }
    const BakedPicture::Header visible = picture->header;
    if (whole) picture->RestoreMargins();
    const BakedPicture::Header& size = picture->header;
    if (copy.name) TheGarbage().textures.push_back(copy.name);
    BindNewTexture(copy.name, size.boxWidth, size.boxHeight, picture->pixels.data());
    const Vec2 pixel = 1.f / Vec2(size.width, size.height);
    copy.whole = size.boxWidth == size.width && size.boxHeight == size.height;
    copy.width = size.width;
    copy.height = size.height;
    // Cropped only at the top and the bottom, its rows are the picture's.
    std::optional<OpaqueArea> rows;
    if (size.left == 0 && size.boxWidth == size.width) {
        const auto [from, to] = covering::OpaqueRowsOf(picture->pixels, size.boxWidth, size.boxHeight);
        if (from < to) rows = OpaqueArea{0, from, size.boxWidth, to, true};
    }
    const Blocks blocks = covering::BlocksOf(picture->pixels, size.boxWidth, size.boxHeight);
    const auto found = [&](const std::vector<uint8_t>& free, std::span<const OpaqueArea> taken, int most) {
        std::vector<OpaqueArea> areas;
        for (OpaqueArea area : covering::RectanglesOf(free, blocks.columns, blocks.rows, taken, most))
            areas.push_back(
                {area.left + size.left, area.bottom + size.bottom, area.right + size.left, area.top + size.bottom});
        return areas;
    };
    copy.opaque = found(blocks.opaque, rows ? std::span(&*rows, 1) : std::span<const OpaqueArea>{}, kOpaqueRectangles);
    if (rows)
        copy.opaque.insert(copy.opaque.begin(),
                           {0, rows->bottom + size.bottom, size.width, rows->top + size.bottom, true});
    // The clear rows of the margins, which a level with its margins holds, are never drawn.
    const std::array margins{OpaqueArea{0, 0, size.boxWidth, visible.bottom},
                             OpaqueArea{0, visible.bottom + visible.boxHeight, size.boxWidth, size.boxHeight}};
    const bool restored = size.boxWidth != visible.boxWidth || size.boxHeight != visible.boxHeight;
    copy.clear = found(blocks.clear, restored ? std::span<const OpaqueArea>(margins) : std::span<const OpaqueArea>{},
                       kClearRectangles);
    return copy.box = copy.whole ? kWholePicture
                                 : Rect{size.left * pixel.x, size.bottom * pixel.y, size.boxWidth * pixel.x,
                                        size.boxHeight * pixel.y};
}

void Gpu::BindPainted(const Texture& texture) {
    Texture::GpuCopy& copy = texture._gpu;
    if (copy.context != drawing.context) copy = {.context = drawing.context};
    const int width = texture.Width(), height = texture.Height();
    copy.name ? glBindTexture(GL_TEXTURE_2D, copy.name) : BindNewTexture(copy.name, width, height, nullptr);
    if (!std::exchange(copy.stale, false)) return;

    // A band at a time, so that a brush stroke does not cost a second copy of the picture.
    constexpr int kBandRows = 32;
    std::vector<Pixel> band;
    for (int y = 0; y < height; y += kBandRows) {
        const int rows = std::min(kBandRows, height - y);
        const auto straight = texture.Pixels().subspan(y * width, rows * width);
        band.assign(straight.begin(), straight.end());
        Premultiply(band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
}

void Gpu::DrawBatch(const DrawList& list, const DrawList::Batch& batch, std::span<const DrawList::Clip> clips,
                    int boxUniform) {
    const DrawList::State& state = batch.state;
    if (state.mask) {
        glActiveTexture(GL_TEXTURE1);
        if (state.mask->_file.empty())
            BindPainted(*state.mask);
        else
            BindBaked(*state.mask, 0, true);
        SetWrap(false);
        glActiveTexture(GL_TEXTURE0);
    }

    const Texture& texture = *state.texture;
    const uint32_t batchEnd = batch.firstIndex + batch.indexCount;
    if (texture._file.empty()) {
        BindPainted(texture);
        if (leaveOutNothing || !ClearDrawsNothing(state) || state.repeat || state.mask)
            return DrawTriangles(list, state, boxUniform, kWholePicture, clips, batch.firstIndex, batchEnd);
        // Beyond the part that is not clear, which has a texel to spare for the filter, every pixel reads only clear
        // texels and stays as it was; past an edge that the part reaches, the edge's texels are read.
        const Rect shown = texture.ShownPart();
        if (!(shown.width > 0 && shown.height > 0)) return;
        // The part ends on whole texels, but its far side, counted in texels of a size that is rounded, may fall a
        // hair short of the edge (41 texels of 1/41 make 0.99999994): an edge within half a texel is reached.
        const Vec2 half = 0.5f / Vec2(texture.Width(), texture.Height()), from = shown.Min(), to = shown.Max();
        const bool left = from.x < half.x, bottom = from.y < half.y;
        const bool right = to.x > 1 - half.x, top = to.y > 1 - half.y;
        if (left && bottom && right && top)
            return DrawTriangles(list, state, boxUniform, kWholePicture, clips, batch.firstIndex, batchEnd);
        Vec2 reach = from, reachTo = to;
        for (uint32_t index = batch.firstIndex; index < batchEnd; ++index) {
            const Vec2 at = list.Vertices()[list.Indices()[index]].uv;
            reach = glm::min(reach, at);
            reachTo = glm::max(reachTo, at);
        }
        const Vec2 low = {left ? reach.x - 1 : from.x, bottom ? reach.y - 1 : from.y};
        const Vec2 high = {right ? reachTo.x + 1 : to.x, top ? reachTo.y + 1 : to.y};
        const DrawList::Clip seen =
            Narrowed(kEverywhere, list, batch.firstIndex, batchEnd, Rect::FromMinMax(low, high));
        std::vector<DrawList::Clip> drawn;
        for (const DrawList::Clip& clip : clips) drawn.push_back(clip.Overlap(seen));
        return DrawTriangles(list, state, boxUniform, kWholePicture, drawn, batch.firstIndex, batchEnd);
    }

    // Clear margins matter between tiles, under a mask that spans them, and to a cutout that takes every pixel.
    const bool whole =
        state.repeat || state.mask || (state.shading == DrawList::Shading::Cutout && state.threshold <= 0);
    const auto levelAt = [&](uint32_t index) {
        return FootprintAt(list, index).Level(texture.Width(), texture.Height());
    };
    // A picture that only repeats sideways is drawn only where its rows show something.
    const bool sideways = !leaveOutNothing && state.repeat && !state.mask && whole &&
                          state.stencilWrite == DrawList::StencilWrite::None &&
                          !(state.shading == DrawList::Shading::Cutout && state.threshold <= 0);
    std::vector<DrawList::Clip> drawn;
    for (uint32_t first = batch.firstIndex, end = first; first < batchEnd; first = end) {
        const int level = levelAt(first);
        for (end += 3; end < batchEnd && levelAt(end) == level;) end += 3;
        const Rect box = BindBaked(texture, level, whole);
        std::optional<DrawList::Clip> shown;
        if (!whole && !leaveOutNothing) shown = Narrowed(kEverywhere, list, first, end, box);
        if (sideways) {
            Rect uv = Rect::FromMinMax(Vec2(1e9f), Vec2(-1e9f));
            for (uint32_t index = first; index < end; ++index) {
                const Vec2 at = list.Vertices()[list.Indices()[index]].uv;
                uv = Rect::FromMinMax(glm::min(uv.Min(), at), glm::max(uv.Max(), at));
            }
            const Level& copy = BakedLevels()[&texture][level];
            if (uv.y >= 0 && uv.y + uv.height <= 1 && (copy.seenFrom > 0 || copy.seenTo < 1))
                shown = Narrowed(kEverywhere, list, first, end,
                                 {uv.x, copy.seenFrom, uv.width, copy.seenTo - copy.seenFrom});
        }
        // Drawing layers leaves out a batch's clear parts beforehand, but not those of a mask's shapes.
        const bool clear = !leaveOutNothing && !(drawing.clearLeftOut && ClearDrawsNothing(state)) &&
                           ClearChangesNothing(state) && !BakedLevels()[&texture][level].clear.empty();
        if (!shown && !clear) {
            DrawTriangles(list, state, boxUniform, box, clips, first, end);
            continue;
        }
        drawn.clear();
        for (const DrawList::Clip& clip : clips) drawn.push_back(shown ? clip.Overlap(*shown) : clip);
        if (clear) LeaveOutClear(list, state, BakedLevels()[&texture][level], first, end, drawn, kMostParts);
        DrawTriangles(list, state, boxUniform, box, drawn, first, end);
    }
}

void Gpu::Bind(const RenderTexture& target) {
    // A picture made in a context that is gone starts again transparent.
    if (std::exchange(target._context, drawing.context) != drawing.context)
        target._framebuffer = target._color = target._stencil = target._texture = 0;
    if (target._framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer);
    glGenFramebuffers(1, &target._framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer);
    const auto attach = [&](GLuint& name, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &name);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, format, target.Width(), target.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    };
    if (target._drawnFrom) {
        glGenTextures(1, &target._texture);
        glBindTexture(GL_TEXTURE_2D, target._texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, target.Width(), target.Height());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        SetWrap(false);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._texture, 0);
    } else {
        attach(target._color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    attach(target._stencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    glScissor(0, 0, target.Width(), target.Height());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const DrawList& list, const RenderTexture* target, const DrawList::Clip& viewport,
               const std::optional<Color>& clear, const std::optional<Rect>& frame,
               std::span<const DrawList::Clip> within) {
    DrawWithin(list, list.Batches(), target, viewport, clear, frame, within, {});
}

void Gpu::DrawWithin(const DrawList& list, std::span<const DrawList::Batch> batches, const RenderTexture* target,
                     const DrawList::Clip& viewport, const std::optional<Color>& clear,
                     const std::optional<Rect>& frame, std::span<const DrawList::Clip> within,
                     std::span<const std::vector<DrawList::Clip>> clips) {
    Start();
    CollectGarbage();
    SetStencil({});
    target ? Bind(*target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect whole = target
                           ? Rect{0.f, 0.f, static_cast<float>(target->Width()), static_cast<float>(target->Height())}
                           : Rect::FromMinMax({}, Screen::WindowSize());
    const Rect area = frame.value_or(whole);
    drawing.frameOrigin = area.Min();
    const int width = static_cast<int>(area.width), height = static_cast<int>(area.height);
    glViewport(static_cast<int>(area.x), static_cast<int>(area.y), width, height);
    if (clear) glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
    const bool masks = std::ranges::any_of(batches, [](const auto& batch) { return batch.state.stencil >= 0; });
    drawing.parts = within.empty() ? std::span(&kEverywhere, 1) : within;
    for (const DrawList::Clip& part : drawing.parts) {
        drawing.limit = part;
        Scissor(viewport);
        glClear((masks ? GL_STENCIL_BUFFER_BIT : 0) | (clear ? GL_COLOR_BUFFER_BIT : 0));
    }

    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    const Program* last = nullptr;
    // The stencil was cleared to nothing, so a pixel holds a value only once a batch of this list has raised it there
    // from the value below: for each value, the box round the batches that raised to it, in the list's pixels.
    std::vector<DrawList::Clip> raisedTo(1, kEverywhere);
    std::vector<DrawList::Clip> confined;
    // What writes the stencil after the last batch that reads it changes nothing that is seen: each drawing that reads
    // the stencil clears it first. So a mask's closing at the end of a list is left out.
    size_t read = batches.size();
    while (
        !leaveOutNothing && read > 0 &&
        !(batches[read - 1].state.stencil >= 0 && batches[read - 1].state.stencilWrite == DrawList::StencilWrite::None))
        --read;
    for (size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const DrawList::State& state = batch.state;
        if (index >= read && state.stencilWrite != DrawList::StencilWrite::None) continue;
        std::span<const DrawList::Clip> clip = clips.empty() ? std::span(&state.clip, 1) : clips[index];
        if (state.stencilWrite == DrawList::StencilWrite::Clear) {
            // Nothing is left in the stencil beyond the box round the shapes, so it may as well be cleared everywhere.
            const DrawList::Clip box =
                leaveOutNothing
                    ? BoxOf(clip)
                    : BoundsOf(list, batch.firstIndex, batch.firstIndex + batch.indexCount).Overlap(BoxOf(clip));
            for (const DrawList::Clip& part : drawing.parts) {
                drawing.limit = part;
                Scissor(box);
                if (drawing.scissor.IsEmpty()) continue;
                glClear(GL_STENCIL_BUFFER_BIT);
                _filledPixels += static_cast<double>(drawing.scissor.Area());
            }
            raisedTo.assign(1, kEverywhere);
            continue;
        }
        if (state.stencilWrite == DrawList::StencilWrite::Raise && state.stencil >= 0) {
            const auto to = static_cast<size_t>(state.stencil) + 1;
            if (raisedTo.size() <= to) raisedTo.resize(to + 1, kNowhere);
            const DrawList::Clip touched =
                BoundsOf(list, batch.firstIndex, batch.firstIndex + batch.indexCount).Overlap(BoxOf(clip));
            raisedTo[to] = Around(raisedTo[to], touched);
        }
        // Elsewhere the stencil test fails, so the pixels left out would not have changed.
        if (state.stencil > 0 && !leaveOutNothing) {
            const DrawList::Clip box =
                static_cast<size_t>(state.stencil) < raisedTo.size() ? raisedTo[state.stencil] : kNowhere;
            confined.clear();
            for (const DrawList::Clip& part : clip) confined.push_back(part.Overlap(box));
            clip = confined;
        }
        if (std::ranges::none_of(clip, [](const DrawList::Clip& c) { return !c.IsEmpty(); })) continue;
        const Program& program = ProgramFor(state);
        if (std::exchange(last, &program) != &program) {
            glUseProgram(program.name);
            glUniform2f(program.pixelsToClip, 2.f / width, 2.f / height);
        }
        glUniform1f(program.threshold, state.threshold);
        glBlendFuncSeparate(GL_ONE, state.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        SetStencil(state);
        const DrawList::Clip bounds =
            drawing.parts.size() > 1
                ? BoundsOf(list, batch.firstIndex, batch.firstIndex + batch.indexCount).Moved(drawing.frameOrigin)
                : kEverywhere;
        if (std::ranges::any_of(drawing.parts, [&](const DrawList::Clip& part) { return bounds.Overlaps(part); }))
            DrawBatch(list, batch, clip, program.box);
    }
    drawing.limit = kEverywhere;
    drawing.parts = {};
}

void Gpu::Present(const RenderTexture& picture, const DrawList::Clip& part) {
    Start();
    Bind(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const int left = std::lround(part.left), bottom = std::lround(part.bottom);
    const int right = std::lround(part.right), top = std::lround(part.top);
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
}

void Gpu::Copy(const RenderTexture& picture, const RenderTexture* target, const Rect& frame) {
    Start();
    if (target) Bind(*target);
    Bind(picture);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? target->_framebuffer : 0);
    const int left = std::lround(frame.x), bottom = std::lround(frame.y), right = std::lround(frame.x + frame.width),
              top = std::lround(frame.y + frame.height);
    glScissor(left, bottom, right - left, top - bottom);
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _filledPixels += static_cast<double>(right - left) * (top - bottom);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->_framebuffer : 0);
}

void Gpu::CopyIn(const RenderTexture& picture, std::span<const DrawList::Clip> parts, const RenderTexture* target) {
    if (parts.empty()) return;
    Start();
    CollectGarbage();
    SetStencil({});
    target ? Bind(*target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::WindowSize();
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    glScissor(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    const Pixel white{255, 255, 255, 255};
    const Vec2 pixel = 1.f / Vec2(picture.Width(), picture.Height());
    for (const DrawList::Clip& part : parts) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec2& corner : {Vec2(part.left, part.bottom), Vec2(part.right, part.bottom),
                                   Vec2(part.right, part.top), Vec2(part.left, part.top)})
            vertices.push_back({corner, corner * pixel, white});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        _filledPixels += static_cast<double>(part.right - part.left) * (part.top - part.bottom);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    Program& copying = drawing.made.copying;
    if (!copying.name) copying = Linked(kCopyShader);
    glUseProgram(copying.name);
    glUniform2f(copying.pixelsToClip, 2.f / size.x, 2.f / size.y);
    glBindTexture(GL_TEXTURE_2D, picture._texture);
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_BLEND);
}

void Gpu::Finish() {
    glFinish();
}

TexturePtr Gpu::Read(const RenderTexture& target) {
    auto texture = std::make_shared<Texture>(target.Width(), target.Height());
    if (!target._framebuffer || target._context != drawing.context) return texture;
    Bind(target);
    const std::span<Pixel> pixels = texture->EditPixels();
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Unpremultiply(pixels);
    return texture;
}

void Gpu::LoseContext() {
    CollectGarbage();
    BakedLevels().clear();
    drawing.made = {};
    ++drawing.context;
}

void Gpu::Forget(const Texture& texture) {
    if (texture._gpu.name && texture._gpu.context == drawing.context)
        TheGarbage().textures.push_back(texture._gpu.name);
    texture._gpu = {};
    if (const auto baked = BakedLevels().extract(&texture))
        for (const Level& level : baked.mapped()) TheGarbage().textures.push_back(level.name);
}

void Gpu::Forget(const RenderTexture& target) {
    if (!target._framebuffer || target._context != drawing.context) return;
    TheGarbage().framebuffers.push_back(target._framebuffer);
    TheGarbage().renderbuffers.insert(TheGarbage().renderbuffers.end(), {target._color, target._stencil});
    if (target._texture) TheGarbage().textures.push_back(target._texture);
}

std::vector<DrawList::Clip> Gpu::OpaqueParts(const DrawList& list, const DrawList::State& state, uint32_t index,
                                             const DrawList::Clip& within) {
    // Only where nothing but the picture and an opaque tint decide the pixel, blended the usual way.
    if (state.shading != DrawList::Shading::Plain || state.mask || state.additive ||
        state.stencilWrite != DrawList::StencilWrite::None || !state.texture || state.texture->_file.empty())
        return {};
    if (!IsQuad(list, index) || std::ranges::any_of(list.Vertices().subspan(list.Indices()[index], 4),
                                                    [](const Vertex& vertex) { return vertex.color.a != 255; }))
        return {};
    const Texture& texture = *state.texture;
    const int level = FootprintAt(list, index).Level(texture.Width(), texture.Height());
    if (FootprintAt(list, index + 3).Level(texture.Width(), texture.Height()) != level) return {};
    const auto levels = BakedLevels().find(&texture);
    if (levels == BakedLevels().end() || level >= static_cast<int>(levels->second.size())) return {};
    const Level& copy = levels->second[level];
    return PartsShowing(list, index, copy, copy.opaque, state.repeat, within);
}

std::vector<DrawList::Clip> Gpu::SurelyWritten(const DrawList& list, const DrawList::Batch& batch,
                                               const DrawList::Clip& within) {
    const DrawList::State& state = batch.state;
    if (!state.texture || state.mask || (state.shading == DrawList::Shading::Cutout && state.threshold > 1)) return {};
    std::vector<DrawList::Clip> written;
    for (uint32_t quad = batch.firstIndex; quad + 6 <= batch.firstIndex + batch.indexCount; quad += 6) {
        if (!IsQuad(list, quad)) continue;
        // Of a flat colour, every pixel whose centre lies inside, with the same margin for rounding as below.
        if (state.texture->_file.empty()) {
            if (state.texture != &Texture::White()) continue;
            // The quad's own corners: BoundsOf widens them by the pixel the rasteriser may touch beyond them.
            constexpr float kEdge = 1.f / 8;
            const Vec2 a = list.Vertices()[list.Indices()[quad]].position,
                       b = list.Vertices()[list.Indices()[quad + 2]].position;
            const DrawList::Clip box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
            const DrawList::Clip inside =
                DrawList::Clip{std::floor(box.left + kEdge - 0.5f) + 1, std::floor(box.bottom + kEdge - 0.5f) + 1,
                               std::ceil(box.right - kEdge - 0.5f), std::ceil(box.top - kEdge - 0.5f)}
                    .Overlap(within);
            if (!inside.IsEmpty()) written.push_back(inside);
            continue;
        }
        const Texture& texture = *state.texture;
        const int level = FootprintAt(list, quad).Level(texture.Width(), texture.Height());
        if (FootprintAt(list, quad + 3).Level(texture.Width(), texture.Height()) != level) continue;
        const auto levels = BakedLevels().find(&texture);
        if (levels == BakedLevels().end() || level >= static_cast<int>(levels->second.size())) continue;
        const Level& copy = levels->second[level];
        // An opaque texel passes any cutout of an alpha up to one.
        for (const DrawList::Clip& part : PartsShowing(list, quad, copy, copy.opaque, state.repeat, within))
            written.push_back(part);
    }
    return written;
}

std::vector<covering::Cover> Gpu::CoversOf(std::span<const Layer> layers, std::span<const DrawList::Clip> within) {
    std::vector<covering::Cover> covers;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        const DrawList& list = *layers[layer].list;
        const Rect& frame = layers[layer].frame;
        const Vec2 origin = frame.Min();
        const DrawList::Clip area{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
        covering::SureStencil stencil;
        const std::span<const DrawList::Batch> batches = layers[layer].Batches();
        for (size_t index = 0; index < batches.size(); ++index) {
            const DrawList::Batch& batch = batches[index];
            const DrawList::State& state = batch.state;
            // Where the scissor lets it draw, as the rasteriser rounds it.
            const DrawList::Clip clip = state.clip.Moved(origin);
            const DrawList::Clip seen = DrawList::Clip{std::round(clip.left), std::round(clip.bottom),
                                                       std::round(clip.right), std::round(clip.top)}
                                            .Overlap(area);
            if (state.stencilWrite != DrawList::StencilWrite::None) {
                using enum DrawList::StencilWrite;
                if (state.stencilWrite == Clear) {
                    stencil.Clear();
                    continue;
                }
                if (batch.indexCount == 0) continue;
                std::vector<DrawList::Clip> written;
                if (!seen.IsEmpty())
                    for (const DrawList::Clip& part : SurelyWritten(list, batch, seen.Moved(-origin)))
                        written.push_back(part.Moved(origin));
                const DrawList::Clip bounds =
                    BoundsOf(list, batch.firstIndex, batch.firstIndex + batch.indexCount).Moved(origin);
                const DrawList::Clip touched{std::floor(bounds.left) - 1, std::floor(bounds.bottom) - 1,
                                             std::ceil(bounds.right) + 1, std::ceil(bounds.top) + 1};
                stencil.Write(state.stencil, state.stencilWrite == Raise ? state.stencil + 1 : state.stencil - 1,
                              written, touched);
                continue;
            }
            if (seen.IsEmpty()) continue;
            const std::span<const DrawList::Clip> through = stencil.Holding(state.stencil);
            if (through.empty()) continue;
            for (uint32_t quad = batch.firstIndex; quad + 6 <= batch.firstIndex + batch.indexCount; quad += 6) {
                if (!ReachesAny(BoundsOf(list, quad, quad + 6).Moved(origin), within)) continue;
                for (const DrawList::Clip& part : OpaqueParts(list, state, quad, seen.Moved(-origin))) {
                    const DrawList::Clip rect = part.Moved(origin).Overlap(seen);
                    if (rect.IsEmpty()) continue;
                    for (const DrawList::Clip& open : through) {
                        const DrawList::Clip shown = rect.Overlap(open);
                        if (!shown.IsEmpty()) covers.push_back({shown, layer, index});
                    }
                }
            }
        }
    }
    return covers;
}

std::vector<DrawList::Clip> Gpu::Uncovered(std::span<const Layer> layers, std::span<const DrawList::Clip> parts) {
    if (!leaveOutHidden || leaveOutNothing) return {parts.begin(), parts.end()};
    const std::vector<covering::Cover> covers = CoversOf(layers, parts);
    std::vector<DrawList::Clip> seen;
    for (const DrawList::Clip& part : parts) {
        const DrawList::Clip pixels = part.Widened();
        const std::vector<DrawList::Clip> left = covering::Uncovered(covers, pixels, 0, covering::kBeneath);
        if (left.size() == 1 && left[0] == pixels)
            seen.push_back(part);
        else
            for (const DrawList::Clip& piece : left) seen.push_back(part.Overlap(piece));
    }
    return seen;
}

void Gpu::DrawLayers(std::span<const Layer> layers, const RenderTexture* target,
                     std::span<const DrawList::Clip> within) {
    if (!leaveOutHidden || leaveOutNothing) {
        for (const Layer& layer : layers)
            DrawWithin(*layer.list, layer.Batches(), target, layer.viewport, layer.clear, layer.frame, within, {});
        return;
    }
    const std::vector<covering::Cover> covers = CoversOf(layers, within);
    std::vector<std::vector<DrawList::Clip>> clips;
    std::vector<DrawList::Clip> clear;
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        const Layer& drawn = layers[layer];
        const DrawList& list = *drawn.list;
        const Vec2 origin = drawn.frame.Min();
        const std::span<const DrawList::Batch> batches = drawn.Batches();
        clips.resize(batches.size());
        bool narrowed = false;
        for (size_t index = 0; index < batches.size(); ++index) {
            const DrawList::Batch& batch = batches[index];
            std::vector<DrawList::Clip>& parts = clips[index];
            parts.assign(1, batch.state.clip);
            // What writes the stencil leaves its mark even where it is hidden.
            if (batch.state.stencilWrite != DrawList::StencilWrite::None || batch.indexCount == 0) continue;
            const DrawList::Clip bounds = BoundsOf(list, batch.firstIndex, batch.firstIndex + batch.indexCount)
                                              .Moved(origin)
                                              .Overlap(batch.state.clip.Moved(origin));
            // Every pixel that the batch may touch.
            const DrawList::Clip pixels = bounds.Widened();
            // A batch that reaches none of the parts is not drawn at all.
            if (!ReachesAny(pixels, within)) continue;
            // Where its own picture is clear is cut out with the covers, the largest first whichever they are.
            clear.clear();
            for (const DrawList::Clip& part : ClearPartsOf(list, batch, pixels.Moved(-origin)))
                if (ReachesAny(part.Moved(origin), within)) clear.push_back(part.Moved(origin));
            const std::vector<DrawList::Clip> left = covering::Uncovered(covers, pixels, layer, index, clear);
            if (left.size() == 1 && left[0] == pixels) continue;
            narrowed = true;
            parts.clear();
            for (const DrawList::Clip& part : left) parts.push_back(batch.state.clip.Overlap(part.Moved(-origin)));
        }
        // Set only while these lists are drawn, also if the drawing ends early.
        const struct LeftOut {
            LeftOut() { drawing.clearLeftOut = true; }
            ~LeftOut() { drawing.clearLeftOut = false; }
        } leftOut;
        DrawWithin(list, batches, target, drawn.viewport, drawn.clear, drawn.frame, within,
                   narrowed ? std::span<const std::vector<DrawList::Clip>>(clips.data(), batches.size())
                            : std::span<const std::vector<DrawList::Clip>>{});
    }
}

}  // namespace engine
