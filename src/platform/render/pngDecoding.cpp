/*
 * Decodes the common kinds of PNG, eight bits a sample and not interlaced, into premultiplied
 * RGBA, and returns nothing for the rest or for broken files. The chunks are walked first, which
 * checks them and gathers the header, the palette and the compressed data. That data is inflated
 * in one go, and then each row is unfiltered and converted from top to bottom, since a row's
 * filter may need the one above. Pictures with four samples a pixel are converted inside the
 * inflated buffer, which then becomes the result.
 */
#include "platform/render/pngDecoding.h"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace render {
namespace {

using Byte = std::uint8_t;

constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t chunkFrame = 12;  // length, type and checksum
// Bounds the memory as well: the largest picture takes 8192 * 8192 * 4 = 268435456 bytes, which
// still fits an int.
constexpr std::uint32_t longestSide = 8192;
constexpr int rgba = 4;

enum ColorType : Byte { gray = 0, rgb = 2, palette = 3, grayAlpha = 4, rgbAlpha = 6 };

// At eight bits a sample this is also the bytes of a pixel, the step that the filters look back
// by. 0 marks an unknown type, which `readHeader` refuses.
int samplesOf(Byte colorType) {
    switch (colorType) {
        case gray:
        case palette:
            return 1;
        case grayAlpha:
            return 2;
        case rgb:
            return 3;
        case rgbAlpha:
            return 4;
        default:
            return 0;
    }
}

std::uint32_t bigEndian(const Byte* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// As the engine has always multiplied: rounded down.
Byte premultiplied(Byte channel, Byte alpha) {
    // The product is an int, so it cannot wrap: 200 at alpha 128 is 25600 / 255, which gives 100.
    return static_cast<Byte>(channel * alpha / 255);
}

struct Picture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    Byte colorType = 0;
    /// Premultiplied, four bytes for each entry.
    std::array<Byte, 256 * rgba> palette{};
    int paletteSize = 0;
    // The data of all IDAT chunks, joined in file order: they are one zlib stream, which may be
    // cut anywhere.
    std::vector<Byte> compressed;
};

bool readHeader(const Byte* data, std::uint32_t length, Picture& picture) {
    constexpr std::uint32_t headerLength = 13;
    if (length != headerLength) return false;
    picture.width = bigEndian(data);
    picture.height = bigEndian(data + 4);
    const Byte depth = data[8], compression = data[10], filtering = data[11], interlacing = data[12];
    picture.colorType = data[9];
    return picture.width > 0 && picture.height > 0 && picture.width <= longestSide && picture.height <= longestSide &&
           depth == 8 && samplesOf(picture.colorType) > 0 && compression == 0 && filtering == 0 && interlacing == 0;
}

bool readPalette(const Byte* data, std::uint32_t length, Picture& picture) {
    if (length % 3 != 0 || length / 3 > 256) return false;
    picture.paletteSize = static_cast<int>(length / 3);
    for (int entry = 0; entry < picture.paletteSize; ++entry) {
        for (int channel = 0; channel < 3; ++channel)
            picture.palette[entry * rgba + channel] = data[entry * 3 + channel];
        // Opaque until a tRNS chunk says otherwise; that chunk may list fewer entries than the
        // palette has.
        picture.palette[entry * rgba + 3] = 255;
    }
    return true;
}

bool readTransparency(const Byte* data, std::uint32_t length, Picture& picture) {
    // A colour key of a picture without a palette is left to the general decoder.
    if (picture.colorType != palette || length > static_cast<std::uint32_t>(picture.paletteSize)) return false;
    // The palette has to be read by now, as its colours are multiplied in place. A tRNS with
    // entries that comes before it fails the length check above, while `paletteSize` is still 0.
    for (std::uint32_t entry = 0; entry < length; ++entry) {
        Byte* colour = &picture.palette[entry * rgba];
        colour[3] = data[entry];
        for (int channel = 0; channel < 3; ++channel) colour[channel] = premultiplied(colour[channel], data[entry]);
    }
    return true;
}

std::optional<Picture> readChunks(std::string_view file) {
    if (!file.starts_with(signature)) return std::nullopt;
    const auto* bytes = reinterpret_cast<const Byte*>(file.data());
    Picture picture;
    bool hasHeader = false;
    for (std::size_t at = signature.size(); file.size() - at >= chunkFrame;) {
        const std::uint32_t length = bigEndian(bytes + at);
        // Compared by subtraction, so that a huge length cannot overflow a sum. It also keeps `at`
        // within the file, without which the subtraction in the loop's condition would wrap.
        if (length > file.size() - at - chunkFrame) return std::nullopt;
        const Byte* type = bytes + at + 4;
        const Byte* data = type + 4;
        // The checksum covers the four bytes of the type and the data, but not the length.
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(data + length)) return std::nullopt;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        at += chunkFrame + length;

        if (!hasHeader) {
            if (name != "IHDR" || !readHeader(data, length, picture)) return std::nullopt;
            hasHeader = true;
        } else if (name == "PLTE") {
            if (!readPalette(data, length, picture)) return std::nullopt;
        } else if (name == "tRNS") {
            if (!readTransparency(data, length, picture)) return std::nullopt;
        } else if (name == "IDAT") {
            picture.compressed.insert(picture.compressed.end(), data, data + length);
        } else if (name == "IEND") {
            const bool hasColours = picture.colorType != palette || picture.paletteSize > 0;
            return hasColours ? std::optional(std::move(picture)) : std::nullopt;
        } else if (name == "IHDR" || (name.front() >= 'A' && name.front() <= 'Z')) {
            // A second header, or a critical chunk that this decoder does not know.
            return std::nullopt;
        }
    }
    // The file ended without an IEND chunk, so it was cut short.
    return std::nullopt;
}

