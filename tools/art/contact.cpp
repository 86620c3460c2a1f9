/*
 * Builds one bitmap showing many pictures side by side. A first pass works out where each picture
 * goes while writing labels and backing rectangles as SVG; that page is rasterised once its height
 * is known, and a second pass blends the pictures into its pixels. Both passes go through the
 * proofs in the same order, because places are matched to proofs by index.
 */
#include "contact.h"

#include "canvas.h"

#include <algorithm>

namespace art {
namespace {

constexpr int pageWidth = 1600;
constexpr int gap = 8;
constexpr int labelHeight = 16;
constexpr int letterWidth = 6;

/// Draws the picture over the page, averaging the pixels that fall together.
void stamp(const Bitmap& picture, const Area& place, Bitmap& page) {
    for (int y = 0; y < place.height; ++y) {
        for (int x = 0; x < place.width; ++x) {
            Pixel& under = page.at(place.x + x, place.y + y);
            int red = 0;
            int green = 0;
            int blue = 0;
            int weight = 0;
            // The source rows of one target pixel: shrinking 300 to 100, y = 1 takes rows 3 to 5.
            // The place must not be larger than the picture, or a range could be empty and weight
            // zero.
            for (int row = y * picture.height / place.height; row < (y + 1) * picture.height / place.height; ++row) {
                for (int at = x * picture.width / place.width; at < (x + 1) * picture.width / place.width; ++at) {
                    const Pixel over = picture.at(at, row);
                    red += over.red * over.alpha + under.red * (255 - over.alpha);
                    green += over.green * over.alpha + under.green * (255 - over.alpha);
                    blue += over.blue * over.alpha + under.blue * (255 - over.alpha);
                    weight += 255;
                }
            }
            const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / weight); };
            under = {mean(red), mean(green), mean(blue), 255};
        }
    }
}

}  // namespace

Bitmap contactSheet(const std::vector<Proof>& proofs, int largest) {
    Document document;
    Canvas page(document);
    std::vector<Area> places;
    int x = gap;
    int y = gap;
    int bottom = gap;
    for (const auto& [label, picture] : proofs) {
        // Being at least the limit, this leaves small pictures at full size: with a limit of 240,
        // 480x120 becomes 240x60 while 100x50 stays.
        const int longest = std::max({picture.width, picture.height, std::min(largest, pageWidth - 2 * gap)});
        const auto shrink = [&](int side) {
            return std::max(1, side * std::min(largest, pageWidth - 2 * gap) / longest);
        };
        Area place{0, 0, shrink(picture.width), shrink(picture.height)};
        const int cellWidth = std::max(place.width, static_cast<int>(label.size()) * letterWidth);
        if (x + cellWidth + gap > pageWidth) {
            x = gap;
            y = bottom;
        }
        place.x = x;
        place.y = y + labelHeight;
        page.text(label, {x + cellWidth / 2.0, y + labelHeight / 2.0}, 12, fill(white));
        page.rect(place.x, place.y, place.width, place.height, fill(Colour(0x4f5a5c)));
        places.push_back(place);
        x += cellWidth + gap;
        bottom = std::max(bottom, place.y + place.height + gap);
    }
    // Goes in front of the body because later SVG elements cover earlier ones.
    document.body.insert(0, R"(<rect width="100%" height="100%" fill="#394143"/>)");
    Bitmap sheet = rasterise(document.svg(pageWidth, bottom), pageWidth, bottom);
    for (std::size_t index = 0; index < proofs.size(); ++index) {
        stamp(proofs[index].picture, places[index], sheet);
    }
    return sheet;
}

}  // namespace art
