/*
 * Answers questions about a map's size, tiles and opening position from one layout module kept in
 * memory. Each getter goes through the same lookup, which loads another module only when the style
 * changes, so a getter called with a style also sets what later calls without one refer to.
 */
#include "game/dungeon/model/dungeonLayout.h"

#include <fmt/format.h>

#include <cmath>

#include "base/record.h"
#include "core/updater/loaderMod.h"

namespace dungeonMod {
namespace {

constexpr int layoutCount = 5;

/// By cell key, such as "x3y14".
template <class T>
using Layer = std::map<std::string, T>;

struct Layout {
    int size = 0;
    std::string tileImgPath;
    std::optional<int> X;
    std::optional<int> Y;
    Layer<std::string> terrain;
    Layer<int> decorate;
    Layer<std::string> resource;
};
RECORD(Layout, size, tileImgPath, X, Y, terrain, decorate, resource)

Layout heldLayout;
// Empty until the first lookup, which makes even style 1 load then.
MapStyle heldStyle;

// The reference is to the held layout, which the next lookup of another style overwrites; the
// getters therefore return copies.
const Layout& layoutOf(MapStyle style) {
    // With layout 3 held, no style gives 3 and a style of 7 gives 1; with nothing held, no style
    // gives 1.
    const int wanted = layoutNumber(style.value_or(heldStyle.value_or(1)));
    if (wanted != heldStyle) {
        const auto module = loaderMod::load(fmt::format("config.dungeon.mapConfig.{}", wanted));
        heldLayout = module ? record::read<Layout>(*module) : Layout{};
        // Set even if the module was not found, so the empty layout stays and is not looked for
        // again until another style is asked for.
        heldStyle = wanted;
    }
    return heldLayout;
}

template <class T>
std::optional<T> cellOf(const Layer<T>& layer, int x, int y) {
    const auto found = layer.find(fmt::format("x{}y{}", x, y));
    if (found == layer.end()) return {};
    return found->second;
}

}  // namespace

// Takes a double so that a fraction can be told apart: 2.0 gives 2, while 2.5, 0 and 6 give 1.
int layoutNumber(double style) {
    const bool isLayout = std::trunc(style) == style && style >= 1 && style <= layoutCount;
    return isLayout ? static_cast<int>(style) : 1;
}

int getDungeonSize(MapStyle style) {
    return layoutOf(style).size;
}

std::string getDungeonBasePath(MapStyle style) {
    return layoutOf(style).tileImgPath;
}

std::optional<std::pair<int, int>> getDungeonBeginPos(MapStyle style) {
    const auto& layout = layoutOf(style);
    // Half a position counts as none.
    if (!layout.X || !layout.Y) return {};
    return std::pair{*layout.X, *layout.Y};
}

std::optional<std::string> getDungeonTerrain(int x, int y, MapStyle style) {
    return cellOf(layoutOf(style).terrain, x, y);
}

std::optional<int> getDungeonDecorateCfg(int x, int y, MapStyle style) {
    return cellOf(layoutOf(style).decorate, x, y);
}

std::optional<std::string> getDungeonResCfg(int x, int y, MapStyle style) {
    return cellOf(layoutOf(style).resource, x, y);
}

}  // namespace dungeonMod
