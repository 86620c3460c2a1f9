/*
 * Makes, fills, enlarges and deletes textures while keeping draws not yet sent correct. A change
 * that such draws could see first sends the held frame and flushes the waiting batches. The
 * filters recorded in `state` are kept in step with GL's own.
 */
#include <GLES2/gl2.h>

#include <algorithm>
#include <span>

#include "platform/render/batch.h"
#include "platform/render/batchState.h"

namespace render {
namespace {

/// Waiting quads read a texture as it is when they are drawn, so they go before it changes.
void drawWaitingWith(unsigned texture) {
    const auto waiting = std::span(state->batches).first(state->batchCount);
    if (std::ranges::any_of(waiting, [&](const Batch& batch) { return batch.style.texture == texture; })) flush();
}

}  // namespace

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
    // GL may give a deleted texture's name again; an old entry would then claim a filter that this
    // new, linear texture does not have.
    if (state) state->filters.erase(texture);
    return texture;
}

void updateTexture(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba) {
    changeTextures(true);
    drawWaitingWith(texture);
    fillTexture(texture, x, y, width, height, rgba);
}

// Sends nothing first, so the area must be one that no held or waiting draw reads. The change is
// still counted, so the frame is not taken for unchanged.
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
    // Reads from the old texture through `reader` into `grown`, which `createTexture` left bound.
    // `rows` must be at least `height`; the rows beyond it stay undefined until filled.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    // Later draws must go to the picture or window being drawn, not to `reader`.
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

}  // namespace render
