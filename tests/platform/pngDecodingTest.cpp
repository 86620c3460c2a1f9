/*
 * Builds PNG files byte by byte and checks what render::decodePng makes of them. Sample rows pass
 * through `filtered` and `zlibStored`, then `Png::file` wraps the stream in chunks with checksums,
 * so a test can damage one layer and leave the others sound. Accepted files must give
 * premultiplied pixels of four bytes, and broken or unusual ones must give no result. The last
 * test loads a sixteen-bit picture, a depth that decodePng refuses, through display::Pixels::load.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "platform/render/pngDecoding.h"

namespace {

using namespace std::string_literals;
using Bytes = std::vector<std::uint8_t>;

// The register starts as all ones, takes each byte lowest bit first and is inverted at the end, as
// PNG's chunk checksum requires.
std::uint32_t crc32(std::string_view data) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char each : data) {
        // Where char is signed, 0x89 would widen to 0xFFFFFF89 without the cast and disturb the
        // upper 24 bits.
        crc ^= static_cast<std::uint8_t>(each);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string chunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    // The length counts the data alone, while the checksum covers type and data: an empty IEND has
    // length 0 but a checksum over its four letters.
    return bigEndian(data.size()) + body + bigEndian(crc32(body));
}

/// A zlib stream of stored blocks.
std::string zlibStored(std::string_view data) {
    std::string stream = "\x78\x01";
    std::uint32_t sumA = 1, sumB = 0;
    for (const char each : data) {
        sumA = (sumA + static_cast<std::uint8_t>(each)) % 65521;
        sumB = (sumB + sumA) % 65521;
    }
    const std::size_t block = 7;  // small, so that blocks are joined too
    // `at == 0` gives empty data one block too, since a stream needs a final block.
    for (std::size_t at = 0; at == 0 || at < data.size(); at += block) {
        const auto piece = data.substr(at, block);
        const auto length = static_cast<std::uint16_t>(piece.size());
        // The last block alone carries 1. Eight bytes make a block of seven marked 0, as 0 + 7 <
        // 8, then a block of one byte marked 1.
        stream += static_cast<char>(at + block >= data.size() ? 1 : 0);
        // Block lengths go low byte first and are followed by their complement, unlike the
        // big-endian checksum that ends the stream.
        stream += {static_cast<char>(length), static_cast<char>(length >> 8)};
        stream += {static_cast<char>(~length), static_cast<char>(~length >> 8)};
        stream += piece;
    }
    return stream + bigEndian(sumB << 16 | sumA);
}

// Ties go to left, then up, and a decoder has to break them the same way. With left 0, up 15 and
// upLeft 10 the estimate is 5 and the distances are 5, 10 and 5, so left wins.
int paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int a = std::abs(estimate - left), b = std::abs(estimate - up), c = std::abs(estimate - upLeft);
    return a <= b && a <= c ? left : b <= c ? up : upLeft;
}

/// Row `y` is filtered with filter `y % 5`, so that a picture of five rows or more uses them all.
std::string filtered(const std::vector<Bytes>& rows, int step) {
    std::string out;
    // Zeros serve as the row above the first. `rows` must not be empty, because its front gives
    // the length.
    Bytes prior(rows.front().size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const int filter = static_cast<int>(y % 5);
        out += static_cast<char>(filter);
        const Bytes& row = rows[y];
        for (std::size_t at = 0; at < row.size(); ++at) {
            // `step` is the number of bytes in a pixel, so a sample is predicted from the same
            // channel of the pixel before it.
            const int left = at >= static_cast<std::size_t>(step) ? row[at - step] : 0;
            const int upLeft = at >= static_cast<std::size_t>(step) ? prior[at - step] : 0;
            const int predictions[] = {0, left, prior[at], (left + prior[at]) / 2, paeth(left, prior[at], upLeft)};
            // The cast keeps the low eight bits, which a decoder undoes by adding modulo 256. In
            // row 1 of sampleRows with a step of 4, byte 4 is 219 and byte 0 is 71, so filter 1
            // writes 148.
            out += static_cast<char>(row[at] - predictions[filter]);
        }
        prior = row;
    }
    return out;
}

// The defaults describe a picture three pixels wide with eight-bit red, green, blue and alpha, so
// a case names only what differs. The height is the number of rows, but row lengths are not
// checked against `width`.
struct Png {
    int width = 3;
    int colorType = 6;
    int depth = 8;
    int interlacing = 0;
    std::vector<Bytes> rows;
    std::string palette;
    std::string transparency;

    std::string header() const {
        const std::string fields = {static_cast<char>(depth), static_cast<char>(colorType), 0, 0,
                                    static_cast<char>(interlacing)};
        return bigEndian(width) + bigEndian(rows.size()) + fields;
    }

    // Takes a finished stream, so that a sound header can be paired with damaged pixel data. The
    // stream needs at least five bytes, or the split below throws.
    std::string file(std::string_view compressed) const {
        std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header());
        if (!palette.empty()) png += chunk("PLTE", palette);
        if (!transparency.empty()) png += chunk("tRNS", transparency);
        // The length is explicit because the text holds a zero byte: 7 letters, the zero and 12
        // more make 20.
        png += chunk("tEXt", std::string("Comment\0made by hand", 20));
        // Split in two, as encoders do.
        png += chunk("IDAT", compressed.substr(0, 5)) + chunk("IDAT", compressed.substr(5));
        return png + chunk("IEND", "");
    }

    std::string file() const {
        // Samples equal bytes per pixel only at a depth of 8. Sixteen-bit cases filter their rows
        // themselves, with a step of 8.
        const int samples = std::map<int, int>{{0, 1}, {2, 3}, {3, 1}, {4, 2}, {6, 4}}.at(colorType);
        return file(zlibStored(filtered(rows, samples)));
    }
};

std::vector<Bytes> sampleRows(int samplesPerRow, int count = 6) {
    std::vector<Bytes> rows;
    for (int y = 0; y < count; ++y) {
        Bytes row;
        for (int at = 0; at < samplesPerRow; ++at) row.push_back(static_cast<std::uint8_t>((y * 71 + at * 37) % 256));
        rows.push_back(row);
    }
    return rows;
}

TEST(PngDecoding, EveryColourTypeAndFilterGivesPremultipliedPixels) {
    // (colour, alpha) pairs of the fourth row, third pixel: colours multiplied by alpha and rounded down.
    struct Case {
        const char* what;
        Png png;
        std::array<int, 4> pixel;
    };
    // The `s` suffix keeps the palette's last byte, a zero, which a plain literal would lose.
    // Transparency has one entry for two colours.
    Png palette{.colorType = 3, .rows = {}, .palette = "\x10\x20\x30\xC8\x64\x00"s, .transparency = "\x80"};
    palette.rows = {{0, 1, 0}, {1, 0, 1}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
    const Case cases[] = {
        {"red, green, blue and alpha", {.rows = sampleRows(12)}, {}},
        {"red, green and blue", {.colorType = 2, .rows = sampleRows(9)}, {}},
        {"grey and alpha", {.colorType = 4, .rows = sampleRows(6)}, {}},
        {"grey", {.colorType = 0, .rows = sampleRows(3)}, {}},
        {"a palette with one colour half seen",
         palette,
         {0x10 * 0x80 / 255, 0x20 * 0x80 / 255, 0x30 * 0x80 / 255, 0x80}},
    };
    // Row 3 sample s is (3 * 71 + s * 37) % 256.
    const auto sample = [](int at) { return (3 * 71 + at * 37) % 256; };
    // For the first entry, sample 8 is 253 and sample 11 is 108, so red becomes 253 * 108 / 255 =
    // 107.
    const std::array<std::array<int, 4>, 4> expected = {{
        {sample(8) * sample(11) / 255, sample(9) * sample(11) / 255, sample(10) * sample(11) / 255, sample(11)},
        {sample(6), sample(7), sample(8), 255},
        {sample(4) * sample(5) / 255, sample(4) * sample(5) / 255, sample(4) * sample(5) / 255, sample(5)},
        {sample(2), sample(2), sample(2), 255},
    }};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [what, png, pixel] = cases[index];
        const auto decoded = render::decodePng(png.file());
        ASSERT_TRUE(decoded) << what;
        EXPECT_EQ(decoded->width, 3) << what;
        EXPECT_EQ(decoded->height, 6) << what;
        // The first four cases leave `pixel` empty and take their answer from `expected` by
        // position, so the two lists must stay in the same order.
        const std::array<int, 4> wanted = index < expected.size() ? expected[index] : pixel;
        const std::size_t at = (3 * 3 + 2) * 4;
        EXPECT_EQ((std::array<int, 4>{decoded->bytes[at], decoded->bytes[at + 1], decoded->bytes[at + 2],
                                      decoded->bytes[at + 3]}),
                  wanted)
            << what;
    }
    // The second colour of the palette has no alpha of its own, so it is opaque.
    EXPECT_EQ(Bytes(render::decodePng(palette.file())->bytes).at(4), 0xC8);
    EXPECT_EQ(Bytes(render::decodePng(palette.file())->bytes).at(7), 0xFF);
}

TEST(PngDecoding, ABrokenOrUnusualFileIsNotTaken) {
    const Png good{.rows = sampleRows(12)};
    const std::string pixels = filtered(good.rows, 4);
    std::string badChecksum = good.file();
    // The signature takes 8 bytes and the header chunk 25, so byte 40 is the last letter of the
    // text chunk's type, which its checksum covers.
    badChecksum[40] ^= 1;
    std::string badFilter = pixels;
    badFilter[0] = 5;
    Png outsidePalette{.colorType = 3, .rows = {{0, 1, 2}}, .palette = "\x10\x20\x30"};

    // The missing row is 13 bytes, one for the filter and 3 * 4 for the samples. The sixteen-bit
    // rows hold 3 * 4 * 2 = 24 bytes.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", good.file().substr(0, good.file().size() - 20)},
        {"a checksum that fails", badChecksum},
        {"a row missing", good.file(zlibStored(pixels.substr(0, pixels.size() - 13)))},
        {"a byte left over", good.file(zlibStored(pixels + "x"))},
        {"an unknown filter", good.file(zlibStored(badFilter))},
        {"sixteen bits a sample",
         Png{.depth = 16, .rows = sampleRows(24)}.file(zlibStored(filtered(sampleRows(24), 8)))},
        {"interlaced", Png{.interlacing = 1, .rows = sampleRows(12)}.file()},
        {"a palette picture without a palette", Png{.colorType = 3, .rows = {{0, 0, 0}}}.file()},
        {"no picture at all", "GIF89a"},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(render::decodePng(file)) << what;

    // An index past the end of the palette shows black.
    const auto decoded = render::decodePng(outsidePalette.file());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(Bytes(decoded->bytes.begin() + 4, decoded->bytes.begin() + 8), (Bytes{0, 0, 0, 255}));
}

TEST(PngDecoding, WhatItDoesNotTakeIsStillLoaded) {
    const std::string folder = files::createTemporaryFolder().value();
    // Sixteen bits a sample: one pixel of full red, half seen.
    Png deep{.width = 1, .depth = 16, .rows = {{0xFF, 0xFF, 0, 0, 0, 0, 0x80, 0x00}}};
    files::write(folder + "/deep.png", deep.file(zlibStored(filtered(deep.rows, 8))));
    const auto loaded = display::Pixels::load(folder + "/deep.png");
    // The folder goes before the first assertion, which would leave the test early on a failure.
    files::removeTree(folder);
    ASSERT_TRUE(loaded);
    // Half alpha scales full red down to 0x80 as well, since loaded pixels are premultiplied.
    EXPECT_EQ(loaded->bytes, (Bytes{0x80, 0, 0, 0x80}));
}

}  // namespace
