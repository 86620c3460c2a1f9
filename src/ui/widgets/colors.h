#pragma once

#include <string_view>

#include "platform/display.h"
#include "platform/shapes.h"

namespace uiMod {

/// Palette colours 1 to 24; any other id is grey-white. 12 outlines nearly everything, 1 is light text, 2 a title,
/// 3 disabled, 6 green, 8 the warning red, 10 brown body text, 13 gold.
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
