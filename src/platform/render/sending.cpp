#include <GLES2/gl2.h>

#include <algorithm>
#include <span>
#include <utility>

#include "platform/render/batch.h"
#include "platform/render/batchState.h"

namespace render {
namespace {

using display::BlendMode;

/// A quarter of the screen: what a draw must cover before its untinted texels are worth a program of their own. The
/// rasteriser compiles one for each state that it is drawn in, and small draws would bring their states into the start.
constexpr double pixelsForAnUntintedDraw = 320 * 568;

void applyBlendMode(BlendMode mode, bool blends) {
    if (blends != state->isBlending) {
        if (blends) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        state->isBlending = blends;
    }
    if (!blends) return;
    const GLenum source = mode == BlendMode::multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum target = mode == BlendMode::add      ? GL_ONE
                          : mode == BlendMode::screen ? GL_ONE_MINUS_SRC_COLOR
                                                      : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Of the texture bound to the active unit.
void setFilter(GLuint texture, Filter filter) {
    auto& filters = state->filters;
    const auto found = filters.find(texture);
    if ((found == filters.end() ? Filter::smooth : found->second) == filter) return;
    const GLint mode = filter == Filter::texels ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    if (filter == Filter::smooth) {
        filters.erase(found);
    } else {
        filters[texture] = filter;
    }
}

void applyMasks(const Program& program, const std::vector<Mask>& masks) {
    if (masks.empty()) return;
    std::vector<GLfloat> matrices;
    std::vector<GLfloat> sources;
    GLenum unit = GL_TEXTURE1;
    for (const auto& [texture, m, source] : masks) {
        matrices.insert(matrices.end(), {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1});
        sources.insert(sources.end(), {source.xMin, source.yMin, source.xMax, source.yMax});
        glActiveTexture(unit++);
        glBindTexture(GL_TEXTURE_2D, texture);
        setFilter(texture, Filter::smooth);
    }
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix3fv(program.maskMatrices, masks.size(), GL_FALSE, matrices.data());
    glUniform4fv(program.maskSources, masks.size(), sources.data());
}

/// The white texture reads the same everywhere, so that a quad of it is its vertices' colour alone.
void applyProgram(const Sent& sent, bool readsTexture, bool tints) {
    const display::Effect effect = sent.style.effect;
    Program& program = state->programs[{effect, sent.masks.size(), readsTexture, tints}];
    if (!program.id) program = buildProgram(effect, sent.masks.size(), readsTexture, tints);
    glUseProgram(program.id);

    // A window counts its rows from the bottom; a picture is drawn upside down so that it reads back top first.
    const float up = state->framebuffer ? 1 : -1;
    glUniform4f(program.view, 2.0f / state->width, up * 2 / state->height, -1, -up);
    if (program.blurStep >= 0) {
        const Bounds& source = sent.blurSource;
        glUniform4f(program.blurSource, source.xMin, source.yMin, source.xMax, source.yMax);
        glUniform2f(program.blurStep, sent.blurStep.x, sent.blurStep.y);
    }
    applyMasks(program, sent.masks);
}

void applyScissor(const Sent& sent) {
    if (sent.isScissored != state->isScissorApplied) {
        if (sent.isScissored) {
            glEnable(GL_SCISSOR_TEST);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        state->isScissorApplied = sent.isScissored;
    }
    if (sent.scissor == state->appliedScissor) return;
    const Scissor& scissor = sent.scissor;
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    state->appliedScissor = scissor;
}

void begin(int width, int height, Color ground) {
    beginTarget(width, height, ground);
    clearTarget(ground);
}

/// A held draw takes the batch's vertices and leaves it its own storage for the next use, unless that storage is much
/// larger than they are: then it keeps a copy of their size. So what the held frames take follows what they show,
/// rather than the largest draw that each place in them ever had.
void holdVertices(std::vector<Vertex>& held, std::vector<Vertex>& batch) {
    constexpr std::size_t slack = 256;
    if (batch.capacity() > 2 * batch.size() + slack) {
        held.assign(batch.begin(), batch.end());
        if (held.capacity() > 2 * held.size() + slack) held.shrink_to_fit();
    } else {
        std::swap(held, batch);
    }
}

/// A batch as it goes to GL: held with the window's frame, drawn at once otherwise.
void send(Batch& batch) {
    ++state->flushed;
    static Sent loose;
    Sent& sent = state->isHolding ? state->frame.next() : loose;
    sent.style = batch.style;
    sent.scissor = batch.scissor;
    sent.isScissored = state->isScissored;
    sent.isTinted = batch.isTinted;
    sent.texelArea = batch.texelArea;
    sent.area = batch.area;
    holdVertices(sent.vertices, batch.vertices);
    sent.masks = state->masks;
    sent.blurSource = state->blurSource;
    sent.blurStep = state->blurStep;
    if (!state->isHolding || state->isSending) draw(sent);
}

}  // namespace

void beginTarget(int width, int height, Color ground) {
    state->width = width;
    state->height = height;
    state->flushed = 0;
    state->isGroundBlack = ground.r == 0 && ground.g == 0 && ground.b == 0 && ground.a == 1;
    state->masks.clear();
    state->isScissored = false;
    state->isHolding = state->isSending = false;
}

void clearTarget(Color ground) {
    glBindFramebuffer(GL_FRAMEBUFFER, state->framebuffer);
    glViewport(0, 0, state->width, state->height);
    glDisable(GL_SCISSOR_TEST);
    state->isScissorApplied = false;
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    state->isBlending = true;
    for (const GLuint attribute : {positionAttribute, uvAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
}

void draw(const Sent& sent) {
    const Style& style = sent.style;
    applyScissor(sent);
    const auto& vertices = sent.vertices;
    // A plain colour that covers little is not worth a change of program between its textured neighbours.
    applyProgram(sent, style.texture != state->white || sent.texelArea < pixelsForADraw,
                 sent.isTinted || sent.area < pixelsForAnUntintedDraw);
    applyBlendMode(style.blendMode, !style.isOpaque || style.blendMode != BlendMode::normal || !sent.masks.empty());
    glBindTexture(GL_TEXTURE_2D, style.texture);
    // A texture that also masks this draw keeps the filter that the mask needs.
    const bool masks = std::ranges::any_of(sent.masks, [&](const Mask& mask) { return mask.texture == style.texture; });
    setFilter(style.texture, masks ? Filter::smooth : style.filter);
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].x);
    glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].u);
    glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), vertices[0].color);
    glDrawElements(GL_TRIANGLES, vertices.size() / 4 * 6, GL_UNSIGNED_SHORT, state->indices.data());
    ++state->drawCount;
}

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

bool takesUpperEdge() {
    return state && state->framebuffer;
}

void beginWindow(int width, int height) {
    begin(width, height, Color::black());
}

display::Pixels windowPixels() {
    display::Pixels pixels{state->shown.width, state->shown.height};
    const std::size_t row = std::size_t{4} * pixels.width;
    std::vector<std::uint8_t> upward(row * pixels.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
    for (int y = pixels.height - 1; y >= 0; --y) {
        pixels.bytes.insert(pixels.bytes.end(), upward.begin() + y * row, upward.begin() + (y + 1) * row);
    }
    return pixels;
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
    // No frame of the window read it.
    const GLuint picture = std::exchange(state->picture, 0);
    glDeleteTextures(1, &picture);
    state->filters.erase(picture);
    return pixels;
}

std::size_t drawCount() {
    return state ? state->drawCount : 0;
}

void flush() {
    for (std::size_t index = 0; index < state->batchCount; ++index) send(state->batches[index]);
    state->batchCount = 0;
}

}  // namespace render
