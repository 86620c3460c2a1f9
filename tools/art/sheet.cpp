#include "sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace art {
namespace {

constexpr int extrusion = 1;
constexpr int widestSheet = 4096;
constexpr int tallestSheet = 8192;
/// Texels between a clear corner's cut and what shows.
constexpr double clearMargin = 2;
/// Corners are cut from frames of which they take at least this share.
constexpr double worthCutting = 0.15;
/// The opaque rows of a frame are told when it is as wide as half a screen, and they are this many: what a bar across
/// the screen hides below it is then worth leaving undrawn.
constexpr int widestUntold = 319;
constexpr int fewestSolidRows = 16;

struct Slot {
    const Bitmap* source = nullptr;
    Area kept;    ///< In the source.
    Area placed;  ///< In the sheet, with the extruded edge.
    std::array<double, 4> clearCorners{};
    std::array<int, 2> solidRows{};
};

/// Leaves one clear pixel around the content, so that a scaled or turned frame keeps a soft edge.
Area trim(const Bitmap& bitmap) {
    int left = bitmap.width;
    int top = bitmap.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y).alpha > 1) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        return {0, 0, 1, 1};
    }
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    return {left, top, std::min(bitmap.width, right + 2) - left, std::min(bitmap.height, bottom + 2) - top};
}

/// For each corner of the kept area, from the top left to the bottom right, the share of both its sides that a straight
/// cut may take off without touching a texel that shows, or one that filtering reads beside it.
std::array<double, 4> clearCorners(const Bitmap& bitmap, const Area& kept) {
    const double width = kept.width;
    const double height = kept.height;
    std::array<double, 4> nearest{2, 2, 2, 2};
    for (int y = kept.y; y < kept.y + kept.height; ++y) {
        for (int x = kept.x; x < kept.x + kept.width; ++x) {
            if (bitmap.at(x, y).alpha == 0) {
                continue;
            }
            const double across = (x - kept.x + 0.5) / width;
            const double down = (y - kept.y + 0.5) / height;
            nearest[0] = std::min(nearest[0], across + down);
            nearest[1] = std::min(nearest[1], 1 - across + down);
            nearest[2] = std::min(nearest[2], across + 1 - down);
            nearest[3] = std::min(nearest[3], 2 - across - down);
        }
    }
    const double margin = clearMargin * (1 / width + 1 / height);
    std::array<double, 4> shares{};
    for (std::size_t corner = 0; corner < shares.size(); ++corner) {
        shares[corner] = std::clamp(std::floor((nearest[corner] - margin) * 1000) / 1000, 0.0, 0.5);
    }
    return shares;
}

/// The longest run of rows that are opaque from the left edge to the right, as the first and the one after the last.
std::array<int, 2> solidRows(const Bitmap& bitmap) {
    std::array<int, 2> longest{};
    if (bitmap.width <= widestUntold) return longest;
    int first = 0;
    for (int y = 0; y <= bitmap.height; ++y) {
        bool isSolid = y < bitmap.height;
        for (int x = 0; isSolid && x < bitmap.width; ++x) isSolid = bitmap.at(x, y).alpha == 255;
        if (isSolid) continue;
        if (y - first > longest[1] - longest[0]) longest = {first, y};
        first = y + 1;
    }
    return longest[1] - longest[0] >= fewestSolidRows ? longest : std::array<int, 2>{};
}

bool samePixels(const Bitmap& a, const Bitmap& b) {
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Pixel)) == 0;
}

/// Drops each slot onto the lowest stretch of the skyline that takes it, and returns the height used.
int place(const std::vector<Slot*>& slots, int width) {
    std::vector<int> skyline(static_cast<std::size_t>(width));
    for (Slot* slot : slots) {
        Area& box = slot->placed;
        box.y = INT_MAX;
        for (auto column = skyline.begin(); column <= skyline.end() - box.width; ++column) {
            if (*column >= box.y || (column != skyline.begin() && *column == column[-1])) {
                continue;
            }
            const int floor = *std::max_element(column, column + box.width);
            if (floor < box.y) {
                box.x = static_cast<int>(column - skyline.begin());
                box.y = floor;
            }
        }
        std::fill_n(skyline.begin() + box.x, box.width, box.y + box.height);
    }
    return std::max(1, std::ranges::max(skyline));
}

