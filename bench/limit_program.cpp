/*
 * Draws a fixed picture with plain OpenGL ES into a renderbuffer of its own, and works out how
 * many screens of pixels it covers. DrawFrame notes the current bindings, gets the prepared
 * objects from Start, draws the backdrop and then the sprites in one call each, waits, and binds
 * the earlier objects again. Start keeps its shaders, textures, vertices and framebuffer in one
 * static Program and prepares them anew only when the size changes. FillScreens is mere arithmetic
 * on the same constants and needs no context.
 */
#include "bench/limit_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/window.h"

namespace limit {
namespace {

// Turns pixels into clip space: with a width of 1280 the factor is 2/1280, so x = 640 becomes 0
// and x = 1280 becomes 1. Locations 0 and 1 are the attributes that Start sets up.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 pixelsToClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner;
    gl_Position = vec4(position * pixelsToClip - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

// Uploaded as it lies in memory. The order and type of the fields must match the attribute
// pointers in Start, where u begins two floats in.
struct Corner {
    float x, y, u, v;
};

// A program of 0 means that nothing has been prepared yet.
struct Program {
    int width = 0, height = 0;
    GLuint program = 0, layout = 0, vertices = 0, backdrop = 0, sprite = 0, framebuffer = 0, color = 0;
    GLint pixelsToClip = 0;
};

GLuint Shader(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The pixels must hold width times height entries. The texture stays bound on return.
GLuint Picture(int width, int height, const std::vector<std::uint32_t>& pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default filter expects mipmaps. Only level 0 is uploaded, so without this line the
    // texture would be incomplete and not show its picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return name;
}

// Two triangles that share the diagonal from a to c. DrawFrame counts on six corners for a quad.
void AddQuad(std::vector<Corner>& corners, float x, float y, float width, float height) {
    const Corner a{x, y, 0, 0}, b{x + width, y, 1, 0}, c{x + width, y + height, 1, 1}, d{x, y + height, 0, 1};
    corners.insert(corners.end(), {a, b, c, a, c, d});
}

/// An opaque sky for the backdrop, and a soft round sprite, premultiplied.
void MakePictures(Program& program) {
    std::vector<std::uint32_t> sky(static_cast<size_t>(program.width) * program.height);
    // From the top byte down: alpha, blue, green, red, which lie in memory as RGBA on a
    // little-endian machine. Red grows from left to right, so x = 640 of 1280 gives 0x60 + 0x40 =
    // 0xA0. Neither gradient reaches 0xE0, so none spills into the next byte.
    for (int y = 0; y < program.height; ++y)
        for (int x = 0; x < program.width; ++x)
            sky[y * program.width + x] = 0xFF000000u | (0xE0u << 16) | ((0x80u + y * 0x60u / program.height) << 8) |
                                         (0x60u + x * 0x80u / program.width);
    program.backdrop = Picture(program.width, program.height, sky);

    std::vector<std::uint32_t> disc(kSpriteSide * kSpriteSide);
    for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kSpriteSide; ++x) {
            // 0 in the centre, 1 at the middle of a side, and about 1.4 in the corners.
            const float from = std::hypot(x - kSpriteSide / 2.f, y - kSpriteSide / 2.f) / (kSpriteSide / 2.f);
            // Full up to a fifth of the radius, then fading to nothing at 1.2. Halfway out it is
            // 0.7 of 255, cut to 178.
            const auto alpha = static_cast<std::uint32_t>(255 * std::clamp(1.2f - from, 0.f, 1.f));
            // The colours are scaled by alpha here because DrawFrame blends with GL_ONE. For an
            // alpha of 178, red is 178, green 100 and blue 33.
            disc[y * kSpriteSide + x] = alpha << 24 | (alpha * 0x30 / 255) << 16 | (alpha * 0x90 / 255) << 8 | alpha;
        }
    program.sprite = Picture(kSpriteSide, kSpriteSide, disc);
}

// Leaves its own objects bound when it prepares them, so a caller who needs the earlier bindings
// must read them first.
Program& Start(int width, int height) {
    static Program program;
    if (program.program && program.width == width && program.height == height) return program;
    engine::Window::EnsureContext();
    program.width = width;
    program.height = height;

    program.program = glCreateProgram();
    glAttachShader(program.program, Shader(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(program.program, Shader(GL_FRAGMENT_SHADER, kFragmentShader));
    glLinkProgram(program.program);
    program.pixelsToClip = glGetUniformLocation(program.program, "pixelsToClip");
    MakePictures(program);

    // The sprites are spread evenly, wholly on the screen, as a busy scene's are.
    std::vector<Corner> corners;
    // The backdrop has to come first: DrawFrame takes corners 0 to 5 for it and the rest for the
    // sprites.
    AddQuad(corners, 0, 0, width, height);
    // The remainder keeps the far edge of a sprite inside the picture. At 1280x720, sprite 12
    // lands at 1164 % 1152 = 12 and 732 % 592 = 140. Both sides must be larger than kSpriteSide.
    for (int i = 0; i < kSprites; ++i)
        AddQuad(corners, static_cast<float>(i * 97 % (width - kSpriteSide)),
                static_cast<float>(i * 61 % (height - kSpriteSide)), kSpriteSide, kSpriteSide);
    glGenVertexArrays(1, &program.layout);
    glBindVertexArray(program.layout);
    glGenBuffers(1, &program.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, program.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers these pointers together with the buffer bound now, so DrawFrame
    // only has to bind the array.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<void*>(2 * sizeof(float)));

    glGenFramebuffers(1, &program.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, program.framebuffer);
    glGenRenderbuffers(1, &program.color);
    glBindRenderbuffer(GL_RENDERBUFFER, program.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, program.color);
    return program;
}

}  // namespace

void DrawFrame(int width, int height) {
    // Read before Start, which may change these bindings.
    GLint layout = 0, vertices = 0, framebuffer = 0, program = 0, texture = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &layout);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &vertices);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    const Program& limit = Start(width, height);

    glBindVertexArray(limit.layout);
    glBindFramebuffer(GL_FRAMEBUFFER, limit.framebuffer);
    glViewport(0, 0, width, height);
    // Scissor, stencil and colour mask left over from other drawing would cut into this picture,
    // and the first and last into the clear as well.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(limit.program);
    glUniform2f(limit.pixelsToClip, 2.f / width, 2.f / height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, limit.backdrop);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindTexture(GL_TEXTURE_2D, limit.sprite);
    glDrawArrays(GL_TRIANGLES, 6, kSprites * 6);
    // Drawing calls may return while their work is still queued. This waits until it is done, so
    // that a caller's clock covers the rasterising.
    glFinish();

    glEnable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glUseProgram(static_cast<GLuint>(program));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glBindVertexArray(static_cast<GLuint>(layout));
    // The array buffer binding is not part of a vertex array, so it is put back on its own.
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(vertices));
}

// The 1 is the backdrop. At 1280x720 the sprites add 3,276,800 / 921,600, for about 4.56 in all.
// Overlaps and transparent corners count in full, since they are drawn too.
double FillScreens(int width, int height) {
    return 1 + static_cast<double>(kSprites) * kSpriteSide * kSpriteSide / (static_cast<double>(width) * height);
}

}  // namespace limit
