/*
 * Answers questions about single tiles from block files of 120 by 120 tiles, read on first use and
 * then kept for the life of the program. A lookup turns the tile into a block number, finds the
 * block in one shared map, loads it if it is new, and searches its sorted cells; terrain,
 * decorations and fixed objects differ only in the layer they ask for and the numbers they take
 * from the cell. What is drawn beyond the edge is computed from the coordinates alone. The
 * remaining lookups go to design tables and settings.
 */
#include "game/world/model/worldLookups.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/tables/getSettingMod.h"
#include "core/updater/loaderMod.h"
#include "game/rules/resourceTables.h"
#include "game/world/model/crossServerMod.h"

namespace getSetting {
DesignTable<WorldMonsterTypeRow> TcWorldMonsterType{"TcWorldMonsterType"};
}

namespace worldMapLogicMod {
namespace {

using crossServerMod::Layer;

constexpr int blockSize = 120;
constexpr int blocksPerSide = 5;
constexpr int layerSize = blockSize * blocksPerSide;

using Numbers = std::array<int, 3>;

/// The first runs of digits in a text such as "x97y98" or "26,1".
Numbers numbersIn(std::string_view text) {
    // Runs that are missing stay 0: "x97y98" gives 97, 98, 0. Signs and separators are skipped, so
    // a negative number loses its minus.
    Numbers numbers{};
    for (int& number : numbers) {
        const auto start = text.find_first_of("0123456789");
        if (start == text.npos) break;
        text.remove_prefix(std::from_chars(text.data() + start, text.data() + text.size(), number).ptr - text.data());
    }
    return numbers;
}

struct Cell {
    MapTile tile;
    Numbers numbers{};
};

/// Sorted by tile.
using Block = std::vector<Cell>;

// A module that does not load gives an empty block, which reads as a block without content.
Block loadBlock(const std::string& path) {
    Block block;
    if (const auto module = loaderMod::load(path)) {
        block.reserve(module->size());
        for (const auto& [key, value] : module->fields()) {
            const Numbers place = numbersIn(key);
            // The key holds the tile, the value its numbers. A value that is no text becomes the
            // first number, with 0 for the other two.
            block.push_back(
                {{place[0], place[1]}, value.isText() ? numbersIn(value.asText()) : Numbers{value.asInt()}});
        }
    }
    // cellOf searches by bisection, which needs this order.
    std::ranges::sort(block, {}, &Cell::tile);
    return block;
}

/// Blocks are kept once read, so that a view across their borders loads nothing: the whole world is under 3 MB.
std::optional<Numbers> cellOf(Layer layer, int x, int y) {
    static std::map<std::tuple<Layer, int, int>, Block> blocks;
    const auto [column, row] = getConfigFileXY(x, y);
    // The entry is made before the file is read, so a block that came out empty is kept as well
    // and is not read again.
    const auto [entry, isNew] = blocks.try_emplace({layer, column, row});
    Block& block = entry->second;
    if (isNew) block = loadBlock(crossServerMod::getBlockPath(layer, column, row));

    // The search uses the tile as given, while the block number was clamped, so a tile off the
    // grid does not pass for the nearest one inside.
    const MapTile tile{x, y};
    const auto found = std::ranges::lower_bound(block, tile, {}, &Cell::tile);
    return found != block.end() && found->tile == tile ? std::optional(found->numbers) : std::nullopt;
}

/// A row of decorations along the border: one in every `period` tiles, cycling through three pictures.
struct Hedge {
    int period = 1;
    int phase = 0;
    int firstId = 0;

