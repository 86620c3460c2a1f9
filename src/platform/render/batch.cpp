#include "platform/render/batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/render/coverage.h"
#include "platform/render/sentFrame.h"
#include "platform/render/shaders.h"

namespace render {
namespace {

using display::BlendMode;

constexpr std::size_t maxQuads = 4096;
/// How many draws back a quad looks for one of its style, and how many quads of a draw it compares one by one before it
/// asks their coverage.
constexpr std::size_t lookBack = 16;
constexpr std::size_t comparedQuads = 32;
/// About as many pixels as a draw of their own costs to rasterise: what smoothing pictures that could be read texel by
/// texel, or reading a texture for a plain colour, costs more than.
constexpr double pixelsForADraw = 100 * 100;
/// A quarter of the screen: what a draw must cover before its untinted texels are worth a program of their own. The
/// rasteriser compiles one for each state that it is drawn in, and small draws would bring their states into the start.
constexpr double pixelsForAnUntintedDraw = 320 * 568;

/// Every channel of every corner at its full 255: a quad that leaves its texels as they are.
bool isWhite(const Vertex (&corners)[4]) {
    std::uint32_t all = ~0u;
    for (const Vertex& corner : corners) {
        std::uint32_t color = 0;
        std::memcpy(&color, corner.color, sizeof color);
        all &= color;
    }
    return all == ~0u;
}

/// The quads of one draw call.
struct Batch {
    Style style;
    /// The part of the target that it draws on.
    Scissor scissor{};
    std::vector<Vertex> vertices;
    /// Each quad's box on the target, and all of them together.
    std::vector<Bounds> boxes;
    Bounds box;
    Coverage coverage;
    /// The pixels of its quads, while they are all read texel by texel.
    double texelArea = 0;
    /// Some quad of a draw after it overlaps one of its own, which stays so until they are drawn: it cannot be moved.
    bool isStuck = false;
    /// Some quad's colour is not plain white, which leaves every texel as it is.
    bool isTinted = false;
    /// The pixels of its quads' boxes, summed.
    double area = 0;

    bool isFull() const { return boxes.size() == maxQuads; }

    bool overlaps(const Bounds& quad) const {
        if (!box.overlaps(quad)) return false;
        if (boxes.size() > comparedQuads) return coverage.touches(quad);
        return std::ranges::any_of(boxes, [&](const Bounds& other) { return other.overlaps(quad); });
    }

    void add(const Vertex (&corners)[4], const Bounds& quad) {
        isTinted = isTinted || !isWhite(corners);
        box = boxes.empty() ? quad : box.united(quad);
        area += quad.width() * quad.height();
        for (const Vertex& corner : corners) vertices.push_back(corner);
        boxes.push_back(quad);
        coverage.add(quad);
    }
};

struct State {
    /// By effect, number of masks, whether a texture is read and whether it is tinted.
    std::map<std::tuple<display::Effect, std::size_t, bool, bool>, Program> programs;
    /// The draws since the last change of clip, masks or blur, in their order; their storage is kept for the next.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::size_t drawCount = 0;
    /// Draws flushed since the target began, sent or held back.
    std::size_t flushed = 0;
    std::vector<GLushort> indices;
    GLuint white = 0;
    bool isBlending = true;
    bool isGroundBlack = false;
    /// The filter that each texture was last given, where it is not the smooth one that it starts with.
    std::unordered_map<GLuint, Filter> filters;

    int width = 0;
    int height = 0;
    /// Both are 0 while the window is the target.
    GLuint framebuffer = 0;
    GLuint picture = 0;

    std::vector<Mask> masks;
    /// What the draws that begin now take, and what GL was last given.
    Scissor scissor{};
    bool isScissored = false;
    Scissor appliedScissor{};
    bool isScissorApplied = false;
    Bounds blurSource;
    Point blurStep;

