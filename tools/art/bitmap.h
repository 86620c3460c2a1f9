/*
 * Declares the pixel buffer that the drawing and encoding functions share.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// The order of the four bytes matters: the PNG functions hand the pixel array to libpng directly
// as RGBA.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;  ///< Not premultiplied.
};

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows)) {}

    // Rows lie one after another from the top: with a width of 10, (3, 2) is element 23. Both
    // coordinates must be inside the bitmap.
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Bitmap rasterise(std::string_view svg, int width, int height);
std::string encodePng(const Bitmap& bitmap);
/// What is transparent becomes black.
std::string encodeJpeg(const Bitmap& bitmap);
Bitmap decodePng(std::string_view bytes);

}  // namespace art
