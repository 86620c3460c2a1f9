/*
 * Finds the size of a PNG or JPEG picture from its header, without decoding any pixels. The first
 * two bytes choose the reader, and the stream's own state carries failure: a read past the end
 * leaves it failed, and the size is refused at the end.
 */
#include "platform/render/pictureFile.h"

#include <cstdint>
#include <fstream>

namespace render {
namespace {

constexpr double longestSide = 8192;

// At the end of the file this still returns a number, made of filler bytes, so callers have to
// look at the stream.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t number = 0;
    while (bytes-- > 0) number = number << 8 | static_cast<std::uint8_t>(in.get());
    return number;
}

Size readPngSize(std::istream& in) {
    in.seekg(16);
    const double width = readBigEndian(in, 4);
    return {width, static_cast<double>(readBigEndian(in, 4))};
}

Size readJpegSize(std::istream& in) {
    constexpr std::uint32_t baselineFrame = 0xFFC0, progressiveFrame = 0xFFC2;
    while (in) {
        const auto marker = readBigEndian(in, 2);
        const auto length = readBigEndian(in, 2);
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            in.ignore(1);
            const double height = readBigEndian(in, 2);
            return {static_cast<double>(readBigEndian(in, 2)), height};
        }
        if (length < 2) break;
        // The length counts its own two bytes, already read: of a segment of 16, 14 are left to
        // skip.
        in.seekg(length - 2, std::ios::cur);
    }
    return {};
}

}  // namespace

std::optional<Size> readPictureSize(const std::string& file) {
    constexpr std::uint32_t pngStart = 0x8950, jpegStart = 0xFFD8;
    std::ifstream in(file, std::ios::binary);
    const auto start = readBigEndian(in, 2);
    const Size size = start == pngStart ? readPngSize(in) : start == jpegStart ? readJpegSize(in) : Size{};
    const bool isSound =
        in && std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= longestSide;
    return isSound ? std::optional(size) : std::nullopt;
}

}  // namespace render
