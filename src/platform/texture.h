#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/shared.h"
#include "base/time.h"
#include "platform/geometry.h"
#include "platform/pagePacker.h"

namespace display {

/// Rows of red, green, blue and alpha bytes, top first, with the colours already multiplied by the alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    /// Nothing for a file that is missing, broken or absurdly large.
    static std::optional<Pixels> load(const std::string& file);
    bool savePng(const std::string& file) const;
    /// Transparent outside the picture.
    Color at(int x, int y) const;
    /// Each new pixel the mean of the old ones that it covers, in part or whole; the same for a size that is no
    /// smaller.
    Pixels shrunk(int newWidth, int newHeight) const;
};

/// Where a picture shows: the box of its texels that are not wholly clear (all four bytes nought), and for each corner
/// of that box, from the top left to the bottom right, the share of both its sides that a straight cut may take off
/// and keep two texels clear of any that shows.
struct ClearRoom {
    Bounds shown;
    std::array<double, 4> corners{};
};

/// Corners that would take less than a twentieth of the box are not cut. Nothing when nothing is left out, or nothing
/// shows.
std::optional<ClearRoom> clearRoomOf(const Pixels& picture);

/// A PNG or JPG file, shared by all that show it. It is decoded when it is first drawn. A small one then goes onto a
/// page that it shares with other small pictures, so that the pictures of a screen can be drawn together; it leaves
/// its page when it is freed, and a page that holds nothing more is freed too.
class Texture {
public:
    /// A sheet's picture is always the shipped one: a patch replaces its frames one by one, never the whole sheet.
    enum class Use { picture, sheet };

    /// `path` is relative to the resources, or absolute. Empty when there is no such picture, which is no fault.
    static Shared<Texture> find(std::string_view path, Use use = Use::picture);
    /// Lets patches stand in for shipped files: the hook answers another file's absolute path, or nothing.
    static void setPathHook(std::function<std::optional<std::string>(std::string_view path)> hook);
    /// Frees the pictures that nothing has shown for a while.
    static void releaseUnused();
    /// Frees what the renderer holds of every picture, before it closes.
    static void unloadAll();

    Texture(std::string path, std::string file, int width, int height);
    Texture(const Texture&) = delete;
    ~Texture();

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Decodes now, if there is a screen to draw on, so that the first drawing does not stall.
    void preload();
    /// Whether the whole file decodes.
    bool isIntact() const;
    /// The pixels, kept from then on. Masks are hit-tested against them.
    const Pixels& pixels();
    /// The renderer's name for the picture, or for the page that holds it; 0 for a broken one.
    unsigned handle();
    /// Part of the picture, in its own pixels, as fractions of the texture that `handle` names; call `handle` first.
    Bounds source(const Bounds& rect) const;
    /// A copy of the whole picture shrunk by `scale`, under 1, which shows a texel a pixel wherever the picture is
    /// drawn so shrunk, and so can be read texel by texel: made for the first scale asked, and kept with the picture.
    /// The picture itself is not decoded for it. 0 for another scale, or a broken picture.
    unsigned shrunkHandle(double scale);
    /// Part of the picture, in its own pixels, as fractions of its copy.
    Bounds shrunkSource(const Bounds& rect) const;
    /// No pixel of it lets through what lies under it; known once `handle` or `shrunkHandle` has decoded it.
    bool isOpaque() const { return isOpaque_; }
    /// Of a picture on a page, known once `handle` has decoded it.
    const std::optional<ClearRoom>& clearRoom() const { return clearRoom_; }
    /// What the renderer holds of it in textures of its own, with its shrunk copy; nothing for one not decoded or on a
    /// page.
    std::size_t ownTextureBytes() const;

private:
    void unload();
    /// Onto a page, if it is small enough and decoded; tells whether it went.
    bool pack(const Pixels& decoded);

    std::string path_;
    std::string file_;
    int width_;
    int height_;
    unsigned handle_ = 0;
    /// Where it lies on its page; nothing for a texture of its own.
    std::optional<PageSlot> slot_;
    bool isBroken_ = false;
    bool isOpaque_ = false;
    unsigned shrunk_ = 0;
    double shrunkScale_ = 0;
    Size shrunkSize_;
    Millis lastUsed_{};
    std::optional<Pixels> pixels_;
    std::optional<ClearRoom> clearRoom_;
};

/// A rectangle of a texture that is shown as one picture.
struct Frame {
    Shared<Texture> texture;
    /// In the texture's pixels.
    Bounds rect;
    /// The size of the picture before its transparent margins were trimmed, and where `rect` lies in it.
    Size size;
    Point offset;
    /// For each corner of `rect`, from the top left to the bottom right, the share of both its sides that a straight
    /// cut may take off without losing anything that shows, even when filtered. Drawing leaves those corners out.
    std::array<double, 4> clearCorners{};
    /// The first row of the untrimmed picture and the one after the last of the rows that are opaque from its left
    /// edge to its right; both 0 for none.
    std::array<double, 2> solidRows{};
    /// What `drive` knows the picture by. Last, as drawing never reads it.
    std::string name;

    /// A whole file. A missing one is a fault, and gives a frame that draws nothing.
    static Frame ofFile(std::string_view path, Texture::Use use = Texture::Use::picture);
    /// A piece of this frame, given in the untrimmed picture's pixels.
    Frame cut(const Bounds& piece) const;
    /// The frames of a grid of cells, row by row; all that fit when `count` is 0.
    std::vector<Frame> grid(Size cell, int count = 0) const;
};

/// Whether a picture file exists, for callers that have a fallback.
bool imageExists(std::string_view path);

}  // namespace display
