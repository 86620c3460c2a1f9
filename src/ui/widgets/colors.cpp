/*
 * Turns palette ids, names and older ids into colours, and applies colours or effects to single
 * objects or whole trees. The lookups search two fixed tables and fall back to one grey-white when
 * nothing matches. Tint and effect are separate properties of a leaf, so changing one leaves the
 * other alone; grey and blur share the effect, so the later one replaces the earlier.
 */
#include "ui/widgets/colors.h"

#include <cctype>

namespace uiMod {
namespace {

constexpr Color fallback = Color::rgb(251, 251, 251);

// The position is the id, counted from 1, so a colour put in the middle would renumber all those
// after it.
constexpr std::array paletteColors{
    Color::rgb(235, 216, 200), Color::rgb(225, 202, 164), Color::rgb(195, 195, 195), Color::rgb(185, 145, 95),
    Color::rgb(126, 101, 68),  Color::rgb(88, 204, 68),   Color::rgb(12, 53, 18),    Color::rgb(236, 64, 18),
    Color::rgb(145, 32, 20),   Color::rgb(77, 48, 29),    Color::rgb(55, 29, 4),     Color::rgb(26, 18, 9),
    Color::rgb(209, 164, 77),  Color::rgb(196, 187, 163), Color::rgb(98, 62, 31),    Color::rgb(31, 157, 58),
    Color::rgb(96, 75, 55),    Color::rgb(45, 141, 195),  Color::rgb(255, 220, 0),   Color::rgb(255, 240, 220),
    Color::rgb(255, 205, 5),   Color::rgb(126, 91, 68),   Color::rgb(200, 50, 204),  Color::rgb(109, 109, 109),
};

struct NamedColor {
    std::string_view name;
    Color color;
    // 0 means that the colour has no older id. No entry has 2, 3 or 6, so `olderColor` gives the
    // fallback for them.
    int olderId = 0;
};

constexpr NamedColor namedColors[] = {
    {"green", Color::rgb(4, 152, 0)},
    {"pureGreen", Color::rgb(0, 250, 0)},
    {"gold", Color::rgb(199, 160, 111)},
    {"yellow", Color::rgb(210, 150, 50)},
    {"pureYellow", Color::rgb(245, 245, 10)},
    {"greyWhite", Color::rgb(177, 188, 183)},
    {"red", Color::rgb(167, 23, 0)},
    {"bigRed", Color::rgb(255, 0, 0)},
    {"white", Color::rgb(255, 255, 255), 8},
    {"blue", Color::rgb(35, 23, 157)},
    {"paleBlue", Color::rgb(26, 221, 255)},
    {"deepBlue", Color::rgb(11, 11, 255)},
    {"gray", Color::rgb(200, 200, 200)},
    {"paleYellow", Color::rgb(208, 182, 159)},
    {"deepYellow", Color::rgb(117, 89, 13)},
    {"black", Color::rgb(0, 0, 0), 14},
    {"coffee", Color::rgb(73, 48, 0)},
    {"pink", Color::rgb(251, 70, 180)},
    {"azure", Color::rgb(35, 140, 159)},
    {"purple", Color::rgb(250, 1, 249)},
    {"popupYellow", Color::rgb(196, 187, 163), 1},
    {"descriptionGray", Color::rgb(130, 128, 109), 4},
    {"titleGold", Color::rgb(209, 164, 77), 5},
    {"equipCoffee", Color::rgb(77, 48, 29)},
    {"numGreen", Color::rgb(155, 185, 122), 7},
    {"lockRed", Color::rgb(185, 65, 65), 9},
    {"yellowBrown", Color::rgb(150, 116, 51), 10},
    {"darkGreen", Color::rgb(119, 143, 92), 11},
    {"shadowGreen", Color::rgb(220, 218, 192), 12},
    {"shadowYellow", Color::rgb(247, 227, 117), 13},
    {"shadowTitle", Color::rgb(241, 255, 191), 15},
    {"bgBlack", Color::rgb(3, 27, 33), 16},
    {"numBlack", Color::rgb(36, 4, 4), 17},
};

void setEffect(const Object& tree, display::Effect effect) {
    // Lines are skipped, so they keep the effect they have, whether grey or blur is being set or
    // taken off.
    display::forEachLeaf(tree, [effect](display::DisplayObject& leaf) {
        if (!dynamic_cast<display::LineObject*>(&leaf)) leaf.effect = effect;
    });
}

}  // namespace

Color getNewColorParams(int id) {
    return nth(paletteColors, id, fallback);
}

Color namedColor(std::string_view name) {
    const auto found = std::ranges::find(namedColors, name, &NamedColor::name);
    return found == std::end(namedColors) ? fallback : found->color;
}

Color olderColor(int id) {
    const auto found = std::ranges::find(namedColors, id, &NamedColor::olderId);
    // Without the test for 0, id 0 would match the first entry that has no older id and give the
    // colour of "green".
    return id == 0 || found == std::end(namedColors) ? fallback : found->color;
}

void setNewFontColorId(const Object& object, int id) {
    object->fill = getNewColorParams(id);
}

void setNewLineColorId(const Line& line, int id) {
    line->stroke = getNewColorParams(id);
}

void setFontColor(const Object& object, Paint color) {
    object->fill = color;
}

void setFontColorId(const Object& object, int olderId) {
    object->fill = olderColor(olderId);
}

void imgFill(const Object& object, std::string_view mode) {
    // The parameter is `unsigned char` because `std::tolower` is undefined for negative values
    // other than `EOF`. Only `mode` is lowered: "Gray" and "GRAY" match, "grey" does not.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    if (object && std::ranges::equal(mode, std::string_view("gray"), {}, lower)) {
        object->effect = display::Effect::grayscale;
    }
}

void setFillColor(const Object& tree) {
    setEffect(tree, display::Effect::grayscale);
}

void setFillColor(const Object& tree, Paint tint) {
    display::forEachLeaf(tree, [tint](display::DisplayObject& leaf) { leaf.fill = tint; });
}

// Without this overload a literal "red" would become a `Paint` with the table's 167 23 0; here it
// gives 255 0 0. `name` must not be null.
void setFillColor(const Object& tree, const char* name) {
    setFillColor(tree, Paint(std::string_view(name) == "red" ? "bigRed" : name));
}

void cancelFillColor(const Object& tree) {
    setEffect(tree, display::Effect::none);
}

void setGroupBlur(const Object& tree) {
    setEffect(tree, display::Effect::blur);
}

}  // namespace uiMod
