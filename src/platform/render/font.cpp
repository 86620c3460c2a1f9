#include "platform/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <unordered_map>
#include <vector>

#include "base/fault.h"
#include "platform/folders.h"
#include "platform/render/batch.h"

namespace render::font {
namespace {

/// Every screen of the game together draws about 560 rows of glyphs; a full atlas starts anew.
constexpr int atlasWidth = 2048;
constexpr int atlasHeight = 1024;

FT_Face face() {
    static FT_Library library = nullptr;
    static const FT_Face loaded = [] {
        FT_Face opened = nullptr;
        if (FT_Init_FreeType(&library) ||
            FT_New_Face(library, folders::resource("fonts/text.ttf").c_str(), 0, &opened)) {
            fault::record("the font cannot be loaded");
        }
        return opened;
    }();
    return loaded;
}

struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// The letter with `margin` clear pixels all round.
Coverage rasterise(const GlyphKey& key, int margin) {
    if (!face() || FT_Set_Char_Size(face(), 0, key.size * 16, 72, 72) ||
        FT_Load_Char(face(), key.code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) {
        return {};
    }
    const FT_GlyphSlot slot = face()->glyph;
    // The face's hair strokes would drown in an outline, so even plain letters are thickened a little.
    FT_Outline_Embolden(&slot->outline, key.size * 16 / (key.isBold ? 24 : 56));
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || slot->bitmap.width == 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    Coverage coverage{slot->bitmap_left - margin, -slot->bitmap_top - margin, bitmap.width + 2 * margin,
                      bitmap.rows + 2 * margin};
    coverage.values.resize(coverage.width * coverage.height);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                    &coverage.values[(row + margin) * coverage.width + margin]);
    }
    return coverage;
}

/// Spreads the letter by `radius` pixels in every direction, into its margin.
void thicken(Coverage& coverage, double radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const auto letter = coverage.values;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int weight = static_cast<int>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = reach; weight > 0 && y < coverage.height - reach; ++y) {
                for (int x = reach; x < coverage.width - reach; ++x) {
                    auto& value = coverage.values[(y + dy) * coverage.width + x + dx];
                    value = std::max<int>(value, letter[y * coverage.width + x] * weight / 256);
                }
            }
        }
    }
}

/// Filled shelf by shelf.
struct Atlas {
    unsigned texture = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    int x = 0;
    int y = 0;
    int shelfHeight = 0;

    Glyph add(const Coverage& coverage) {
        if (coverage.values.empty()) return {};
        makeRoom(coverage);
        std::vector<std::uint8_t> rgba;
        for (const auto value : coverage.values) rgba.insert(rgba.end(), 4, value);
        // The room was free, so no quad that waits to be drawn reads it.
        fillTexture(texture, x, y, coverage.width, coverage.height, rgba.data());

        // The outermost half pixel is left out, or smoothing would read the neighbouring glyphs.
        const Bounds box{0.5, 0.5, coverage.width - 0.5, coverage.height - 0.5};
        constexpr double across = 1.0 / atlasWidth, down = 1.0 / atlasHeight;
        const Glyph added{texture, Matrix::placing({x * across, y * down}, across, down).apply(box),
                          Matrix::placing({coverage.left, coverage.top}).apply(box)};
        x += coverage.width;
        shelfHeight = std::max(shelfHeight, coverage.height);
        return added;
    }

    void makeRoom(const Coverage& coverage) {
        if (!texture) texture = createTexture(atlasWidth, atlasHeight, nullptr);
        if (x + coverage.width > atlasWidth) {
            y += std::exchange(shelfHeight, 0);
            x = 0;
        }
        if (y + coverage.height > atlasHeight) {
            flush();
            *this = {.texture = texture};
        }
    }
};

Atlas atlas;

std::uint64_t packed(const GlyphKey& key) {
    return std::uint64_t{key.code} << 32 | key.size << 16 | key.outline << 1 | key.isBold;
}

/// Letters rasterised ahead of the frame that shows them, not yet in the atlas: they take their room when first
/// drawn, so that the atlas holds what it would have held without them.
std::unordered_map<std::uint64_t, Coverage> prepared;

Coverage rasterised(const GlyphKey& key) {
    const double radius = key.outline / 4.0;
    Coverage coverage = rasterise(key, static_cast<int>(std::ceil(radius)) + 1);
    if (radius > 0) thicken(coverage, radius);
    return coverage;
}

bool isKnown(std::uint64_t index) {
    return atlas.glyphs.contains(index) || prepared.contains(index);
}

/// A size that shows one digit soon shows the others, as counts, coordinates and times change, often in frames
/// running while the screen moves: the first time, all ten are rasterised at once.
void prepareDigits(const GlyphKey& key) {
    if (key.code < U'0' || key.code > U'9' || isKnown(packed(key))) return;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
        const GlyphKey other{digit, key.size, key.outline, key.isBold};
        if (digit != key.code && !isKnown(packed(other))) prepared.emplace(packed(other), rasterised(other));
    }
}

}  // namespace

double advance(char32_t code) {
    static std::unordered_map<char32_t, double> known;
    const auto [entry, isNew] = known.try_emplace(code, 1);
    FT_Fixed units = 0;
    if (isNew && face() && !FT_Get_Advance(face(), FT_Get_Char_Index(face(), code), FT_LOAD_NO_SCALE, &units)) {
        entry->second = static_cast<double>(units) / face()->units_per_EM;
    }
    return entry->second;
}

Glyph glyph(const GlyphKey& key) {
    const std::uint64_t index = packed(key);
    if (const auto known = atlas.glyphs.find(index); known != atlas.glyphs.end()) return known->second;

    prepareDigits(key);
    const auto ready = prepared.extract(index);
    const Glyph added = atlas.add(ready ? ready.mapped() : rasterised(key));
    return atlas.glyphs[index] = added;
}

void dropAtlas() {
    if (atlas.texture) deleteTexture(atlas.texture);
    atlas = {};
    prepared.clear();
}

}  // namespace render::font