    /// A frame of the window is held back until it is known to differ from the one on show: `frame` gathers its
    /// draws, `shown` has those of the last frame sent. Once sending it began (`isSending`) the rest goes at once.
    bool isHolding = false;
    bool isSending = false;
    SentFrame frame;
    SentFrame shown;
    /// Changes of any texture's pixels, counted; and the count that the frame on show stands for: the count when it
    /// ended, or when it began if pixels that it had read already changed while it was drawn.
    std::uint64_t textureChanges = 0;
    std::uint64_t changesBeforeFrame = 0;
    std::uint64_t changesShown = 0;
    bool isFrameStale = false;
    bool mustSend = true;
};

State* state = nullptr;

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

/// What the target's draws start from, without a call to GL.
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

void begin(int width, int height, Color ground) {
    beginTarget(width, height, ground);
    clearTarget(ground);
}

/// Waiting quads read a texture as it is when they are drawn, so they go before it changes.
void drawWaitingWith(unsigned texture) {
    const auto waiting = std::span(state->batches).first(state->batchCount);
    if (std::ranges::any_of(waiting, [&](const Batch& batch) { return batch.style.texture == texture; })) flush();
}

Bounds boxOf(const Vertex (&corners)[4]) {
    auto [xMin, xMax] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    auto [yMin, yMax] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {xMin, yMin, xMax, yMax};
}

/// A picture that may be read texel by texel looks the same smoothed, so a draw of either filter can take a quad of
/// the other, all then smoothed; but not when that smooths more pixels than another draw costs. Likewise an opaque
/// quad looks the same blended, and a draw blends once any of its quads needs it.
bool canJoin(const Batch& batch, const Style& style, const Bounds& quad) {
    if (batch.isFull() || batch.scissor != state->scissor ||
        Style{style.texture, style.blendMode, style.effect, batch.style.filter, batch.style.isOpaque} != batch.style) {
        return false;
    }
    if (style.filter == batch.style.filter) return true;
    const double smoothed = style.filter == Filter::smooth ? batch.texelArea : quad.width() * quad.height();
    return smoothed <= pixelsForADraw;
}

/// The draw at `index` moved after all that wait behind it, when none of them overlaps any of its quads: only
/// overlapping quads have to keep their order. Nothing when one does, or when it holds too many quads to compare.
Batch* movedLast(std::size_t index) {
    const auto waiting = std::span(state->batches).first(state->batchCount);
    Batch& moved = waiting[index];
    if (moved.isStuck || moved.boxes.size() > comparedQuads) return nullptr;
    const auto overlapsMoved = [&](const Batch& later) {
        return later.box.overlaps(moved.box) &&
               std::ranges::any_of(moved.boxes, [&](const Bounds& quad) { return later.overlaps(quad); });
    };
    if (std::ranges::any_of(waiting.subspan(index + 1), overlapsMoved)) {
        moved.isStuck = true;
        return nullptr;
    }
    std::rotate(waiting.begin() + index, waiting.begin() + index + 1, waiting.end());
    return &waiting.back();
}

/// The draw that a quad can join: the last of its style, if no quad of the draws after it overlaps the new one, or
/// else if that draw can be moved after them.
Batch* batchFor(const Style& style, const Bounds& quad) {
    const std::size_t count = state->batchCount;
    bool isBlocked = false;
    for (std::size_t back = 1; back <= std::min(count, lookBack); ++back) {
        Batch& batch = state->batches[count - back];
        if (canJoin(batch, style, quad)) return isBlocked ? movedLast(count - back) : &batch;
        isBlocked = isBlocked || batch.overlaps(quad);
    }
    return nullptr;
}

Batch& newBatch(const Style& style) {
    if (state->batchCount == state->batches.size()) state->batches.emplace_back();
    Batch& batch = state->batches[state->batchCount++];
    batch.style = style;
    batch.scissor = state->scissor;
    batch.vertices.clear();
    batch.boxes.clear();
    batch.coverage.reset(state->width, state->height);
    batch.texelArea = 0;
    batch.isStuck = false;
    batch.isTinted = false;
    batch.area = 0;
    return batch;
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

Scissor scissorOf(const Bounds& pixels) {
    const int left = std::lround(pixels.xMin), right = std::lround(pixels.xMax);
    const int top = std::lround(pixels.yMin), bottom = std::lround(pixels.yMax);
    return {left, state->framebuffer ? top : state->height - bottom, std::max(0, right - left),
            std::max(0, bottom - top)};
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

/// Sends the held frame's draws so far, and all that follow at once.
void sendHeld() {
    if (!state->isHolding || state->isSending) return;
    state->isSending = true;
    clearTarget(Color::black());
    for (std::size_t index = 0; index < state->frame.count; ++index) draw(state->frame.draws[index]);
}

/// Before any texture's pixels change (a new texture changes none that a frame read). Pixels that a held draw may read
/// are changed only once it is sent; room of a texture that no draw reads waits for nothing.
void changeTextures(bool mayBeRead) {
    if (!state) return;
    ++state->textureChanges;
    if (!mayBeRead || !state->isHolding) return;
    state->isFrameStale = true;
    sendHeld();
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
    if (state) state->filters.erase(texture);
    return texture;
}

void updateTexture(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
    changeTextures(true);
    drawWaitingWith(texture);
    fillTexture(texture, x, y, width, height, rgba);
}

void fillTexture(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
    changeTextures(false);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

unsigned grownTexture(unsigned texture, int width, int height, int rows) {
    const unsigned grown = createTexture(width, rows, nullptr);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, state ? state->framebuffer : 0);
    glDeleteFramebuffers(1, &reader);
    return grown;
}

void deleteTexture(unsigned texture) {
    if (!isReady()) return;
    changeTextures(true);
    drawWaitingWith(texture);
    glDeleteTextures(1, &texture);
    state->filters.erase(texture);
}

unsigned whiteTexture() {
    return state->white;
}

void beginWindow(int width, int height) {
    begin(width, height, Color::black());
}

void beginFrame(int width, int height) {
    beginTarget(width, height, Color::black());
    state->isHolding = true;
    state->isFrameStale = false;
    state->changesBeforeFrame = state->textureChanges;
    state->frame.count = 0;
    state->frame.width = width;
    state->frame.height = height;
}

bool endFrame() {
    flush();
    const bool isSame = !state->isSending && !state->mustSend && state->textureChanges == state->changesShown &&
                        state->frame == state->shown;
    if (!isSame) {
        sendHeld();
        std::swap(state->frame, state->shown);
        state->changesShown = state->isFrameStale ? state->changesBeforeFrame : state->textureChanges;
        state->mustSend = false;
    }
    state->isHolding = state->isSending = false;
    return !isSame;
}

void sendNextFrame() {
    if (state) state->mustSend = true;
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

void addQuad(const Style& style, const Vertex (&corners)[4]) {
    const Bounds quad = boxOf(corners);
    Batch* batch = batchFor(style, quad);
    if (!batch) {
        batch = &newBatch(style);
    } else {
        if (style.filter == Filter::smooth) batch->style.filter = Filter::smooth;
        batch->style.isOpaque = batch->style.isOpaque && style.isOpaque;
    }
    batch->add(corners, quad);
    if (batch->style.filter == Filter::texels) batch->texelArea += quad.width() * quad.height();
}

bool darkenWaiting(double keep) {
    const auto waiting = std::span(state->batches).first(state->batchCount);
    // What a screen blends in is not in proportion to its colour, and added light that saturates a pixel would come
    // out brighter darkened than veiled. A multiplied quad scales with what it multiplies.
    const auto isUneven = [](const Batch& batch) {
        return batch.style.blendMode == BlendMode::screen || batch.style.blendMode == BlendMode::add;
    };
    // A masked sheet darkens less where its mask fades.
    if (state->flushed != 0 || !state->isGroundBlack || !state->masks.empty() ||
        std::ranges::any_of(waiting, isUneven)) {
        return false;
    }
    for (Batch& batch : waiting) {
        if (batch.style.blendMode == BlendMode::multiply) continue;
        batch.isTinted = true;
        for (Vertex& vertex : batch.vertices) {
            for (int channel = 0; channel < 3; ++channel) {
                vertex.color[channel] = static_cast<std::uint8_t>(std::lround(vertex.color[channel] * keep));
            }
        }
    }
    return true;
}

void setClip(const Bounds& pixels) {
    flush();
    state->isScissored = true;
    state->scissor = scissorOf(pixels);
}

void clipWhatFollows(const Bounds& pixels) {
    state->scissor = scissorOf(pixels);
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

std::size_t drawCount() {
    return state ? state->drawCount : 0;
}

void flush() {
    for (std::size_t index = 0; index < state->batchCount; ++index) send(state->batches[index]);
    state->batchCount = 0;
}

}  // namespace render