// Picks the neighbour nearest to left + up - upLeft. With 100, 50 and 60 the estimate is 90, at
// distances 10, 40 and 30, so left is taken. Ties go to left, then up; another order would decode
// wrong bytes.
Byte paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
              toUpLeft = std::abs(estimate - upLeft);
    return static_cast<Byte>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

/// Undoes a row's filter in place; `prior` is the row above, already undone, or zeros.
bool unfilter(Byte filter, Byte* row, const Byte* prior, std::size_t length, int step) {
    // The first pixel of a row has nothing to its left, which counts as zero.
    const auto left = [&](std::size_t at) { return at >= static_cast<std::size_t>(step) ? row[at - step] : 0; };
    const auto upLeft = [&](std::size_t at) { return at >= static_cast<std::size_t>(step) ? prior[at - step] : 0; };
    switch (filter) {
        case 0:
            return true;
        case 1:
            // Runs upwards because each byte needs the one a pixel before it already undone. The
            // sums wrap at 256, as the format wants.
            for (std::size_t at = step; at < length; ++at) row[at] += row[at - step];
            return true;
        case 2:
            for (std::size_t at = 0; at < length; ++at) row[at] += prior[at];
            return true;
        case 3:
            // The sum is halved as an int, before it is cut to a byte: 200 and 100 give 150, where
            // a wrapped sum would give 22.
            for (std::size_t at = 0; at < length; ++at) row[at] += static_cast<Byte>((left(at) + prior[at]) / 2);
            return true;
        case 4:
            for (std::size_t at = 0; at < length; ++at) row[at] += paeth(left(at), prior[at], upLeft(at));
            return true;
        default:
            return false;
    }
}

