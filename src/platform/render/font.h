#pragma once

#include "platform/geometry.h"

/// The game's one typeface, and the atlas that its glyphs are drawn from.
namespace render::font {

/// How far the pen moves, for a font size of 1.
double advance(char32_t code);

struct GlyphKey {
    char32_t code = 0;
    /// The font size and the outline's width, in quarters of a pixel. Without a width it is the letter itself.
    int size = 0;
    int outline = 0;
    bool isBold = false;
};

struct Glyph {
    unsigned texture = 0;
    Bounds source;
    /// In pixels from the pen. It has no width for a blank.
    Bounds place;
};

/// Needs the renderer. Draw the glyph before asking for the next, since a full atlas starts anew.
Glyph glyph(const GlyphKey& key);

void dropAtlas();

}  // namespace render::font
