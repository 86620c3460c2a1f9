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
    /// The frames of sheets copied to be read texel by texel. They have pages of their own, so that the loose pictures
    /// keep their places and their pages' rows, and so read between texels as before, to the last bit.
    std::vector<Page> framePages;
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
    for (auto* pages : {&library().pages, &library().framePages}) {
        const auto page = std::ranges::find(*pages, handle, &Page::handle);
        if (page != pages->end()) return &*page;
    }
    return nullptr;
}

void freeOutgrown() {
    for (const unsigned texture : std::exchange(library().outgrown, {})) render::deleteTexture(texture);
}

void Page::grow(int reach) {
    const int grown = std::min(std::bit_ceil(static_cast<unsigned>(reach)), static_cast<unsigned>(pageSide));
    library().outgrown.push_back(std::exchange(handle, render::grownTexture(handle, pageSide, rows, grown)));
    rows = grown;
}

struct Room {
    Page* page = nullptr;
    PageSlot slot;
    /// The texture that the page outgrew to reach it, or 0.
    unsigned outgrown = 0;
};

/// Room for a picture of that size on the first page that has it, or on a new one; the page has grown to reach it.
std::optional<Room> roomFor(std::vector<Page>& pages, int width, int height) {
    Page* page = nullptr;
    std::optional<PageSlot> slot;
    for (Page& each : pages) {
        slot = each.packer.place(width, height);
        if (slot) {
            page = &each;
            break;
        }
    }
    if (!page) {
        // Growing copies the page, several milliseconds in the frame that shows a screen's pictures: the pages of
        // frames, which a screen's animations fill as they play, take all their rows at once.
        const int rows = &pages == &library().framePages ? pageSide : firstPageRows;
        page = &pages.emplace_back(Page{render::createTexture(pageSide, rows, nullptr), rows});
        slot = page->packer.place(width, height);
        if (!slot) return std::nullopt;
    }
    Room room{page, *slot};
    if (const int reach = slot->y + height + pageBorder; reach > page->rows) {
        room.outgrown = page->handle;
        page->grow(reach);
    }
    return room;
}

/// Gives back a picture's room; a page that holds nothing more goes.
void leavePage(unsigned handle, const PageSlot& slot) {
    for (auto* pages : {&library().pages, &library().framePages}) {
        const auto page = std::ranges::find(*pages, handle, &Page::handle);
        if (page == pages->end()) continue;
        page->packer.release(slot);
        if (page->packer.isEmpty()) {
            render::deleteTexture(handle);
            pages->erase(page);
        }
        return;
    }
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

Shared<Texture> Texture::find(std::string_view path) {
    const auto patched = library().pathHook ? library().pathHook(path) : std::nullopt;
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
    const Millis now = deviceClock::uptime();
    for (const auto& [key, texture] : textures) texture->releaseCopies(now - copyKeptUnused);
    for (const auto& [key, texture] : textures) {
        const Page* page = texture->slot_ ? pageOf(texture->handle_) : nullptr;
        held.push_back(
            {.isInUse = texture.pointer().use_count() > 1,
             .lastUsed = texture->lastUsed_,
             .ownBytes = texture->ownTextureBytes() + (texture->pixels_ ? texture->pixels_->bytes.size() : 0),
             .page = page ? page->handle : 0,
             .pageBytes = page ? page->bytes() : 0});
    }
    auto released = picturesToRelease(held, now);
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
    for (const Page& page : library().framePages) bytes += page.bytes();
    for (const auto& [key, texture] : library().textures) bytes += texture->ownTextureBytes();
    return bytes;
}

std::size_t textureCount() {
    return library().textures.size();
}

void Texture::unloadAll() {
    for (const auto& [key, texture] : library().textures) texture->unload();
    // Pages of pictures that nothing keeps any more.
    for (auto* pages : {&library().pages, &library().framePages}) {
        for (const Page& page : *pages) render::deleteTexture(page.handle);
        pages->clear();
    }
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
    releaseCopies(Millis::max());
    if (shrunk_) render::deleteTexture(std::exchange(shrunk_, 0));
    const unsigned handle = std::exchange(handle_, 0);
    const auto slot = std::exchange(slot_, std::nullopt);
    clearRoom_.reset();
    if (!handle) return;
    if (slot) {
        leavePage(handle, *slot);
    } else {
        render::deleteTexture(handle);
    }
}

void Texture::releaseCopies(Millis usedBefore) {
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        if (copy->second.lastUsed >= usedBefore) {
            ++copy;
            continue;
        }
        leavePage(copy->second.page, copy->second.slot);
        copy = copies_.erase(copy);
    }
}

