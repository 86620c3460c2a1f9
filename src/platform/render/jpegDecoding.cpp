/*
 * Decodes a JPEG held in memory into RGBA bytes with libjpeg, whose fatal errors come back as a
 * plain failure by a long jump. The start marker is checked first, then the header, and then the
 * rows are read one by one into the buffer of the result. Each return of the decoding function
 * destroys the decoder first.
 */
#include "platform/render/jpegDecoding.h"

// The decoder's header needs the standard types declared first.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

namespace render {
namespace {

constexpr int rgba = 4;
constexpr unsigned longestSide = 8192;

// `manager` has to stay the first member: libjpeg hands back only a pointer to it, which `escape`
// casts to the whole struct.
struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

// libjpeg expects this handler not to return, and its own one would end the process.
[[noreturn]] void escape(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<Failure*>(decoder->err)->escape, 1);
}

void stayQuiet(j_common_ptr, int) {}

/// Holds nothing with a destructor, as a broken file leaves it by a long jump; the picture's bytes are sized before
/// the rows are read into them.
bool decodeInto(std::string_view file, display::Pixels& pixels) {
    jpeg_decompress_struct decoder{};
    Failure failure{};
    decoder.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = escape;
    failure.manager.emit_message = stayQuiet;
    // Set before the decoder is created, as creating it can already fail; destroying the zeroed
    // struct is then harmless.
    if (setjmp(failure.escape)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
    const bool isTaken = jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK &&
                         (decoder.num_components == 1 || decoder.num_components == 3) &&
                         decoder.image_width <= longestSide && decoder.image_height <= longestSide;
    if (!isTaken) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    // Reading the header sets a default here, so the choice has to follow it and precede the
    // start.
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    pixels.width = static_cast<int>(decoder.output_width);
    pixels.height = static_cast<int>(decoder.output_height);
    const std::size_t stride = std::size_t{rgba} * decoder.output_width;
    pixels.bytes.resize(stride * decoder.output_height);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = &pixels.bytes[stride * decoder.output_scanline];
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

}  // namespace

std::optional<display::Pixels> decodeJpeg(std::string_view file) {
    constexpr std::string_view start{"\xFF\xD8"};
    display::Pixels pixels;
    if (!file.starts_with(start) || !decodeInto(file, pixels)) return std::nullopt;
    return pixels;
}

}  // namespace render
