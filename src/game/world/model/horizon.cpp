/*
 * Files the visible squares in a grid of 10 by 10 zones, so that a test of sight looks through a
 * few zones and not through every square. A square is filed only in the zone of its centre, and
 * the test therefore also searches the zones a short way off. The list of zones doubles as the
 * sign that a model exists: while it is empty, additions and removals do nothing.
 */
#include "game/world/model/horizon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/enums/world.h"
#include "core/runtime/runtime.h"
#include "game/rules/mapTile.h"
#include "game/rules/marchRecords.h"

namespace mapDataMod {
namespace {

constexpr int zoneSize = 60;
constexpr int zonesPerSide = 10;
// A square's centre can lie across a zone border from a tile that it covers, so the search steps
// this many tiles aside.
constexpr int reach = 15;

/// Where, from a tile, the zones lie in which a square that covers it is looked for.
constexpr std::array<MapTile, 7> searchOffsets{
    {{0, 0}, {reach, 0}, {0, reach}, {-reach, 0}, {0, -reach}, {reach, reach}, {-reach, -reach}}};

struct Square {
    std::int64_t x = 0;
    std::int64_t y = 0;
    int halfWidth = 0;

    bool operator==(const Square&) const = default;
    bool contains(int tileX, int tileY) const {
        // The border counts as inside: a half-width of 7 covers 15 by 15 tiles.
        return std::abs(tileX - x) <= halfWidth && std::abs(tileY - y) <= halfWidth;
    }
};

using Zone = std::vector<Square>;

/// Empty while there is no model.
std::vector<Zone> zones;

Zone& zoneOf(std::int64_t x, std::int64_t y) {
    const auto index = [](std::int64_t tile) {
        // Tiles count from 1, so 1 to 60 fall into index 0 and 61 into index 1. The clamp sends
        // tiles beyond the map, which the search offsets can produce, to the outermost zones. The
        // tile (61, 130) is filed at 1 * 10 + 2 = 12.
        return std::clamp<std::int64_t>((tile - 1) / zoneSize, 0, zonesPerSide - 1);
    };
    return zones[index(x) * zonesPerSide + index(y)];
}

}  // namespace

void initHorizon() {
    using namespace runtime::data;
    // The zones must exist before the first square is added, or it would be ignored.
    zones.assign(zonesPerSide * zonesPerSide, {});
    addWorldHorizonData(Role.X, Role.Y, enums::horizonRangeType::PLAYER);
    for (const auto& march : TbFightRecord) {
        if (march->Status != enums::fightStatus::COLLECT) continue;
        addWorldHorizonData(march->TargetX, march->TargetY, enums::horizonRangeType::COLLECTARMY);
    }
}

void dropHorizon() {
    zones.clear();
}

bool judgeHorizon(int x, int y) {
    if (zones.empty()) return false;
    std::array<const Zone*, searchOffsets.size()> searched{};
    auto end = searched.begin();
    for (const MapTile offset : searchOffsets) {
        const Zone& zone = zoneOf(std::int64_t{x} + offset.x, std::int64_t{y} + offset.y);
        // Several offsets can end in the same zone, which is searched once. From the tile (30, 30)
        // all of them stay in the first zone.
        if (std::find(searched.begin(), end, &zone) != end) continue;
        *end++ = &zone;
        if (std::ranges::any_of(zone, [&](const Square& square) { return square.contains(x, y); })) return true;
    }
    return false;
}

void addWorldHorizonData(int x, int y, int halfWidth) {
    if (zones.empty()) return;
    const Square square{x, y, halfWidth};
    Zone& zone = zoneOf(x, y);
    if (std::ranges::find(zone, square) == zone.end()) zone.push_back(square);
}

void removeWorldHorizonData(int x, int y, int halfWidth) {
    // Only an exact match goes; a square of another half-width around the same centre stays.
    if (!zones.empty()) std::erase(zoneOf(x, y), Square{x, y, halfWidth});
}

}  // namespace mapDataMod
