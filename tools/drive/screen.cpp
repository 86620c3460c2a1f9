/*
 * Answers where something is on the screen and what is showing, from the visible items and the
 * objects under a point. A search narrows the items by kind and size, then tries ever looser
 * matches and returns a centre that can be tapped. Later items count as lying above earlier ones,
 * while the objects at a point come topmost first, so the two lists are searched from opposite
 * ends.
 */
#include "tools/drive/screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/utf8.h"
#include "platform/inspect.h"
#include "platform/scene.h"

namespace drive {
namespace {

using inspect::Item;

constexpr double runGap = 4;

// Works on decoded characters, since the wide blank U+3000 takes several bytes in UTF-8.
std::string withoutBlanks(const std::string& text) {
    auto characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\t' || c == U'\u3000'; });
    return utf8::encode(characters);
}

// The slash put before both names makes a match begin at a whole part of the path: "icon" finds
// "ui/icon.png" but not "ui/bigicon.png".
bool namesImage(const std::string& name, const std::string& wanted) {
    const auto path = "/" + name;
    return path.ends_with("/" + wanted) || path.ends_with("/" + wanted + ".png") ||
           path.ends_with("/" + wanted + ".jpg");
}

// A line in several colours is drawn as texts that touch each other.
std::vector<Item> joinRuns(const std::vector<Item>& texts) {
    std::vector<Item> lines;
    for (const Item& text : texts) {
        // Compares with the end of the line so far, so a run joins only if it follows directly in
        // the list. A line ending at x 120 takes a text that starts between 116 and 124 at about
        // the same height.
        const bool continues = !lines.empty() && std::abs(text.bounds.xMin - lines.back().bounds.xMax) <= runGap &&
                               std::abs(text.bounds.center().y - lines.back().bounds.center().y) <= runGap;
        if (continues) {
            lines.back().name += text.name;
            lines.back().bounds.xMax = text.bounds.xMax;
        } else {
            lines.push_back(text);
        }
    }
    return lines;
}

bool listens(const Object& object) {
    return object->hasTouchListener() || object->hasTapListener();
}

bool isCovered(const Item& item) {
    const auto objects = inspect::objectsAt(item.bounds.center());
    // Only what comes before the item in this list lies above it. An item that is not found at its
    // own centre counts as uncovered.
    const auto own = std::ranges::find(objects, item.object);
    return own != objects.end() &&
           std::any_of(objects.begin(), own, [](const Object& above) { return listens(above) && coversScreen(above); });
}

template <class Predicate>
std::optional<Point> topmost(const std::vector<Item>& items, const Sought& sought, Predicate matches) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (matches(item->name) && !(sought.mustBeUncovered && isCovered(*item))) return item->bounds.center();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Point> locate(const Sought& sought) {
    auto items = inspect::visibleItems();
    std::erase_if(items, [&](const Item& item) { return (item.kind == Item::Kind::image) != sought.isImage; });
    if (sought.size) {
        std::erase_if(items, [&](const Item& item) {
            // Allows a difference of one unit, as scaled sizes are seldom whole numbers.
            return std::abs(item.bounds.width() - sought.size->width) > 1 ||
                   std::abs(item.bounds.height() - sought.size->height) > 1;
        });
    }
    if (sought.isImage) return topmost(items, sought, [&](const auto& name) { return namesImage(name, sought.name); });

    for (Item& item : items) item.name = withoutBlanks(item.name);
    const auto wanted = withoutBlanks(sought.name);
    const auto holdsWanted = [&](const std::string& text) { return text.find(wanted) != std::string::npos; };
    // From strict to loose: seeking "Go" finds the text "Go" even when "Gold" lies above it.
    // Joined runs come last, for a text such as "Cost 50" drawn as "Cost" and "50", which no
    // single item holds.
    if (const auto whole = topmost(items, sought, [&](const auto& text) { return text == wanted; })) return whole;
    if (const auto piece = topmost(items, sought, holdsWanted)) return piece;
    return topmost(joinRuns(items), sought, holdsWanted);
}

Object listenerAt(Point point) {
    const auto objects = inspect::objectsAt(point);
    const auto found = std::ranges::find_if(objects, listens);
    return found == objects.end() ? Object() : *found;
}

bool coversScreen(const Object& object) {
    const auto bounds = object->contentBounds();
    return bounds.width() >= SCREEN_W && bounds.height() >= SCREEN_H;
}

bool isShowing(const std::string& sceneName) {
    // The dot before both names keeps to whole parts: "loginScene" fits "scene.login.loginScene",
    // but "Scene" does not.
    const auto ending = "." + sceneName;
    return ("." + scenes::currentName()).ends_with(ending) || ("." + scenes::overlayName()).ends_with(ending);
}

std::string describeScreen(bool withImages) {
    auto lines = fmt::format("scene {}\n", scenes::currentName());
    if (!scenes::overlayName().empty()) lines += fmt::format("overlay {}\n", scenes::overlayName());
    for (const Item& item : inspect::visibleItems()) {
        const bool isImage = item.kind == Item::Kind::image;
        // Texts without content are left out, and pictures unless they were asked for.
        if (isImage ? !withImages : item.name.empty()) continue;
        const auto center = item.bounds.center();
        lines += fmt::format("  {:4.0f} {:4.0f}  {:.0f}x{:.0f}  {}\n", center.x, center.y, item.bounds.width(),
                             item.bounds.height(), isImage ? "image " + item.name : '"' + item.name + '"');
    }
    return lines;
}

}  // namespace drive
