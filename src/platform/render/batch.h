#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/display.h"

/// Gathers quads and sends them to OpenGL ES 2 in as few calls as their textures and effects allow, as each change of
/// texture or blending costs a software rasteriser some 35 µs: a quad joins the last call of its style when no quad
/// gathered since overlaps it, or when that call can move after those gathered since, none of which overlaps it;
/// either leaves the picture the same.
/// Positions are pixels of the target, from its top left corner.
namespace render {

struct Vertex {
    float x, y, u, v;
    /// Multiplied by the alpha, like the textures.
    std::uint8_t color[4];
};

/// How a texture is read between its texels.
enum class Filter {
    /// Blended from the nearest four: for pictures that are scaled, turned or placed between pixels.
    smooth,
    /// The one texel under the pixel's centre, which a software rasteriser reads in about two thirds of the time.
    /// Only a picture that shows a texel for each pixel, at whole pixels, looks the same with it.
    texels,
};

struct Style {
    unsigned texture = 0;
    display::BlendMode blendMode = display::BlendMode::normal;
    display::Effect effect = display::Effect::none;
    Filter filter = Filter::smooth;
    /// Every pixel that it covers comes out whole (an opaque picture or colour, in the normal mode), so that it is
    /// written without blending, which a software rasteriser does in half the time. Masks blend it all the same.
    bool isOpaque = false;
    bool operator==(const Style&) const = default;
};

struct Mask {
    unsigned texture = 0;
    /// From the target's pixels to the mask's unit square.
    Matrix toUnit;
    /// Where that square lies in the texture.
    Bounds source;
};

inline constexpr std::size_t maxMasks = 4;

/// Call with a current context, and before it goes.
void start();
void stop();
bool isReady();

unsigned createTexture(int width, int height, const std::uint8_t* rgba);
void updateTexture(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba);
/// Into a part of the texture that no waiting quad reads, so that they need not be drawn first.
void fillTexture(unsigned texture, int x, int y, int width, int height, const std::uint8_t* rgba);
void deleteTexture(unsigned texture);
/// A texture of `rows` rows that begins with the `height` rows of `texture`. The old one is still read as it was by
/// what waits to be drawn, and goes with `deleteTexture`.
unsigned grownTexture(unsigned texture, int width, int height, int rows);
unsigned whiteTexture();

/// Draws straight into the window.
void beginWindow(int width, int height);
/// A frame of the window, held back until `endFrame`: it is sent only when it differs from the frame on show, in a
/// draw, its state or the size, or when a texture's pixels changed since that frame began. So a still screen costs
/// its walk and no rasterising.
void beginFrame(int width, int height);
/// Whether the frame was sent, and so has to be presented.
bool endFrame();
/// Sends the next frame whatever it holds: the window's pixels were lost or it was resized.
void sendNextFrame();
/// What the window holds now, top row first.
display::Pixels windowPixels();
void beginPicture(int width, int height, Color ground);
display::Pixels endPicture();
/// Whether a pixel whose centre lies on the upper edge of a piece, as it is seen, is the piece's. So it is in a
/// picture; a window counts its rows from the bottom, and gives that pixel to the piece above.
bool takesUpperEdge();

/// Corners in the order top left, top right, bottom left, bottom right.
void addQuad(const Style& style, const Vertex (&corners)[4]);
/// Darkens every waiting quad as a black veil of opacity `1 - keep` over all of the clip would, without drawing a
/// pixel: each blends what lies under it in proportion to its colour, and the ground is black. False, with nothing
/// changed, when the veil has to be drawn after all: something of the target has been drawn already, its ground is
/// not opaque black, masks are set, or a quad adds light or screens.
bool darkenWaiting(double keep);
void setClip(const Bounds& pixels);
/// The clip of the quads added from now on, while those that wait keep theirs: they are not drawn yet, and a veil may
/// still darken them.
void clipWhatFollows(const Bounds& pixels);
void setMasks(std::span<const Mask> masks);
/// The part of the texture that the next blurred quad may read, and how far apart it reads.
void setBlur(const Bounds& source, Point step);
void flush();
/// Draw calls sent since the start.
std::size_t drawCount();

}  // namespace render
