/*
 * Implements two checks on what the player sees: look waits for an object with a given name and
 * appearance, and tweened for a recorded tween with a given target and values. Both read the name
 * and then optional properties into a struct whose unset members accept anything, and both poll
 * through the rig's waitUntil. On failure they throw, telling apart a name that was not found from
 * one that was found with other values. The descriptions use mostly the same words as the lines,
 * so a found value can be carried over into a script.
 */
#include "tools/drive/looks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "platform/easing.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tools/drive/journey.h"
#include "tools/drive/line.h"
#include "tools/drive/rig.h"
#include "ui/widgets/colors.h"

namespace drive {
namespace {

using inspect::Item;

// What a line asks of an object; an unset member is not compared. `at` is the object's own
// position and `centre` the middle of its bounds, which differ when the object is not anchored at
// its centre.
struct Looks {
    std::optional<Point> at;
    std::optional<Point> centre;
    std::optional<Size> size;
    std::optional<Color> fill;
    std::optional<double> font;
    std::optional<double> alpha;
};

// Takes the properties in any order up to the end of the line. A repeated property replaces the
// earlier one, and `colour` and `rgb` replace each other because both set fill.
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
            // Red and green are read into variables first because C++ leaves the order in which
            // function arguments are evaluated open. Blue can stay in the call, as it is the only
            // read left.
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

// Lets a script write a text without regard to its spacing or line breaks. The text is decoded
// first so that the wide space U+3000 is compared as one character and not as separate bytes.
std::string withoutBlanks(const std::string& text) {
    auto characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\u3000'; });
    return utf8::encode(characters);
}

// A text must match as a whole once blanks are removed, while an image may be given by the end of
// its path, with or without .png or .jpg. The added slash makes the match begin at a full path
// part: `ok` finds `ui/ok.png` but not `ui/book.png`.
bool isNamed(Item::Kind kind, const std::string& name, bool isImage, const std::string& wanted) {
    if ((kind == Item::Kind::image) != isImage) return false;
    if (!isImage) return withoutBlanks(name) == withoutBlanks(wanted);
    const auto path = "/" + name;
    return path.ends_with("/" + wanted) || path.ends_with("/" + wanted + ".png") ||
           path.ends_with("/" + wanted + ".jpg");
}

// A position is relative to the parent, so the parent converts it; an object without a parent is
// taken to be in screen coordinates already.
Point anchorOnScreen(const Object& object) {
    const auto parent = object->parent();
    return parent ? parent->localToContent(object->position()) : object->position();
}

// Multiplies the alpha of the object and all its ancestors: 0.5 inside a group at 0.5 counts as
// 0.25.
double shownAlpha(const Object& object) {
    double alpha = object->alpha;
    for (auto parent = object->parent(); parent; parent = parent->parent()) alpha *= parent->alpha;
    return alpha;
}

std::optional<double> fontOf(const Object& object) {
    const auto text = object.as<display::TextObject>();
    return text ? std::optional(text->fontSize()) : std::nullopt;
}

// The default tolerance of half a unit suits positions, sizes and font sizes. Values that run from
// 0 to 1 need a smaller one passed in, or nearly everything would match.
bool near(double a, double b, double within = 0.5) {
    return std::abs(a - b) <= within;
}

bool near(Point a, Point b) {
    return near(a.x, b.x) && near(a.y, b.y);
}

bool near(const Color& a, const Color& b) {
    // Half of one step in 255, so rounding is forgiven while neighbouring values such as 128 and
    // 129 stay distinct.
    constexpr double step = 0.5 / 255;
    return near(a.r, b.r, step) && near(a.g, b.g, step) && near(a.b, b.b, step) && near(a.a, b.a, step);
}

// Everything asked for must hold at once. Asking for a font fails on an object that is not a text,
// since it has no font size to compare.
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
    // Ids 1 to 60 are tried, and each one that matches is named, as several ids may share a
    // colour.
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
    // The order of words is fixed: `now`, then `image`, then the name. A quoted name can still be
    // the same as either keyword.
    const bool isNow = line.accept("now");
    const bool isImage = line.accept("image");
    const auto name = line.word();
    const auto looks = readLooks(line);
    std::vector<std::string> seen;
    const bool found = journey.rig.waitUntil(
        [&] {
            // Each attempt starts afresh, so the failure message describes the last state seen and
            // not every state passed through.
            seen.clear();
            for (const Item& item : inspect::visibleItems()) {
                if (!isNamed(item.kind, item.name, isImage, name)) continue;
                // One matching object is enough, even if others of the same name look different.
                if (hasLooks(item, looks)) return true;
                seen.push_back(describe(item));
            }
            return false;
        },
        isNow ? 0ms : 10s);
    if (found) return;
    if (seen.empty()) throw std::runtime_error("not on screen");
    throw std::runtime_error(fmt::format("it looks otherwise:\n  {}", fmt::join(seen, "\n  ")));
}

namespace {

using Started = Rig::StartedTween;

struct Curve {
    const char* name;
    easing::Curve curve;
};

// Serves both directions: curveNamed reads a script's word, and nameOf finds the word for a
// message. A curve missing here cannot be asked for and is described as `another`.
constexpr Curve curves[] = {
    {"linear", easing::linear},           {"inQuad", easing::inQuad},         {"inCubic", easing::inCubic},
    {"inQuart", easing::inQuart},         {"inQuint", easing::inQuint},       {"inExpo", easing::inExpo},
    {"inSine", easing::inSine},           {"inCirc", easing::inCirc},         {"inBack", easing::inBack},
    {"inElastic", easing::inElastic},     {"inBounce", easing::inBounce},     {"outQuad", easing::outQuad},
    {"outCubic", easing::outCubic},       {"outQuart", easing::outQuart},     {"outQuint", easing::outQuint},
    {"outExpo", easing::outExpo},         {"outSine", easing::outSine},       {"outCirc", easing::outCirc},
    {"outBack", easing::outBack},         {"outElastic", easing::outElastic}, {"outBounce", easing::outBounce},
    {"inOutQuad", easing::inOutQuad},     {"inOutCubic", easing::inOutCubic}, {"inOutQuart", easing::inOutQuart},
    {"inOutQuint", easing::inOutQuint},   {"inOutExpo", easing::inOutExpo},   {"inOutSine", easing::inOutSine},
    {"inOutCirc", easing::inOutCirc},     {"inOutBack", easing::inOutBack},   {"inOutElastic", easing::inOutElastic},
    {"inOutBounce", easing::inOutBounce}, {"outInQuad", easing::outInQuad},   {"outInCubic", easing::outInCubic},
    {"outInExpo", easing::outInExpo},     {"outInSine", easing::outInSine},   {"outInBack", easing::outInBack},
};

easing::Curve curveNamed(const std::string& name) {
    for (const auto& [known, curve] : curves) {
        if (name == known) return curve;
    }
    throw std::runtime_error("no easing " + name);
}

std::string nameOf(easing::Curve curve) {
    for (const auto& [name, known] : curves) {
        if (curve == known) return name;
    }
    return "another";
}

/// The values that a line asks of a tween; what it leaves out may be anything.
struct Wanted {
    // Can only be set to true, as can isDelta. A line without the word `from` therefore accepts
    // tweens of either direction.
    std::optional<bool> isFrom;
    // In milliseconds, as is delay.
    std::optional<double> time;
    std::optional<double> delay;
    // Each entry pairs a member of tween::Options with the number wanted for it, so one list
    // covers all the numeric properties.
    std::vector<std::pair<std::optional<double> tween::Options::*, double>> values;
    std::optional<int> iterations;
    std::optional<bool> isDelta;
    std::optional<easing::Curve> curve;
};

// Used for reading and for describing, so a property added here works in both.
constexpr std::pair<const char*, std::optional<double> tween::Options::*> tweenedValues[] = {
    {"x", &tween::Options::x},           {"y", &tween::Options::y},           {"scale", &tween::Options::scale},
    {"xScale", &tween::Options::xScale}, {"yScale", &tween::Options::yScale}, {"rotation", &tween::Options::rotation},
    {"alpha", &tween::Options::alpha},   {"width", &tween::Options::width},   {"height", &tween::Options::height},
};

Wanted readWanted(Line& line) {
    Wanted wanted;
    while (!line.atEnd()) {
        const auto name = line.word();
        if (name == "from") {
            wanted.isFrom = true;
        } else if (name == "delta") {
            wanted.isDelta = true;
        } else if (name == "time") {
            wanted.time = line.number();
        } else if (name == "delay") {
            wanted.delay = line.number();
        } else if (name == "iterations") {
            wanted.iterations = static_cast<int>(line.number());
        } else if (name == "ease") {
            wanted.curve = curveNamed(line.word());
        } else {
            // A word that is none of the keywords above must be a property from the table,
            // followed by its target number.
            const auto value = std::ranges::find(tweenedValues, name, [](const auto& pair) { return pair.first; });
            if (value == std::end(tweenedValues)) throw std::runtime_error("no tween value " + name);
            wanted.values.emplace_back(value->second, line.number());
        }
    }
    return wanted;
}

bool hasValues(const Started& started, const Wanted& wanted) {
    const auto& values = started.values;
    // Counts of 0 and below all mean endless repetition, so a line that asks for 0 also accepts a
    // tween made with -1.
    const auto isForEver = [](int iterations) { return iterations <= 0; };
    return (!wanted.isFrom || started.isFrom == *wanted.isFrom) &&
           (!wanted.time || near(values.time / 1ms, *wanted.time)) &&
           (!wanted.delay || near(values.delay / 1ms, *wanted.delay)) &&
           std::ranges::all_of(wanted.values,
                               [&](const auto& pair) {
                                   // A property that the tween does not set fails the match; it is
                                   // not treated as 0.
                                   const auto& value = values.*pair.first;
                                   // The tolerance is tight because scale and alpha move in small
                                   // ranges, where half a unit would blur 0.6 and 1.
                                   return value && near(*value, pair.second, 1e-3);
                               }) &&
           (!wanted.iterations || values.iterations == *wanted.iterations ||
            (isForEver(values.iterations) && isForEver(*wanted.iterations))) &&
           (!wanted.isDelta || values.delta == *wanted.isDelta) && (!wanted.curve || values.easing == *wanted.curve);
}

std::string describe(const Started& started) {
    const auto& values = started.values;
    std::string text =
        fmt::format("{}time {:g} delay {:g}", started.isFrom ? "from " : "", values.time / 1ms, values.delay / 1ms);
    for (const auto& [name, value] : tweenedValues) {
        // Lists only the properties that the tween sets.
        if (values.*value) text += fmt::format(" {} {:g}", name, *(values.*value));
    }
    text +=
        fmt::format(" iterations {}{} ease {}", values.iterations, values.delta ? " delta" : "", nameOf(values.easing));
    return text;
}

}  // namespace

void tweened(Journey& journey, Line& line) {
    const bool isImage = line.accept("image");
    const auto name = line.word();
    const auto wanted = readWanted(line);
    auto& tweens = journey.rig.tweens;
    // A tween can be recorded under several names, and a match on any one of them is enough.
    const auto isOnMatch = [&](const Started& started) {
        return std::ranges::any_of(
            started.names, [&](const inspect::Named& named) { return isNamed(named.kind, named.name, isImage, name); });
    };
    const auto isWanted = [&](const Started& started) { return isOnMatch(started) && hasValues(started, wanted); };
    const bool found = journey.rig.waitUntil([&] { return std::ranges::any_of(tweens, isWanted); });
    if (found) {
        // The first match is used up, so two equal lines in a script demand two separate tweens.
        // Tweens that did not match stay recorded for later lines, whatever order they were
        // started in.
        tweens.erase(std::ranges::find_if(tweens, isWanted));
        return;
    }
    std::vector<std::string> seen;
    // Only tweens on the named target are described; those of other objects would not explain the
    // failure.
    for (const auto& started : tweens) {
        if (isOnMatch(started)) seen.push_back(describe(started));
    }
    if (seen.empty()) throw std::runtime_error("no tween was made on it");
    throw std::runtime_error(fmt::format("its tweens were otherwise:\n  {}", fmt::join(seen, "\n  ")));
}

}  // namespace drive
