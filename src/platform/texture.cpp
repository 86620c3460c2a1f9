#include "platform/texture.h"

#include <bit>
#include <numeric>

#include "base/fault.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/pictureRelease.h"
#include "platform/render/batch.h"
#include "platform/render/pictureFile.h"
#include "platform/textureMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace display {
namespace {

constexpr std::size_t bytesPerPixel = 4;

/// A page holds the loose pictures no longer or higher than `largestPacked`: icons, cards, portraits and buildings,
/// which screens show many of at once. Backgrounds and sheets, already one texture each, keep their own.
constexpr int pageSide = 2048;
constexpr int largestPacked = 512;
/// Each picture's edge texels are repeated this far around it, which reads as a texture of its own would, clamped
/// at its edges, however it is scaled or filtered.
constexpr int pageBorder = 2;
/// A page's texture has only the rows that its pictures reach, from this many, doubling as they need more; a page of a
/// few pictures then takes little memory.
constexpr int firstPageRows = 256;

struct Page {
    unsigned handle = 0;
    int rows = firstPageRows;
    PagePacker packer{pageSide, pageBorder};

    std::size_t bytes() const { return bytesPerPixel * pageSide * rows; }
    /// To at least `reach` rows; the texture that it outgrew is kept until the next frame.
    void grow(int reach);
};

struct Library {
    /// By the path asked for, or by the file that stands in for it.
    std::map<std::string, Shared<Texture>, std::less<>> textures;
    std::function<std::optional<std::string>(std::string_view)> pathHook;
    /// In the order they were opened; a picture goes onto the first with room for it.
    std::vector<Page> pages;
    /// The textures that pages outgrew, freed before the next frame: a mask of this one may still read them.
    std::vector<unsigned> outgrown;
};

Library& library() {
    static auto* instance = new Library;
    return *instance;
}

/// A JPG has no alpha; a PNG usually shows a clear pixel early, in a corner.
bool hasNoClearPixel(const std::string& file, const Pixels& picture) {
    if (file.ends_with(".jpg")) return true;
    for (std::size_t alpha = bytesPerPixel - 1; alpha < picture.bytes.size(); alpha += bytesPerPixel) {
        if (picture.bytes[alpha] != 255) return false;
    }
    return !picture.bytes.empty();
}

Page* pageOf(unsigned handle) {
    auto& pages = library().pages;
    const auto page = std::ranges::find(pages, handle, &Page::handle);
    return page == pages.end() ? nullptr : &*page;
}

void freeOutgrown() {
    for (const unsigned texture : std::exchange(library().outgrown, {})) render::deleteTexture(texture);
}

void Page::grow(int reach) {
    const int grown = std::min(std::bit_ceil(static_cast<unsigned>(reach)), static_cast<unsigned>(pageSide));
    library().outgrown.push_back(std::exchange(handle, render::grownTexture(handle, pageSide, rows, grown)));
    rows = grown;
}

/// The picture with its border, each border texel repeating the nearest edge texel.
std::vector<std::uint8_t> bordered(const Pixels& picture) {
    constexpr int channels = 4;
    const int width = picture.width + 2 * pageBorder;
    const int height = picture.height + 2 * pageBorder;
    std::vector<std::uint8_t> bytes(std::size_t{channels} * width * height);
    for (int row = 0; row < height; ++row) {
        const int from = std::clamp(row - pageBorder, 0, picture.height - 1);
        const auto* source = &picture.bytes[std::size_t{channels} * from * picture.width];
        auto* target = &bytes[std::size_t{channels} * row * width];
        for (int column = 0; column < pageBorder; ++column) {
            std::copy_n(source, channels, target + channels * column);
            std::copy_n(source + channels * (picture.width - 1), channels,
                        target + channels * (pageBorder + picture.width + column));
        }
        std::copy_n(source, std::size_t{channels} * picture.width, target + channels * pageBorder);
    }
    return bytes;
}

/// The share of a square's area that its four cut corners take.
double cutShare(const std::array<double, 4>& corners) {
    return std::transform_reduce(corners.begin(), corners.end(), 0.0, std::plus<>(),
                                 [](double share) { return share * share / 2; });
}

/// The renderer keeps its textures in memory that the allocator holds on to once freed, since the decoder wants its
/// buffers again soon; what the pictures gave back goes back to the system, or it would be held until the end.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

std::optional<ClearRoom> clearRoomOf(const Pixels& picture) {
    // What a cut must leave between itself and a texel that shows, and the least that is worth the triangles.
    constexpr double margin = 2;
    constexpr double leastCut = 0.05;
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    const auto shows = [&](int x, int y) {
        const auto* texel = &picture.bytes[(static_cast<std::size_t>(y) * picture.width + x) * bytesPerPixel];
        return (texel[0] | texel[1] | texel[2] | texel[3]) != 0;
    };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!shows(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return std::nullopt;
    const double width = right + 1 - left;
    const double height = bottom + 1 - top;
    // For each corner, the least sum of the shares of both sides at which a texel's centre shows.
    std::array<double, 4> nearest{2, 2, 2, 2};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (!shows(x, y)) continue;
            const double across = (x - left + 0.5) / width;
            const double down = (y - top + 0.5) / height;
            nearest[0] = std::min(nearest[0], across + down);
            nearest[1] = std::min(nearest[1], 1 - across + down);
            nearest[2] = std::min(nearest[2], across + 1 - down);
            nearest[3] = std::min(nearest[3], 2 - across - down);
        }
    }
    ClearRoom room{.shown = {static_cast<double>(left), static_cast<double>(top), right + 1.0, bottom + 1.0}};
    const double reach = margin * (1 / width + 1 / height);
    for (std::size_t corner = 0; corner < nearest.size(); ++corner) {
        room.corners[corner] = std::clamp(std::floor((nearest[corner] - reach) * 1000) / 1000, 0.0, 0.5);
    }
    // Corners that take little are not worth their four more triangles.
    if (cutShare(room.corners) < leastCut) room.corners = {};
    const bool isWhole = width == picture.width && height == picture.height;
    if (isWhole && std::ranges::all_of(room.corners, [](double share) { return share == 0; })) return std::nullopt;
    return room;
}