/// `out` may be `row` itself, or lie before it.
void convertRow(const Picture& picture, const Byte* row, Byte* out) {
    const std::uint32_t width = picture.width;
    switch (picture.colorType) {
        case rgbAlpha:
            // Most pixels of a sheet are either clear or solid.
            for (std::uint32_t x = 0; x < width; ++x, row += 4, out += rgba) {
                const Byte alpha = row[3];
                if (alpha == 255) {
                    // In place, the first three rows move back by only one to three bytes, so the
                    // two ranges overlap and memcpy would not do.
                    std::memmove(out, row, rgba);
                } else if (alpha == 0) {
                    std::memset(out, 0, rgba);
                } else {
                    // The order matters in place: in the first row `out[1]` is the same byte as
                    // `row[0]`, which has to be read before it is written.
                    out[0] = premultiplied(row[0], alpha);
                    out[1] = premultiplied(row[1], alpha);
                    out[2] = premultiplied(row[2], alpha);
                    out[3] = alpha;
                }
            }
            return;
        case rgb:
            for (std::uint32_t x = 0; x < width; ++x, row += 3, out += rgba) {
                out[0] = row[0];
                out[1] = row[1];
                out[2] = row[2];
                out[3] = 255;
            }
            return;
        case grayAlpha:
            for (std::uint32_t x = 0; x < width; ++x, row += 2, out += rgba) {
                out[0] = out[1] = out[2] = premultiplied(row[0], row[1]);
                out[3] = row[1];
            }
            return;
        case gray:
            for (std::uint32_t x = 0; x < width; ++x, ++row, out += rgba) {
                out[0] = out[1] = out[2] = row[0];
                out[3] = 255;
            }
            return;
        default:
            // An index past the palette is black, as other decoders show it.
            for (std::uint32_t x = 0; x < width; ++x, ++row, out += rgba) {
                // The array has 256 entries, so any byte is a valid index even when the palette is
                // shorter.
                const Byte* colour = &picture.palette[std::size_t{row[0]} * rgba];
                const bool isListed = row[0] < picture.paletteSize;
                for (int channel = 0; channel < rgba; ++channel) {
                    out[channel] = isListed ? colour[channel] : channel == 3 ? 255 : 0;
                }
            }
            return;
    }
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

// One for each thread, made at its first picture and reused, as a decompressor must not serve two
// threads at once. Null when it could not be allocated.
libdeflate_decompressor* decompressor() {
    thread_local const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> instance(
        libdeflate_alloc_decompressor());
    return instance.get();
}

}  // namespace

std::optional<display::Pixels> decodePng(std::string_view file) {
    const auto picture = readChunks(file);
    if (!picture || !decompressor()) return std::nullopt;

    const int samples = samplesOf(picture->colorType);
    const std::size_t stride = std::size_t{picture->width} * samples;
    const std::size_t pixelStride = std::size_t{picture->width} * rgba;
    // The rows are undone where they were inflated, and each is then moved back over the filter bytes before it, or
    // out to four samples a pixel, so that a picture of four samples takes no second buffer.
    const bool isInPlace = samples == rgba;
    // Each row is preceded by one byte that names its filter.
    std::vector<Byte> inflated((stride + 1) * picture->height);
    // Exactly as many bytes as the rows need, or the picture is broken.
    if (libdeflate_zlib_decompress(decompressor(), picture->compressed.data(), picture->compressed.size(),
                                   inflated.data(), inflated.size(), nullptr) != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
    }

    display::Pixels pixels{static_cast<int>(picture->width), static_cast<int>(picture->height), {}};
    if (!isInPlace) pixels.bytes.resize(pixelStride * picture->height);
    Byte* const out = isInPlace ? inflated.data() : pixels.bytes.data();
    // The row above the first one counts as zeros.
    const std::vector<Byte> zeros(stride);
    const Byte* prior = zeros.data();
    std::vector<Byte> kept;
    for (std::uint32_t y = 0; y < picture->height; ++y) {
        Byte* row = &inflated[y * (stride + 1)];
        if (!unfilter(row[0], row + 1, prior, stride, samples)) return std::nullopt;
        // Filters from 2 on read the row above as it was before it was moved over or multiplied.
        const bool isReadNext = y + 1 < picture->height && row[stride + 1] >= 2;
        // In place, `convertRow` is about to overwrite this row, so its raw samples are copied for
        // the next one. Filters 0 and 1 do not look at `prior`, which may then point at converted
        // bytes. With a separate output the inflated row stays as it is and needs no copy.
        if (isInPlace && isReadNext) {
            kept.assign(row + 1, row + 1 + stride);
            prior = kept.data();
        } else {
            prior = row + 1;
        }
        // In place, row `y` moves back by `y + 1` bytes, the filter bytes up to and including its
        // own. It ends before the next row begins, so nothing still to be undone is overwritten.
        convertRow(*picture, row + 1, out + y * pixelStride);
    }
    if (isInPlace) {
        // Drops the room that the filter bytes took: 100 by 50 pixels inflate to 401 * 50 = 20050
        // bytes, of which the first 20000 are the picture. Shrinking does not reallocate, and the
        // move hands the buffer over without a copy.
        inflated.resize(pixelStride * picture->height);
        pixels.bytes = std::move(inflated);
    }
    return pixels;
}

}  // namespace render
