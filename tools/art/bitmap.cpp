/*
 * Turns SVG text into pixels with librsvg and cairo, and converts pixels to and from PNG with
 * libpng and to JPEG with libjpeg. Everything meets in Bitmap, which holds 8-bit RGBA with
 * straight alpha, so each path converts at its own border: cairo's premultiplied output is divided
 * back, and JPEG, having no alpha, gets colours darkened by it. Broken SVG or PNG input ends in a
 * std::runtime_error.
 */
#include "bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace art {
namespace {

constexpr int jpegQuality = 92;

// Takes ownership of the error. The text is copied first because g_error_free releases it together
// with the error.
[[noreturn]] void fail(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error("the painter's SVG is broken: " + message);
}

// Cairo stores colour already multiplied by alpha, in one word with alpha in the top byte, then
// red, green and blue. Dividing restores it, with alpha / 2 added to round: a channel of 64 at
// alpha 128 gives (64 * 255 + 64) / 128 = 128. Zero alpha leaves no colour to restore and would
// divide by zero.
Pixel unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(std::min(255U, (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Bitmap rasterise(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) {
        fail(error);
    }
    // Starts zeroed, which is fully transparent. The surface draws straight into this memory, so
    // the vector must outlive it and keep its size.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width * height));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // The context holds a reference to the surface, so both are released before the pixels are
    // read; destroying the surface completes any pending drawing. This happens on failure too,
    // ahead of the throw.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) {
        fail(error);
    }
    Bitmap bitmap(width, height);
    std::transform(argb.begin(), argb.end(), bitmap.pixels.begin(), unpremultiply);
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the allocation; the write replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = static_cast<JDIMENSION>(bitmap.width);
    encoder.image_height = static_cast<JDIMENSION>(bitmap.height);
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets quality and sampling, so those are set
    // after it.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, jpegQuality, TRUE);
    // Full colour resolution: thin gold lines on red smear otherwise.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row;
    for (int y = 0; y < bitmap.height; ++y) {
        row.clear();
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            for (int channel : {pixel.red, pixel.green, pixel.blue}) {
                // Blends with black: a channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
                row.push_back(static_cast<JSAMPLE>(channel * pixel.alpha / 255));
            }
        }
        JSAMPROW samples = row.data();
        jpeg_write_scanlines(&encoder, &samples, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The library allocated the buffer with malloc, so it is freed that way, after the return
    // value has copied it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

Bitmap decodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw std::runtime_error(image.message);
    }
    // Set between the two read calls: the first fills in the size and the file's own format, the
    // second converts to the format asked for here.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

}  // namespace art