Shared<Texture> Texture::find(std::string_view path, Use use) {
    const bool mayBePatched = use == Use::picture && library().pathHook;
    const auto patched = mayBePatched ? library().pathHook(path) : std::nullopt;
    const std::string_view key = patched ? *patched : path;
    if (const auto known = library().textures.find(key); known != library().textures.end()) return known->second;

    const std::string file = folders::resource(key);
    const auto size = render::readPictureSize(file);
    if (!size) return {};
    return library().textures[std::string(key)] =
               std::make_shared<Texture>(std::string(path), file, size->width, size->height);
}

void Texture::setPathHook(std::function<std::optional<std::string>(std::string_view)> hook) {
    library().pathHook = std::move(hook);
}

void Texture::releaseUnused() {
    freeOutgrown();
    auto& textures = library().textures;
    std::vector<HeldPicture> held;
    held.reserve(textures.size());
    for (const auto& [key, texture] : textures) {
        const Page* page = texture->slot_ ? pageOf(texture->handle_) : nullptr;
        held.push_back(
            {.isInUse = texture.pointer().use_count() > 1,
             .lastUsed = texture->lastUsed_,
             .ownBytes = texture->ownTextureBytes() + (texture->pixels_ ? texture->pixels_->bytes.size() : 0),
             .page = page ? page->handle : 0,
             .pageBytes = page ? page->bytes() : 0});
    }
    auto released = picturesToRelease(held, deviceClock::uptime());
    if (released.empty()) return;
    const bool givesBack =
        std::ranges::any_of(released, [&](std::size_t index) { return held[index].ownBytes || held[index].page; });
    std::ranges::sort(released);
    auto next = released.begin();
    std::size_t index = 0;
    for (auto entry = textures.begin(); entry != textures.end() && next != released.end(); ++index) {
        if (index == *next) {
            entry = textures.erase(entry);
            ++next;
        } else {
            ++entry;
        }
    }
    if (givesBack) giveBackFreedMemory();
}