    std::optional<int> at(int along) const {
        // The phase must be below the period, or no tile matches.
        if (along <= 0 || along % period != phase) return {};
        // The division rounds up and numbers the decorations from 1. With nearHedge, tiles 2, 4
        // and 6 give 1, 2 and 3, hence the pictures 1002, 1003 and 1001.
        return firstId + (along + period - 1) / period % 3;
    }
};

constexpr Hedge nearHedge{2, 0, 1001};
constexpr Hedge farHedge{3, 1, 1004};
constexpr Hedge nearShore{10, 1, 1007};
constexpr Hedge farShore{14, 1, 1007};

}  // namespace

int getWorldSize() {
    // The setting changes this answer alone; blocks and border keep to layerSize, 600.
    return std::max(getSettingMod::getEnvCfg("WMMaxXY", layerSize), 1);
}

std::pair<int, int> getConfigFileXY(int x, int y) {
    // Tiles count from 1, hence the shift by one: 120 is still in block 1, 121 in block 2.
    // Clamping keeps the answer within 1 to 5, so 0 gives 1 and 700 gives 5.
    const auto block = [](int tile) { return (std::clamp(tile, 1, layerSize) - 1) / blockSize + 1; };
    return {block(x), block(y)};
}

std::optional<Terrain> getWorldTerrain(int x, int y) {
    const auto cell = cellOf(Layer::terrain, x, y);
    return cell ? std::optional(Terrain{(*cell)[0], (*cell)[1]}) : std::nullopt;
}

std::optional<int> getWorldDecorate(int x, int y) {
    const auto cell = cellOf(Layer::decorate, x, y);
    return cell ? std::optional(cell->front()) : std::nullopt;
}

std::optional<FixedObject> getWorldResource(int x, int y) {
    using Kind = FixedObject::Kind;
    constexpr std::array<std::pair<Layer, Kind>, 3> layers{
        {{Layer::richRes, Kind::richResource}, {Layer::sight, Kind::scenery}, {Layer::forceBuilding, Kind::building}}};
    // The order decides when layers overlap: the first one with a cell for the tile hides the
    // rest.
    for (const auto& [layer, kind] : layers) {
        if (const auto cell = cellOf(layer, x, y)) return FixedObject{kind, (*cell)[0], (*cell)[1], (*cell)[2]};
    }
    return {};
}

bool isBeyondWorld(int x, int y) {
    return x < 1 || y < 1 || x > layerSize || y > layerSize;
}

// The order of the tests settles the corners: (0, 0) and (0, 601) take 6 from the first, (601, 0)
// and (601, 601) take 3 from the second. The last line is meant for tiles with both coordinates
// negative, but a tile inside the world reaches it too, so the answer counts only where
// isBeyondWorld holds.
Terrain getBorderTerrain(int x, int y) {
    constexpr int rim = layerSize + 1;
    if (x == 0 && y >= 0) return {6};
    if (x == rim) return {3};
    if (y == 0 && x >= 0) return {4};
    if (y == rim) return {5};
    if (x > rim && y >= 0) return {7};
    if (y < 0 && x >= 0) return {8};
    if (y > rim && x >= 0) return {9};
    if (x < 0 && y >= 0) return {10};
    return {2, 4};
}

// The rim itself, at 0 and 601, stays bare; the rows stand one and two tiles further out and run
// on past the corners.
std::optional<int> getBorderDecorate(int x, int y) {
    if (x == -1 && y > 0) return nearHedge.at(y);
    if (x == -2 && y > 0) return farHedge.at(y);
    if (y == -1 && x > 0) return nearHedge.at(x);
    if (y == -2 && x > 0) return farHedge.at(x);
    if (x == layerSize + 2 && y > 0) return nearShore.at(y);
    if (x == layerSize + 3 && y > 0) return farShore.at(y);
    // No test of x is needed here, as a hedge has nothing at 0 or below.
    if (y == layerSize + 2) return nearHedge.at(x);
    if (y == layerSize + 3) return farHedge.at(x);
    return {};
}

bool isNeedShowName(int imageId) {
    // Must stay in ascending order for the binary search.
    constexpr std::array named{16, 18, 22, 63, 67, 71, 75, 79, 83, 87, 91};
    return std::ranges::binary_search(named, imageId);
}

std::optional<double> getResCollectSpeed(int resourceType) {
    const auto row = getSetting::TcResCollect.find(&ResCollectRow::ResType, resourceType);
    return row ? std::optional(row->CollectSpeed) : std::nullopt;
}

Ref<const WorldMonsterTypeRow> getMonsterTypeCfg(int monsterType) {
    return getSetting::TcWorldMonsterType.find(&WorldMonsterTypeRow::Type, monsterType);
}

Ref<const DungeonFortRow> getDungeonFortCfg(int x, int y) {
    const auto& forts = cfgTransMod::getMapDungeonFort();
    const auto found = forts.find({x, y});
    return found == forts.end() ? nullptr : &found->second;
}

std::int64_t getMoveBaseCost() {
    return getSettingMod::getEnvCfg<std::int64_t>("MoveBaseCost");
}

}  // namespace worldMapLogicMod
