#pragma once

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/batch.h"
#include "platform/render/coverage.h"
#include "platform/render/sentFrame.h"
#include "platform/render/shaders.h"

/// What the batcher's parts share: the quads that wait to be joined, the state GL was last given and the frames held
/// back. Only the files of the batcher include it.
namespace render {

constexpr std::size_t maxQuads = 4096;
/// How many quads of a draw are compared one by one before their coverage is asked.
constexpr std::size_t comparedQuads = 32;
/// About as many pixels as a draw of their own costs to rasterise: what smoothing pictures that could be read texel by
/// texel, or reading a texture for a plain colour, costs more than.
constexpr double pixelsForADraw = 100 * 100;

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

    void add(const Vertex (&corners)[4], const Bounds& quad);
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

/// Between `start` and `stop`; null otherwise.
inline State* state = nullptr;

/// What the target's draws start from, without a call to GL.
void beginTarget(int width, int height, Color ground);
/// Binds the target and clears it to `ground`, with GL's state as each target starts.
void clearTarget(Color ground);
/// Sends a draw to GL in its state.
void draw(const Sent& sent);
/// Before any texture's pixels change (a new texture changes none that a frame read). Pixels that a held draw may read
/// are changed only once it is sent; room of a texture that no draw reads waits for nothing.
void changeTextures(bool mayBeRead);

}  // namespace render