std::size_t textureBytes() {
    std::size_t bytes = 0;
    for (const Page& page : library().pages) bytes += page.bytes();
    for (const auto& [key, texture] : library().textures) bytes += texture->ownTextureBytes();
    return bytes;
}

std::size_t textureCount() {
    return library().textures.size();
}

void Texture::unloadAll() {
    for (const auto& [key, texture] : library().textures) texture->unload();
    // Pages of pictures that nothing keeps any more.
    for (const Page& page : library().pages) render::deleteTexture(page.handle);
    library().pages.clear();
    freeOutgrown();
}

Texture::Texture(std::string path, std::string file, int width, int height)
    : path_(std::move(path)),
      file_(std::move(file)),
      width_(width),
      height_(height),
      lastUsed_(deviceClock::uptime()) {}

Texture::~Texture() {
    unload();
}

void Texture::unload() {
    if (shrunk_) render::deleteTexture(std::exchange(shrunk_, 0));
    const unsigned handle = std::exchange(handle_, 0);
    const auto slot = std::exchange(slot_, std::nullopt);
    clearRoom_.reset();
    if (!handle) return;
    if (!slot) {
        render::deleteTexture(handle);
        return;
    }
    auto& pages = library().pages;
    const auto page = std::ranges::find(pages, handle, &Page::handle);
    if (page == pages.end()) return;
    page->packer.release(*slot);
    if (page->packer.isEmpty()) {
        render::deleteTexture(handle);
        pages.erase(page);
    }
}

void Texture::preload() {
    if (render::isReady()) handle();
}

bool Texture::isIntact() const {
    return Pixels::load(file_).has_value();
}

const Pixels& Texture::pixels() {
    if (!pixels_) pixels_ = Pixels::load(file_).value_or(Pixels{});
    return *pixels_;
}

unsigned Texture::handle() {
    lastUsed_ = deviceClock::uptime();
    if (handle_ || isBroken_) return handle_;
    if (const auto decoded = Pixels::load(file_)) {
        isOpaque_ = hasNoClearPixel(file_, *decoded);
        if (!pack(*decoded)) handle_ = render::createTexture(decoded->width, decoded->height, decoded->bytes.data());
    } else {
        isBroken_ = true;
        fault::record("broken picture " + path_);
    }
    return handle_;
}