/// Places the slots at the width that wastes least, and returns the empty sheet.
Bitmap layOut(std::vector<Slot>& slots) {
    std::vector<Slot*> order;
    double area = 0;
    int narrowest = 1;
    for (Slot& slot : slots) {
        order.push_back(&slot);
        area += slot.placed.width * slot.placed.height;
        narrowest = std::max(narrowest, slot.placed.width);
    }
    std::ranges::stable_sort(order, std::greater(), [](const Slot* slot) { return slot->placed.height; });
    int bestWidth = narrowest;
    int bestArea = INT_MAX;
    for (double stretch : {0.9, 1.0, 1.1, 1.2, 1.35}) {
        const int width = std::max(narrowest, std::min(widestSheet, static_cast<int>(std::sqrt(area) * stretch)));
        const int used = width * place(order, width);
        if (used < bestArea) {
            bestArea = used;
            bestWidth = width;
        }
    }
    const int height = place(order, bestWidth);
    if (height > tallestSheet) {
        throw std::runtime_error("the frames do not fit on one sheet");
    }
    return {bestWidth, height};
}

void copyExtruded(const Slot& slot, Bitmap& sheet) {
    for (int y = 0; y < slot.placed.height; ++y) {
        const int row = slot.kept.y + std::clamp(y - extrusion, 0, slot.kept.height - 1);
        for (int x = 0; x < slot.placed.width; ++x) {
            const int column = slot.kept.x + std::clamp(x - extrusion, 0, slot.kept.width - 1);
            sheet.at(slot.placed.x + x, slot.placed.y + y) = slot.source->at(column, row);
        }
    }
}

std::string frameRecord(const Slot& slot) {
    std::string record = fmt::format("x = {}, y = {}, width = {}, height = {}", slot.placed.x + extrusion,
                                     slot.placed.y + extrusion, slot.kept.width, slot.kept.height);
    if (slot.kept.width != slot.source->width || slot.kept.height != slot.source->height) {
        record += fmt::format(", sourceX = {}, sourceY = {}, sourceWidth = {}, sourceHeight = {}", slot.kept.x,
                              slot.kept.y, slot.source->width, slot.source->height);
    }
    const auto& corners = slot.clearCorners;
    const double cut =
        (corners[0] * corners[0] + corners[1] * corners[1] + corners[2] * corners[2] + corners[3] * corners[3]) / 2;
    if (cut >= worthCutting) {
        record += fmt::format(", clear = {{{}, {}, {}, {}}}", corners[0], corners[1], corners[2], corners[3]);
    }
    if (slot.solidRows[1] > slot.solidRows[0]) {
        record += fmt::format(", solid = {{{}, {}}}", slot.solidRows[0], slot.solidRows[1]);
    }
    return record;
}

}  // namespace

PackedSheet packSheet(const std::map<std::string, Bitmap>& frames) {
    std::vector<Slot> slots;
    std::vector<std::size_t> slotOfFrame;
    for (const auto& frame : frames) {
        const Bitmap& bitmap = frame.second;
        const auto twin =
            std::ranges::find_if(slots, [&](const Slot& slot) { return samePixels(*slot.source, bitmap); });
        slotOfFrame.push_back(static_cast<std::size_t>(twin - slots.begin()));
        if (twin == slots.end()) {
            const Area kept = trim(bitmap);
            slots.push_back({&bitmap,
                             kept,
                             {0, 0, kept.width + 2 * extrusion, kept.height + 2 * extrusion},
                             clearCorners(bitmap, kept),
                             solidRows(bitmap)});
        }
    }
    Bitmap image = layOut(slots);
    for (const Slot& slot : slots) {
        copyExtruded(slot, image);
    }
    std::string records;
    std::string index;
    std::size_t position = 0;
    for (const auto& frame : frames) {
        records += fmt::format("      {{{}}},\n", frameRecord(slots[slotOfFrame[position]]));
        index += fmt::format("    [\"{}\"] = {},\n", frame.first, ++position);
    }
    std::string table = fmt::format(
        "return {{\n  sheet = {{\n    frames = {{\n{}    }},\n    sheetContentWidth = {},\n"
        "    sheetContentHeight = {},\n  }},\n  frameIndex = {{\n{}  }},\n}}\n",
        records, image.width, image.height, index);
    return {std::move(image), std::move(table)};
}

}  // namespace art
