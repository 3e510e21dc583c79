#include "engine/render/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/render/screen.h"
#include "engine/render/window.h"

namespace engine {
namespace {

/// Larger pictures are backdrops, which are never drawn small enough to need smaller copies.
constexpr int kLargestMipmappedSide = 1100;

// Everything on the device has its colour multiplied by its alpha, so that filtering leaves no dark fringes.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 pixelsToClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
    uv = corner;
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
    vec4 texel = texture(picture, uv, -0.45);
)";

/// In the order of DrawList::Shading.
constexpr std::array kFragmentBodies{
    "result = texel * tint; }",
    "if (texel.a < threshold) discard; result = texel; }",
    "result = texel.a * tint; }",
    "result = texel * tint * (1.0 - texture(mask, uv).a); }",
    "result = texel * tint * texture(mask, uv).a; }",
    "float soft = max(fwidth(texel.a) * 0.6, 0.004);"
    "result = tint * smoothstep(threshold - soft, threshold + soft, texel.a); }",
};

struct Program {
    GLuint name = 0;
    GLint pixelsToClip = 0, threshold = 0;
};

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

const Program& ProgramFor(DrawList::Shading shading) {
    static std::array<Program, kFragmentBodies.size()> programs;
    Program& program = programs[static_cast<size_t>(shading)];
    if (program.name) return program;

    const GLuint name = glCreateProgram();
    Attach(name, GL_VERTEX_SHADER, kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER, std::string(kFragmentHead) + kFragmentBodies[static_cast<size_t>(shading)]);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver cannot run the game's shaders.");
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "mask"), 1);
    return program = {name, glGetUniformLocation(name, "pixelsToClip"), glGetUniformLocation(name, "threshold")};
}

void Start() {
    static bool started = false;
    if (started) return;
    Window::EnsureContext();
    started = true;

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

void Scissor(const DrawList::Clip& clip) {
    const int left = std::lround(clip.left), bottom = std::lround(clip.bottom);
    glScissor(left, bottom, std::max<int>(std::lround(clip.right) - left, 0),
              std::max<int>(std::lround(clip.top) - bottom, 0));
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

void Premultiply(Pixel* pixel, const Pixel* end) {
    for (; pixel != end; ++pixel) {
        const int alpha = pixel->a;
        if (alpha == 255) continue;
        pixel->r = static_cast<uint8_t>((pixel->r * alpha + 127) / 255);
        pixel->g = static_cast<uint8_t>((pixel->g * alpha + 127) / 255);
        pixel->b = static_cast<uint8_t>((pixel->b * alpha + 127) / 255);
    }
}

void Unpremultiply(Pixel* pixel, const Pixel* end) {
    for (; pixel != end; ++pixel) {
        const int alpha = pixel->a;
        if (alpha == 255 || alpha == 0) continue;
        for (uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b})
            *channel = static_cast<uint8_t>(std::min((*channel * 255 + alpha / 2) / alpha, 255));
    }
}

}  // namespace

void Gpu::Bind(const Texture& texture, int unit, bool repeat) {
    Texture::GpuCopy& copy = texture._gpu;
    const bool isNew = copy.name == 0;
    if (isNew) glGenTextures(1, &copy.name);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    copy.drawnLately = true;
    if (!std::exchange(copy.stale, false)) return;

    // Baked art that nobody has read needs no copy in memory once the device has it.
    const bool baked = !texture._file.empty();
    const bool keepPixels = !texture._pixels.empty();
    texture.Pixels();
    std::vector<Pixel> pixels = keepPixels ? texture._pixels : std::exchange(texture._pixels, {});
    Premultiply(pixels.data(), pixels.data() + pixels.size());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    const bool mipmapped = baked && std::max(texture.Width(), texture.Height()) <= kLargestMipmappedSide;
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void Gpu::Bind(const RenderTexture& target) {
    if (target._framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer);
    glGenFramebuffers(1, &target._framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer);
    const auto attach = [&](GLuint& name, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &name);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorage(GL_RENDERBUFFER, format, target.Width(), target.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    };
    attach(target._color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(target._stencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    glScissor(0, 0, target.Width(), target.Height());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const DrawList& list, const RenderTexture* target, const DrawList::Clip& viewport,
               const std::optional<Color>& clear) {
    Start();
    CollectGarbage();
    SetStencil({});
    target ? Bind(*target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const int width = target ? target->Width() : Screen::Width(), height = target ? target->Height() : Screen::Height();
    glViewport(0, 0, width, height);
    Scissor(viewport);
    if (clear) glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
    glClear(GL_STENCIL_BUFFER_BIT | (clear ? GL_COLOR_BUFFER_BIT : 0));

    glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(), GL_STREAM_DRAW);
    const DrawList::State* last = nullptr;
    for (const auto& [state, firstIndex, indexCount] : list.Batches()) {
        if (state.mask) Bind(*state.mask, 1, false);
        Bind(*state.texture, 0, state.repeat);
        if (!last || last->shading != state.shading || last->threshold != state.threshold) {
            const Program& program = ProgramFor(state.shading);
            glUseProgram(program.name);
            glUniform2f(program.pixelsToClip, 2.f / width, 2.f / height);
            glUniform1f(program.threshold, state.threshold);
        }
        glBlendFuncSeparate(GL_ONE, state.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Scissor(state.clip);
        SetStencil(state);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
        last = &state;
    }
}

void Gpu::Finish() {
    glFinish();
}

TexturePtr Gpu::Read(const RenderTexture& target) {
    auto texture = std::make_shared<Texture>(target.Width(), target.Height());
    if (!target._framebuffer) return texture;
    Bind(target);
    const std::span<Pixel> pixels = texture->EditPixels();
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Unpremultiply(pixels.data(), pixels.data() + pixels.size());
    return texture;
}

void Gpu::Forget(const Texture& texture) {
    if (texture._gpu.name) TheGarbage().textures.push_back(texture._gpu.name);
    texture._gpu = {};
}

void Gpu::Forget(const RenderTexture& target) {
    if (!target._framebuffer) return;
    TheGarbage().framebuffers.push_back(target._framebuffer);
    TheGarbage().renderbuffers.insert(TheGarbage().renderbuffers.end(), {target._color, target._stencil});
}

}  // namespace engine
