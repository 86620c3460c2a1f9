/*
 * Loads pictures into tightly packed RGBA bytes, and shrinks, saves and samples them. `load` tries
 * its own PNG and JPEG decoders before SDL_image, whose surfaces it converts to the same layout
 * with colours multiplied by their alpha. `savePng` counts on that form and divides the alpha out
 * again, while `shrunk` and `at` work on the bytes as they are stored.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "base/files.h"
#include "platform/render/jpegDecoding.h"
#include "platform/render/pictureFile.h"
#include "platform/render/pngDecoding.h"
#include "platform/texture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace display {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int channels = 4;

/// Fresh pages cost more than the decoding itself, so each picture should get the buffers that the last one freed.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int megabyte = 1 << 20;
    // glibc maps larger blocks separately and hands them back when freed. Below this limit they
    // come from the heap and can be reused: a picture of 2048 by 2048 takes 16 MB.
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    // Lets this much free memory stay at the top of the heap before it is returned to the system.
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
#endif
}

/// What each pixel of a side shrunk from `from` to `to` pixels takes of the old ones: the first it touches, and how
/// much of each from there on.
struct Spans {
    std::vector<int> first;
    std::vector<std::vector<float>> shares;
};

// Shrinking 3 pixels to 2 gives a step of 1.5: the first new pixel takes 2/3 of old pixel 0 and
// 1/3 of pixel 1, the second 1/3 of pixel 1 and 2/3 of pixel 2. The shares of a pixel add up to 1,
// which keeps the brightness.
Spans spans(int from, int to) {
    Spans spans;
    const double step = static_cast<double>(from) / to;
    for (int pixel = 0; pixel < to; ++pixel) {
        const double start = pixel * step;
        // The cap keeps rounding from reaching for a pixel past the last one.
        const double end = std::min<double>(from, start + step);
        const int first = static_cast<int>(start);
        auto& shares = spans.shares.emplace_back();
        for (int old = first; old < end; ++old) {
            shares.push_back(
                static_cast<float>((std::min<double>(old + 1, end) - std::max<double>(old, start)) / step));
        }
        spans.first.push_back(first);
    }
    return spans;
}

}  // namespace

Pixels Pixels::shrunk(int newWidth, int newHeight) const {
    // It only shrinks: a size of 0 or less, or one larger on either side, gives back an unchanged
    // copy.
    if (newWidth <= 0 || newHeight <= 0 || newWidth > width || newHeight > height) return *this;
    const Spans across = spans(width, newWidth);
    const Spans down = spans(height, newHeight);
    // Across first, into rows of the old height, then down.
    std::vector<float> rows(std::size_t{channels} * newWidth * height);
    for (int row = 0; row < height; ++row) {
        const auto* source = &bytes[std::size_t{channels} * width * row];
        float* target = &rows[std::size_t{channels} * newWidth * row];
        for (int column = 0; column < newWidth; ++column, target += channels) {
            const auto& shares = across.shares[column];
            for (std::size_t index = 0; index < shares.size(); ++index) {
                const auto* pixel = source + std::size_t{channels} * (across.first[column] + index);
                for (int channel = 0; channel < channels; ++channel) target[channel] += shares[index] * pixel[channel];
            }
        }
    }
    Pixels result{newWidth, newHeight, std::vector<std::uint8_t>(std::size_t{channels} * newWidth * newHeight)};
    const std::size_t rowSize = std::size_t{channels} * newWidth;
    // Whole rows are summed at once, so memory is read in order. The sums stay floats until the
    // end, so that rounding happens once.
    std::vector<float> sum(rowSize);
    for (int row = 0; row < newHeight; ++row) {
        std::ranges::fill(sum, 0.0f);
        const auto& shares = down.shares[row];
        for (std::size_t index = 0; index < shares.size(); ++index) {
            const float* source = &rows[rowSize * (down.first[row] + index)];
            for (std::size_t at = 0; at < rowSize; ++at) sum[at] += shares[index] * source[at];
        }
        auto* target = &result.bytes[rowSize * row];
        for (std::size_t at = 0; at < rowSize; ++at) {
            target[at] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[at]), 0L, 255L));
        }
    }
    return result;
}

std::optional<Pixels> Pixels::load(const std::string& file) {
    if (!render::readPictureSize(file)) return std::nullopt;
    keepFreedMemory();
    const auto contents = files::read(file);
    if (!contents) return std::nullopt;
    // The pictures that the game ships are decoded here; what this decoder does not take goes on to the general one.
    if (auto decoded = render::decodePng(*contents)) return decoded;
    if (auto decoded = render::decodeJpeg(*contents)) return decoded;
    // The stream reads `contents` in place, so that has to outlive the decoding. The final 1 makes
    // SDL_image close the stream.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(contents->data(), static_cast<int>(contents->size())), 1),
                    SDL_FreeSurface);
    // `SDL_ConvertPixels` below is given only a format and raw pixels, so it would know neither
    // the palette nor the colour key. Converting the surface first looks up the palette and turns
    // the key into alpha.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Pixels pixels{surface->w, surface->h, std::vector<std::uint8_t>(std::size_t{channels} * surface->w * surface->h)};
    std::uint8_t* const bytes = pixels.bytes.data();
    const int pitch = channels * surface->w;
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bytes, pitch) != 0) {
        return std::nullopt;
    }
    // A format without alpha comes out opaque, and multiplying would change nothing.
    if (surface->format->Amask != 0) {
        // SDL implements this for ARGB8888 only. On a little-endian machine alpha is the high byte
        // in both layouts, and the other three channels are treated alike, so it does not matter
        // that red and blue trade places.
        SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, bytes, pitch, SDL_PIXELFORMAT_ARGB8888,
                             bytes, pitch);
    }
    return pixels;
}

bool Pixels::savePng(const std::string& file) const {
    auto straight = bytes;
    for (std::size_t at = 0; at < straight.size(); at += channels) {
        const int alpha = straight[at + 3];
        // At alpha 0 there is nothing to divide by, so the colour stays. Otherwise 64 at alpha 128
        // becomes 127, and the cap holds a colour that exceeds its alpha at 255.
        for (int channel = 0; channel < 3 && alpha > 0; ++channel) {
            straight[at + channel] = std::min(255, straight[at + channel] * 255 / alpha);
        }
    }
    // The surface borrows the bytes of `straight`, which is declared earlier and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 8 * channels,
                                                             channels * width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Comes before the save, because `IMG_SavePNG` creates no folders.
    files::createFolder(std::filesystem::path(file).parent_path());
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// Outside the picture the answer is `Color::black(0)`, so callers need not check the range.
// Inside, red, green and blue are returned as stored, with the alpha scaled from 0 to 255 down to
// 0 to 1.
Color Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::black(0);
    const auto* pixel = &bytes[(static_cast<std::size_t>(y) * width + x) * channels];
    return Color::rgb(pixel[0], pixel[1], pixel[2], pixel[3] / 255.0);
}

}  // namespace display
