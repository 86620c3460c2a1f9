#pragma once

#include <string_view>

#include "platform/display.h"
#include "platform/shapes.h"

namespace uiMod {

/// The palette's ids, named after what they mostly colour.
namespace palette {
inline constexpr int light = 1;         // 235 216 200: text on dark wood
inline constexpr int title = 2;         // 225 202 164: titles and button labels
inline constexpr int disabled = 3;      // 195 195 195
inline constexpr int tan = 4;           // 185 145 95: tab labels
inline constexpr int dullBrown = 5;     // 126 101 68: labels of tabs not chosen
inline constexpr int green = 6;         // 88 204 68: enough, done, links
inline constexpr int darkGreen = 7;     // 12 53 18: enough, on paper
inline constexpr int warning = 8;       // 236 64 18: too little, refusals
inline constexpr int deepRed = 9;       // 145 32 20: too little, on paper
inline constexpr int body = 10;         // 77 48 29: body text on paper
inline constexpr int darkBrown = 11;    // 55 29 4: headings on paper
inline constexpr int outline = 12;      // 26 18 9: the outline of nearly every text
inline constexpr int gold = 13;         // 209 164 77: headings and counts on dark wood
inline constexpr int paper = 14;        // 196 187 163: values on dark wood
inline constexpr int walnut = 15;       // 98 62 31
inline constexpr int brightGreen = 16;  // 31 157 58: a highlighted value
inline constexpr int duskBrown = 17;    // 96 75 55
inline constexpr int blue = 18;         // 45 141 195
inline constexpr int yellow = 19;       // 255 220 0
inline constexpr int cream = 20;        // 255 240 220
inline constexpr int amber = 21;        // 255 205 5
inline constexpr int umber = 22;        // 126 91 68
inline constexpr int purple = 23;       // 200 50 204
inline constexpr int grey = 24;         // 109 109 109
}  // namespace palette

/// Palette colours 1 to 24 (`palette::`); any other id is grey-white.
Color getNewColorParams(int id);
/// "green", "titleGold" and so on; any other name is grey-white.
Color namedColor(std::string_view name);
/// The older ids 1 to 17, which are not the palette's.
Color olderColor(int id);

/// A colour in any of its forms: a palette id `12`, a name `"white"`, `{244, 43, 43}` on the 0-255 scale, a `Color`.
class Paint {
public:
    Paint(int paletteId) : color_(getNewColorParams(paletteId)) {}
    Paint(const char* name) : color_(namedColor(name)) {}
    Paint(double red, double green, double blue) : color_(Color::rgb(red, green, blue)) {}
    Paint(Color color) : color_(color) {}

    operator Color() const { return color_; }

private:
    Color color_;
};

void setNewFontColorId(const Object& object, int id);
void setNewLineColorId(const Line& line, int id);
void setFontColor(const Object& object, Paint color);
void setFontColorId(const Object& object, int olderId);

/// The mode "gray", in any case, greys this one object. An empty handle is ignored.
void imgFill(const Object& object, std::string_view mode);

/// Greys everything that the tree holds now.
void setFillColor(const Object& tree);
/// Tints everything that the tree holds now; `Color::white()` takes a tint off. Here "red" is pure red.
void setFillColor(const Object& tree, Paint tint);
void setFillColor(const Object& tree, const char* name);
/// Takes grey and blur off. A tint stays.
void cancelFillColor(const Object& tree);
void setGroupBlur(const Object& tree);

}  // namespace uiMod
