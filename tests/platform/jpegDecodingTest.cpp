/*
 * Compares the JPEG decoder byte for byte with SDL_image over the shipped pictures, then checks
 * that it declines input that is not a complete JPEG. SDL_image's result is brought to tightly
 * packed RGBA first, so the two byte vectors can be compared directly.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/folders.h"
#include "platform/render/jpegDecoding.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

/// The general decoder's picture, four bytes a pixel.
std::optional<Bytes> generallyDecoded(const std::string& contents) {
    // The final 1 makes SDL_image close the stream, even when loading fails. The stream reads the
    // string's memory in place.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size())), 1);
    if (!loaded) return std::nullopt;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Bytes bytes;
    for (int row = 0; row < converted->h; ++row) {
        // Rows are copied one at a time because the pitch may exceed 4 * w, and padding would
        // spoil the comparison.
        const auto* start = static_cast<const std::uint8_t*>(converted->pixels) + row * converted->pitch;
        bytes.insert(bytes.end(), start, start + 4 * converted->w);
    }
    SDL_FreeSurface(converted);
    return bytes;
}

TEST(JpegDecoding, EveryShippedJpgDecodesToTheGeneralDecodersBytes) {
    int pictures = 0;
    for (const auto& path : files::listTree(folders::resources())) {
        if (!path.ends_with(".jpg")) continue;
        const auto contents = files::read(folders::resource(path));
        ASSERT_TRUE(contents) << path;
        const auto decoded = render::decodeJpeg(*contents);
        ASSERT_TRUE(decoded) << path;
        EXPECT_EQ(decoded->bytes, generallyDecoded(*contents).value()) << path;
        ++pictures;
    }
    // Without this, an empty listing would pass with nothing compared.
    EXPECT_GT(pictures, 10);
}

TEST(JpegDecoding, LeavesWhatIsNoWholeJpgToTheGeneralDecoder) {
    const auto shipped = files::read(folders::resource("assets/unpack/bg/homemap1.jpg")).value();
    const std::string cases[] = {"", "\xFF\xD8", shipped.substr(0, 100), "\x89PNG\r\n\x1a\n", "not a picture"};
    // The size tells the cases apart in a failure message, as some hold unprintable bytes: 0, 2,
    // 100, 8 and 13.
    for (const auto& file : cases) EXPECT_FALSE(render::decodeJpeg(file)) << file.size();
}

}  // namespace