std::optional<Texture::Room> Texture::pageRoom(int width, int height, bool isFrame) {
    const auto room = roomFor(isFrame ? library().framePages : library().pages, width, height);
    if (!room) return std::nullopt;
    if (const unsigned from = room->outgrown) {
        for (const auto& [key, texture] : library().textures) {
            if (texture->slot_ && texture->handle_ == from) texture->handle_ = room->page->handle;
        }
    }
    return Room{room->page->handle, room->slot};
}

std::optional<Texture::PageCopy> Texture::pageCopy(const Bounds& rect) {
    const auto [xMin, yMin, xMax, yMax] = rect;
    const std::array<int, 4> key{static_cast<int>(xMin), static_cast<int>(yMin), static_cast<int>(xMax - xMin),
                                 static_cast<int>(yMax - yMin)};
    auto known = copies_.find(key);
    if (known == copies_.end()) {
        const auto [left, top, width, height] = key;
        const bool isWhole = left == xMin && top == yMin && left + width == xMax && top + height == yMax;
        // The bars across the screen are wider than a loose picture that goes onto a page.
        if (!handle_ || slot_ || !isWhole || std::min(width, height) < 1 || height > largestPacked ||
            width > pageSide - 2 * pageBorder || left < 0 || top < 0 || xMax > width_ || yMax > height_ ||
            !render::isReady()) {
            return std::nullopt;
        }
        const auto room = pageRoom(width, height, true);
        if (!room) return std::nullopt;
        const auto [page, slot] = *room;
        // The room was free, so no quad that waits to be drawn reads it.
        const std::vector<std::uint8_t> clear(bytesPerPixel * (width + 2 * pageBorder) * (height + 2 * pageBorder));
        render::fillTexture(page, slot.x - pageBorder, slot.y - pageBorder, width + 2 * pageBorder,
                            height + 2 * pageBorder, clear.data());
        render::copyTexture(handle_, left, top, width, height, page, slot.x, slot.y);
        known = copies_.emplace(key, Copy{page, slot}).first;
    }
    Copy& copy = known->second;
    copy.lastUsed = deviceClock::uptime();
    const Page* page = pageOf(copy.page);
    const double rows = page ? page->rows : pageSide;
    return PageCopy{copy.page,
                    {copy.slot.x / double{pageSide}, copy.slot.y / rows, (copy.slot.x + key[2]) / double{pageSide},
                     (copy.slot.y + key[3]) / rows}};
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
    const auto room = pageRoom(decoded.width, decoded.height, false);
    if (!room) return false;
    slot_ = room->slot;
    // The room was free, so no quad that waits to be drawn reads it.
    render::fillTexture(room->page, slot_->x - pageBorder, slot_->y - pageBorder, decoded.width + 2 * pageBorder,
                        decoded.height + 2 * pageBorder, bordered(decoded).data());
    handle_ = room->page;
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

Frame Frame::ofFile(std::string_view path) {
    const auto texture = Texture::find(path);
    if (!texture) {
        fault::record("missing picture " + std::string(path));
        return {.name = std::string(path)};
    }
    const Size size{texture->width(), texture->height()};
    return {texture, {0, 0, size.width, size.height}, size, {}, std::string(path)};
}

Frame Frame::cut(const Bounds& piece) const {
    Bounds kept = piece.intersected({offset.x, offset.y, offset.x + rect.width(), offset.y + rect.height()});
    if (kept.width() < 0 || kept.height() < 0) kept = {};
    return {texture,
            Matrix::placing(Point{rect.xMin, rect.yMin} - offset).apply(kept),
            {piece.width(), piece.height()},
            {kept.xMin - piece.xMin, kept.yMin - piece.yMin},
            name};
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
