#include "platform/render/batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/render/batchState.h"

namespace render {
namespace {

using display::BlendMode;

/// How many draws back a quad looks for one of its style.
constexpr std::size_t lookBack = 16;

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

Scissor scissorOf(const Bounds& pixels) {
    const int left = std::lround(pixels.xMin), right = std::lround(pixels.xMax);
    const int top = std::lround(pixels.yMin), bottom = std::lround(pixels.yMax);
    return {left, state->framebuffer ? top : state->height - bottom, std::max(0, right - left),
            std::max(0, bottom - top)};
}

}  // namespace

void Batch::add(const Vertex (&corners)[4], const Bounds& quad) {
    isTinted = isTinted || !isWhite(corners);
    box = boxes.empty() ? quad : box.united(quad);
    area += quad.width() * quad.height();
    for (const Vertex& corner : corners) vertices.push_back(corner);
    boxes.push_back(quad);
    coverage.add(quad);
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

}  // namespace render
