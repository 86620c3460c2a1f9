#include "tools/drive/looks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tools/drive/journey.h"
#include "tools/drive/line.h"
#include "ui/widgets/colors.h"

namespace drive {
namespace {

using inspect::Item;

struct Looks {
    std::optional<Point> at;
    std::optional<Point> centre;
    std::optional<Size> size;
    std::optional<Color> fill;
    std::optional<double> font;
    std::optional<double> alpha;
};

Looks readLooks(Line& line) {
    Looks looks;
    while (!line.atEnd()) {
        const auto name = line.word();
        if (name == "at") {
            looks.at = line.point();
        } else if (name == "centre") {
            looks.centre = line.point();
        } else if (name == "size") {
            looks.size = Size{line.number(), line.number()};
        } else if (name == "colour") {
            looks.fill = uiMod::getNewColorParams(static_cast<int>(line.number()));
        } else if (name == "rgb") {
            const auto red = line.number();
            const auto green = line.number();
            looks.fill = Color::rgb(red, green, line.number());
        } else if (name == "font") {
            looks.font = line.number();
        } else if (name == "alpha") {
            looks.alpha = line.number();
        } else {
            throw std::runtime_error("at, centre, size, colour, rgb, font or alpha, not " + name);
        }
    }
    return looks;
}

std::string withoutBlanks(const std::string& text) {
    auto characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\u3000'; });
    return utf8::encode(characters);
}

bool isNamed(const Item& item, bool isImage, const std::string& wanted) {
    if ((item.kind == Item::Kind::image) != isImage) return false;
    if (!isImage) return withoutBlanks(item.name) == withoutBlanks(wanted);
    const auto path = "/" + item.name;
    return path.ends_with("/" + wanted) || path.ends_with("/" + wanted + ".png") ||
           path.ends_with("/" + wanted + ".jpg");
}

Point anchorOnScreen(const Object& object) {
    const auto parent = object->parent();
    return parent ? parent->localToContent(object->position()) : object->position();
}

double shownAlpha(const Object& object) {
    double alpha = object->alpha;
    for (auto parent = object->parent(); parent; parent = parent->parent()) alpha *= parent->alpha;
    return alpha;
}

std::optional<double> fontOf(const Object& object) {
    const auto text = object.as<display::TextObject>();
    return text ? std::optional(text->fontSize()) : std::nullopt;
}

bool near(double a, double b, double within = 0.5) {
    return std::abs(a - b) <= within;
}

bool near(Point a, Point b) {
    return near(a.x, b.x) && near(a.y, b.y);
}

bool near(const Color& a, const Color& b) {
    constexpr double step = 0.5 / 255;
    return near(a.r, b.r, step) && near(a.g, b.g, step) && near(a.b, b.b, step) && near(a.a, b.a, step);
}

bool hasLooks(const Item& item, const Looks& looks) {
    const auto& object = item.object;
    const auto font = fontOf(object);
    return (!looks.at || near(anchorOnScreen(object), *looks.at)) &&
           (!looks.centre || near(item.bounds.center(), *looks.centre)) &&
           (!looks.size ||
            (near(item.bounds.width(), looks.size->width) && near(item.bounds.height(), looks.size->height))) &&
           (!looks.fill || near(object->fill, *looks.fill)) && (!looks.font || (font && near(*font, *looks.font))) &&
           (!looks.alpha || near(shownAlpha(object), *looks.alpha, 0.01));
}

// The palette colours that are this one, for the failure's message.
std::string paletteNames(const Color& fill) {
    constexpr int lastPaletteColour = 60;
    std::string names;
    for (int id = 1; id <= lastPaletteColour; ++id) {
        if (near(uiMod::getNewColorParams(id), fill)) names += fmt::format(" colour {}", id);
    }
    return names;
}

std::string describe(const Item& item) {
    const auto at = anchorOnScreen(item.object);
    const auto centre = item.bounds.center();
    const auto& fill = item.object->fill;
    const auto font = fontOf(item.object);
    return fmt::format("at {:g} {:g} centre {:g} {:g} size {:g} {:g} rgb {:g} {:g} {:g}{}{} alpha {:g}", at.x, at.y,
                       centre.x, centre.y, item.bounds.width(), item.bounds.height(), std::round(fill.r * 255),
                       std::round(fill.g * 255), std::round(fill.b * 255), paletteNames(fill),
                       font ? fmt::format(" font {:g}", *font) : std::string(), shownAlpha(item.object));
}

}  // namespace

void look(Journey& journey, Line& line) {
    const bool isImage = line.accept("image");
    const auto name = line.word();
    const auto looks = readLooks(line);
    std::vector<std::string> seen;
    const bool found = journey.rig.waitUntil([&] {
        seen.clear();
        for (const Item& item : inspect::visibleItems()) {
            if (!isNamed(item, isImage, name)) continue;
            if (hasLooks(item, looks)) return true;
            seen.push_back(describe(item));
        }
        return false;
    });
    if (found) return;
    if (seen.empty()) throw std::runtime_error("not on screen");
    throw std::runtime_error(fmt::format("it looks otherwise:\n  {}", fmt::join(seen, "\n  ")));
}

}  // namespace drive