unsigned Texture::shrunkHandle(double scale) {
    // Copies that differ by less than this would differ by less than a pixel over a picture of a thousand.
    constexpr double sameScale = 1e-3;
    lastUsed_ = deviceClock::uptime();
    // A picture shrunk by turns to two scales, or by a growing one, would be decoded at every frame.
    if (shrunk_) return std::abs(scale - shrunkScale_) < sameScale ? shrunk_ : 0;
    if (isBroken_ || !render::isReady() || !(scale > 0 && scale < 1)) return 0;
    const auto decoded = pixels_ ? pixels_ : Pixels::load(file_);
    if (!decoded) {
        isBroken_ = true;
        fault::record("broken picture " + path_);
        return 0;
    }
    isOpaque_ = hasNoClearPixel(file_, *decoded);
    const int width = std::max(1, static_cast<int>(std::lround(decoded->width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(decoded->height * scale)));
    const Pixels copy = decoded->shrunk(width, height);
    shrunk_ = render::createTexture(copy.width, copy.height, copy.bytes.data());
    shrunkScale_ = scale;
    shrunkSize_ = {static_cast<double>(copy.width), static_cast<double>(copy.height)};
    return shrunk_;
}

Bounds Texture::shrunkSource(const Bounds& rect) const {
    return Matrix::placing({}, 1.0 / width_, 1.0 / height_).apply(rect);
}

bool Texture::pack(const Pixels& decoded) {
    if (std::max(decoded.width, decoded.height) > largestPacked || !render::isReady()) return false;
    auto& pages = library().pages;
    Page* page = nullptr;
    for (Page& each : pages) {
        slot_ = each.packer.place(decoded.width, decoded.height);
        if (slot_) {
            page = &each;
            break;
        }
    }
    if (!page) {
        page = &pages.emplace_back(Page{render::createTexture(pageSide, firstPageRows, nullptr)});
        slot_ = page->packer.place(decoded.width, decoded.height);
        if (!slot_) return false;
    }
    if (const int reach = slot_->y + decoded.height + pageBorder; reach > page->rows) {
        const unsigned outgrown = page->handle;
        page->grow(reach);
        for (const auto& [key, texture] : library().textures) {
            if (texture->slot_ && texture->handle_ == outgrown) texture->handle_ = page->handle;
        }
    }
    // The room was free, so no quad that waits to be drawn reads it.
    render::fillTexture(page->handle, slot_->x - pageBorder, slot_->y - pageBorder, decoded.width + 2 * pageBorder,
                        decoded.height + 2 * pageBorder, bordered(decoded).data());
    handle_ = page->handle;
    clearRoom_ = clearRoomOf(decoded);
    return true;
}

std::size_t Texture::ownTextureBytes() const {
    const auto shrunk = shrunk_ ? static_cast<std::size_t>(bytesPerPixel * shrunkSize_.width * shrunkSize_.height) : 0;
    return shrunk + (handle_ && !slot_ ? bytesPerPixel * width_ * height_ : 0);
}

Bounds Texture::source(const Bounds& rect) const {
    if (!slot_) return Matrix::placing({}, 1.0 / width_, 1.0 / height_).apply(rect);
    const auto across = [&](double x) { return (slot_->x + x) / pageSide; };
    const Page* page = pageOf(handle_);
    const double rows = page ? page->rows : pageSide;
    const auto down = [&](double y) { return (slot_->y + y) / rows; };
    return {across(rect.xMin), down(rect.yMin), across(rect.xMax), down(rect.yMax)};
}

Frame Frame::ofFile(std::string_view path, Texture::Use use) {
    const auto texture = Texture::find(path, use);
    if (!texture) {
        fault::record("missing picture " + std::string(path));
        return {.name = std::string(path)};
    }
    const Size size{texture->width(), texture->height()};
    return {.texture = texture, .rect = {0, 0, size.width, size.height}, .size = size, .name = std::string(path)};
}

Frame Frame::cut(const Bounds& piece) const {
    Bounds kept = piece.intersected({offset.x, offset.y, offset.x + rect.width(), offset.y + rect.height()});
    if (kept.width() < 0 || kept.height() < 0) kept = {};
    return {.texture = texture,
            .rect = Matrix::placing(Point{rect.xMin, rect.yMin} - offset).apply(kept),
            .size = {piece.width(), piece.height()},
            .offset = {kept.xMin - piece.xMin, kept.yMin - piece.yMin},
            .name = name};
}

std::vector<Frame> Frame::grid(Size cell, int count) const {
    std::vector<Frame> frames;
    if (cell.width <= 0 || cell.height <= 0) return frames;
    for (double top = 0; top + cell.height <= size.height; top += cell.height) {
        for (double left = 0; left + cell.width <= size.width; left += cell.width) {
            frames.push_back(cut({left, top, left + cell.width, top + cell.height}));
        }
    }
    if (count > 0) frames.resize(count);
    return frames;
}

bool imageExists(std::string_view path) {
    return static_cast<bool>(Texture::find(path));
}

}  // namespace display
