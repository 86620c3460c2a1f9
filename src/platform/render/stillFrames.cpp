/*
 * Holds the window's draws until the frame ends, then sends them only if they, or the textures,
 * differ from what is shown. A texture change that held draws might notice ends the holding early:
 * what is held goes out first, and later draws go at once.
 */
#include <utility>

#include "platform/render/batch.h"
#include "platform/render/batchState.h"

namespace render {
namespace {

/// Sends the held frame's draws so far, and all that follow at once.
void sendHeld() {
    if (!state->isHolding || state->isSending) return;
    state->isSending = true;
    clearTarget(Color::black());
    for (std::size_t index = 0; index < state->frame.count; ++index) draw(state->frame.draws[index]);
}

}  // namespace

void changeTextures(bool mayBeRead) {
    if (!state) return;
    ++state->textureChanges;
    if (!mayBeRead || !state->isHolding) return;
    state->isFrameStale = true;
    sendHeld();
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
        // A stale frame drew some quads before a texture changed, so the count from its start is
        // kept: with 7 then and 9 now, the next frame differs and is sent even if its draws are
        // equal.
        state->changesShown = state->isFrameStale ? state->changesBeforeFrame : state->textureChanges;
        state->mustSend = false;
    }
    state->isHolding = state->isSending = false;
    return !isSame;
}

void sendNextFrame() {
    if (state) state->mustSend = true;
}

}  // namespace render
