#include "platform/render/batch.h"

#include <GLES2/gl2.h>

#include <map>

#include "platform/render/shaders.h"

namespace render {
namespace {

using display::BlendMode;

constexpr std::size_t maxQuads = 4096;

struct State {
    std::map<std::pair<display::Effect, std::size_t>, Program> programs;
    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
    GLuint white = 0;

    int width = 0;
    int height = 0;
    /// Both are 0 while the window is the target.
    GLuint framebuffer = 0;
    GLuint picture = 0;

    Style style;
    std::vector<Mask> masks;
    Bounds blurSource;
    Point blurStep;
};

State* state = nullptr;

void applyBlendMode(BlendMode mode) {
    const GLenum source = mode == BlendMode::multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum target = mode == BlendMode::add      ? GL_ONE
                          : mode == BlendMode::screen ? GL_ONE_MINUS_SRC_COLOR
                                                      : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void applyMasks(const Program& program) {
    if (state->masks.empty()) return;
    std::vector<GLfloat> matrices;
    std::vector<GLfloat> sources;
    GLenum unit = GL_TEXTURE1;
    for (const auto& [texture, m, source] : state->masks) {
        matrices.insert(matrices.end(), {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1});
        sources.insert(sources.end(), {source.xMin, source.yMin, source.xMax, source.yMax});
        glActiveTexture(unit++);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix3fv(program.maskMatrices, state->masks.size(), GL_FALSE, matrices.data());
    glUniform4fv(program.maskSources, state->masks.size(), sources.data());
}

void applyProgram() {
    Program& program = state->programs[{state->style.effect, state->masks.size()}];
    if (!program.id) program = buildProgram(state->style.effect, state->masks.size());
    glUseProgram(program.id);

    // A window counts its rows from the bottom; a picture is drawn upside down so that it reads back top first.
    const float up = state->framebuffer ? 1 : -1;
    glUniform4f(program.view, 2.0f / state->width, up * 2 / state->height, -1, -up);
    if (program.blurStep >= 0) {
        const Bounds& source = state->blurSource;
        glUniform4f(program.blurSource, source.xMin, source.yMin, source.xMax, source.yMax);
        glUniform2f(program.blurStep, state->blurStep.x, state->blurStep.y);
    }
    applyMasks(program);
}

void begin(int width, int height, Color ground) {
    state->width = width;
    state->height = height;
    state->masks.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    for (const GLuint attribute : {positionAttribute, uvAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
}

}  // namespace

void start() {
    state = new State;
    for (GLushort first = 0; first < 4 * maxQuads; first += 4) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) state->indices.push_back(first + corner);
    }
    const std::uint8_t white[] = {255, 255, 255, 255};
    state->white = createTexture(1, 1, white);
}

void stop() {
    delete std::exchange(state, nullptr);
}

bool isReady() {
    return state != nullptr;
}

unsigned createTexture(int width, int height, const std::uint8_t* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

void updateTexture(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void deleteTexture(unsigned texture) {
    if (isReady()) glDeleteTextures(1, &texture);
}

unsigned whiteTexture() {
    return state->white;
}

void beginWindow(int width, int height) {
    begin(width, height, Color::black());
}

void beginPicture(int width, int height, Color ground) {
    state->picture = createTexture(width, height, nullptr);
    glGenFramebuffers(1, &state->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state->picture, 0);
    begin(width, height, ground);
}

display::Pixels endPicture() {
    flush();
    display::Pixels pixels{state->width, state->height};
    pixels.bytes.resize(std::size_t{4} * pixels.width * pixels.height);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    glDeleteFramebuffers(1, &state->framebuffer);
    state->framebuffer = 0;
    deleteTexture(std::exchange(state->picture, 0));
    return pixels;
}

void addQuad(const Style& style, const Vertex (&corners)[4]) {
    if (style != state->style || state->vertices.size() == 4 * maxQuads) flush();
    state->style = style;
    state->vertices.insert(state->vertices.end(), std::begin(corners), std::end(corners));
}

void setClip(const Bounds& pixels) {
    flush();
    const int left = std::lround(pixels.xMin), right = std::lround(pixels.xMax);
    const int top = std::lround(pixels.yMin), bottom = std::lround(pixels.yMax);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, state->framebuffer ? top : state->height - bottom, std::max(0, right - left),
              std::max(0, bottom - top));
}

void setMasks(std::span<const Mask> masks) {
    flush();
    state->masks.assign(masks.begin(), masks.begin() + std::min(masks.size(), maxMasks));
}

void setBlur(const Bounds& source, Point step) {
    flush();
    state->blurSource = source;
    state->blurStep = step;
}

void flush() {
    auto& vertices = state->vertices;
    if (vertices.empty()) return;
    applyProgram();
    applyBlendMode(state->style.blendMode);
    glBindTexture(GL_TEXTURE_2D, state->style.texture);
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].x);
    glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].u);
    glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), vertices[0].color);
    glDrawElements(GL_TRIANGLES, vertices.size() / 4 * 6, GL_UNSIGNED_SHORT, state->indices.data());
    vertices.clear();
}

}  // namespace render
