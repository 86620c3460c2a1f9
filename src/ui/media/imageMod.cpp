/*
 * Turns a reference to a picture into a frame or an image. Lookups go through `find`, which
 * prefers a replacement file and then searches the sheets of the pack. The public functions differ
 * in how they treat a miss: `frame` records a fault and answers a frame with only a name, while
 * `tryCreate` quietly gives null.
 */
#include "ui/media/imageMod.h"

#include "base/fault.h"
#include "core/updater/loaderMod.h"
#include "ui/media/sheet.h"

namespace imageMod {
namespace {

// The position in a list is the sheet's index, counted from 1, so the order matters: index 2 of
// "box" is "box2".
const std::map<std::string_view, std::vector<std::string_view>> packs = {
    {"button", {"button", "button2"}},
    {"box", {"box", "box2", "box3"}},
    {"other", {"other", "other2"}},
    {"text", {"text", "text2", "text3"}},
    {"num", {"num"}},
    {"building", {"building", "building2"}},
    {"battle", {"battle"}},
    {"uncompressed", {"uncompressed"}},
    {"weather", {"weather"}},
    {"sprite", {"sprite"}},
    {"terrain", {"wm_terrain1", "wm_terrain2"}},
    {"wm_building", {"wm_building", "wm_building2"}},
    {"decorate", {"wm_decorate"}},
    {"flag", {"flag"}},
    {"tile", {"tile"}},
    {"sprite_expr", {"sprite_expr"}},
    {"spine", {"", "spine2"}},
    {"icon", {"icon", "icon2"}},
    {"title", {"title"}},
};

bool isSearched(std::string_view pack) {
    return pack == "terrain" || pack == "wm_building";
}

std::optional<display::Frame> findReplacement(const ImageRef& image) {
    const auto file = loaderMod::imageLoader(image.name, image.pack, image.index);
    // A name from the loader is not enough; the file must exist too, or the packed sheet is used.
    if (!file || !display::imageExists(*file)) return std::nullopt;
    auto replacement = display::Frame::ofFile(*file);
    replacement.name = image.name;
    return replacement;
}

std::optional<display::Frame> find(const ImageRef& image) {
    if (auto replacement = findReplacement(image)) return replacement;
    const auto pack = packs.find(image.pack);
    if (pack == packs.end()) return std::nullopt;
    int index = 0;
    for (const std::string_view sheet : pack->second) {
        // The count stands first in the condition so that it advances in every round. An index
        // outside the list matches no sheet, whereas a searched pack ignores the index and takes
        // the first sheet that has the name.
        const bool isWanted = ++index == image.index || isSearched(image.pack);
        if (!isWanted || sheet.empty()) continue;
        if (auto found = Sheet::named(sheet).findFrame(image.name)) return found;
    }
    return std::nullopt;
}

}  // namespace

Image create(const Group& parent, std::string_view pack, int index, std::string_view name, Point position) {
    return create(parent, {std::string(pack), index, std::string(name)}, position);
}

Image create(const Group& parent, const ImageRef& image, Point position) {
    // Callers that use a searched pack must be ready for null here, without a fault being
    // recorded.
    if (isSearched(image.pack)) return tryCreate(parent, image, position);
    return display::newImage(parent, frame(image), position);
}

Image tryCreate(const Group& parent, const ImageRef& image, Point position) {
    const auto found = find(image);
    return found ? display::newImage(parent, *found, position) : nullptr;
}

bool exists(const ImageRef& image) {
    return find(image).has_value();
}

display::Frame frame(const ImageRef& image) {
    if (auto found = find(image)) return std::move(*found);
    fault::record(fmt::format("missing picture: {} in sheet {} of the pack {}", image.name, image.index, image.pack));
    return {.name = image.name};
}

}  // namespace imageMod
