#include "platform/texture.h"

#include "base/fault.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/render/batch.h"
#include "platform/render/pictureFile.h"
#include "platform/textureMemory.h"

namespace display {
namespace {

constexpr Millis keptUnused = 45s;

struct Library {
    /// By the path asked for, or by the file that stands in for it.
    std::map<std::string, Shared<Texture>, std::less<>> textures;
    std::function<std::optional<std::string>(std::string_view)> pathHook;
};

Library& library() {
    static auto* instance = new Library;
    return *instance;
}

}  // namespace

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
    std::erase_if(library().textures, [](const auto& entry) {
        const auto& texture = entry.second;
        return texture.pointer().use_count() == 1 && deviceClock::uptime() - texture->lastUsed_ > keptUnused;
    });
}

std::size_t textureBytes() {
    constexpr std::size_t bytesPerPixel = 4;
    std::size_t bytes = 0;
    for (const auto& [key, texture] : library().textures) bytes += bytesPerPixel * texture->width() * texture->height();
    return bytes;
}

std::size_t textureCount() {
    return library().textures.size();
}

void Texture::unloadAll() {
    for (const auto& [key, texture] : library().textures) texture->unload();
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
    if (handle_) render::deleteTexture(std::exchange(handle_, 0));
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
        handle_ = render::createTexture(decoded->width, decoded->height, decoded->bytes.data());
    } else {
        isBroken_ = true;
        fault::record("broken picture " + path_);
    }
    return handle_;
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
