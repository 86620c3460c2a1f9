/*
 * Answers what stands on a tile by laying the save over a world that is computed and never stored.
 * `settledPoints` gathers cities, towers and headquarters from their records; `pointAmong` looks
 * there first, then lays the tile's `PointChanges` over what `wildPoint` derives from the
 * coordinates. The other lookups go through these, so a rule added there holds for single tiles,
 * areas and ids alike. Settled points are built anew on each call, which is why an area or an id
 * search builds them once and passes them on.
 */
#include "standin/worldMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "standin/lord.h"
#include "standin/rows.h"
#include "standin/tables.h"

namespace standin {
namespace {

constexpr int worldSize = 600;
constexpr int blockSize = 120;

/// Where the saves' player starts. Its surroundings are laid out by hand, and the wilds grow harder away from it.
constexpr int startX = 285;
constexpr int startY = 320;
constexpr int laidOutRange = 3;

// The values are `ResType` numbers and, counted from 1, the places of the names in `nameOf`, so
// the order is fixed.
enum Resource { iron = 2, wood, food, mithril, ingots };

// Names a tile both in the layers and in the save's `PointChanges`; another format would lose the
// changes already saved.
std::string keyOf(int x, int y) {
    return fmt::format("x{}y{}", x, y);
}

bool isInWorld(int x, int y) {
    return x >= 1 && y >= 1 && x <= worldSize && y <= worldSize;
}

const Value& layerCell(std::string_view layer, int x, int y) {
    // Tiles count from 1, so 120 is still in block 1 and 121 opens block 2. The tile 285, 320 is
    // looked up in block 3-3.
    const auto block = [](int tile) { return (tile - 1) / blockSize + 1; };
    return dataModule(fmt::format("config.crossServer.{}.a.{}-{}", layer, block(x), block(y)))[keyOf(x, y)];
}

bool isBlocked(int x, int y) {
    return !layerCell("worldSight", x, y).isAbsent() || !layerCell("worldForceBuilding", x, y).isAbsent();
}

/// A number below `bound` that depends on nothing but the tile and the question.
int draw(int x, int y, int question, int bound) {
    // Every tile and question gets a number of its own as long as `y` stays below 1000 and the
    // question below 8. The arithmetic is unsigned because the products overflow by design. Any
    // change to these constants moves the mines and monsters of existing saves.
    std::uint32_t mixed = static_cast<std::uint32_t>((x * 1000 + y) * 8 + question) * 0x9E3779B1U;
    mixed = (mixed ^ mixed >> 15) * 0x85EBCA6BU;
    return static_cast<int>((mixed ^ mixed >> 13) % static_cast<std::uint32_t>(bound));
}

Value placed(std::string_view kind, int x, int y, Value fields) {
    merge(fields, {{"Kind", kind}, {"X", x}, {"Y", y}});
    // A city brings its lord's `Rid` as its id and keeps it; other points get one such as
    // "mine-284-319", which `findPoint` takes apart again.
    setDefault(fields["Id"], fmt::format("{}-{}-{}", kind, x, y));
    return fields;
}

Value mine(int x, int y, int type, int level, Value holder = {}) {
    const double hourly = tableRow("TcResCollect", {{"ResType", type}})["CollectSpeed"].asNumber();
    return placed("mine", x, y, {{"ResType", type}, {"Lv", level}, {"ResNum", hourly * level}, {"Holder", holder}});
}

Value band(int type, int level) {
    // Troops grow with the square of the level: 30 at level 1, 1080 at level 6.
    const int troops = 30 * level * level;
    return {{"Type", type}, {"Lv", level}, {"InitArmyNum", troops}, {"RestArmyNum", troops}};
}

Value wanted(int x, int y, int showType, int look, int level, const char* name) {
    Value fields = band(look, level);
    merge(fields, {{"ShowType", showType}, {"ShowCfg", {{"OwnerName", "悬赏"}, {"Name", name}}}});
    return placed("dynMonster", x, y, fields);
}

Value neighboursTower(int x, int y, const char* rid) {
    return placed("tower", x, y,
                  {{"Rid", rid}, {"Status", 1}, {"Durable", 800}, {"TotalDurable", 1000}, {"VisibleRange", 5}});
}

const Value& laidOutPoints() {
    static const Value points = Value::list({
        mine(284, 319, wood, 2),
        mine(283, 319, iron, 1),
        mine(284, 318, food, 3),
        mine(282, 320, mithril, 1),
        mine(287, 318, ingots, 1),
        mine(288, 319, wood, 4, "neighbour-3"),
        mine(283, 322, food, 4, "neighbour-1"),
        placed("monster", 286, 321, band(1, 1)),
        placed("monster", 287, 321, band(2, 3)),
        placed("monster", 282, 318, band(4, 6)),
        wanted(286, 323, 1, 9, 5, "采花大盗"),
        wanted(288, 325, 2, 101, 6, "连云寨"),
        placed("office", 292, 318, {{"AllianceId", "alliance-2"}, {"Name", "狂沙帮"}, {"ShortName", "狂沙"}}),
        neighboursTower(291, 314, "neighbour-3"),
        neighboursTower(280, 315, "neighbour-1"),
    });
    return points;
}

BandLevels bandAt(int x, int y) {
    constexpr int centre = worldSize / 2;
    constexpr int bands = std::size(bandLevels);
    // The distance is that of a square ring. At 150 tiles from the centre the ring is 4, which
    // picks entry 3, as the list starts with the outermost. Tile 600 gives ring 8, one too many,
    // so the index is held at 0.
    const int ring = std::max(std::abs(x - centre), std::abs(y - centre)) * bands / centre;
    return bandLevels[std::max(0, bands - 1 - ring)];
}

Value wildPoint(int x, int y) {
    // Comes before the checks below, which would empty the tiles close to the start.
    if (const Value* laidOut = findRow(laidOutPoints(), {{"X", x}, {"Y", y}})) return *laidOut;
    const int distance = std::max(std::abs(x - startX), std::abs(y - startY));
    if (distance <= laidOutRange || isBlocked(x, y)) return {};

    // Each draw asks a question of its own number, so that a tile's kind and its levels do not
    // follow from one another.
    const int percent = draw(x, y, 0, 100);
    const int mineLevel = 1 + draw(x, y, 1, bandAt(x, y).mine);
    // A rich tile carries a mine of its own resource or nothing, and never a monster.
    if (const Value& rich = layerCell("worldRichRes", x, y); !rich.isAbsent()) {
        return percent < 70 ? mine(x, y, rich.asInt(), mineLevel) : Value();
    }
    // Of 100 ordinary tiles about 5 hold a mine, 10 a monster and 85 nothing.
    if (percent < 5) return mine(x, y, percent % 2 == 0 ? wood : food, mineLevel);
    if (percent >= 15) return {};
    // Near the start the distance sets the limit: 4 tiles away the level is at most 8, until the
    // ring's own maximum is lower.
    const int level = 1 + draw(x, y, 2, std::min(2 * distance, bandAt(x, y).monster));
    return placed("monster", x, y, band((level + 1) / 2, level));
}

Value ownCity(Game& game) {
    const Value& alliance = game.data.get("TbAlliance");
    const bool isMember = !ownAllianceId(game).empty();
    Value city{{"Rid", game.roleId()},
               {"HomeLevel", homeLevel(game)},
               {"AllianceId", ownAllianceId(game)},
               {"AllianceName", isMember ? alliance["Name"] : ""},
               {"ShortName", isMember ? alliance["ShortName"] : ""},
               {"WarProtectEndTime", game.data.get("TbRoleBuff")["WarProtectEndTime"]}};
    for (const char* field : {"NickName", "MasterId", "RoleLevel", "X", "Y", "FireEndTime"}) {
        city[field] = Value(game.role(field));
    }
    return city;
}

/// The points that have records of their own.
Value settledPoints(Game& game) {
    Value points = Value::list();
    const auto list = [&points](std::string_view kind, const Value& record, const Value& more) {
        Value fields = record;
        merge(fields, more);
        points.push(placed(kind, record["X"].asInt(), record["Y"].asInt(), fields));
    };
    // The player's city is listed first, so it is the one found should another record share its
    // tile.
    list("city", ownCity(game), {{"Id", game.roleId()}});
    for (const Value& lord : game.hidden.get("Neighbours").items()) list("city", lord, {{"Id", lord["Rid"]}});
    for (const Value& tower : game.data.get("TbWatchTower").items()) list("tower", tower, {{"Rid", game.roleId()}});
    for (const Value& office : game.data.get("TbAllianceBuilding").items()) {
        Value names = pick(game.data.get("TbAlliance"), {"Name", "ShortName"});
        names["AllianceId"] = ownAllianceId(game);
        list("office", office, names);
    }
    return points;
}

Value pointAmong(Game& game, const Value& settled, int x, int y) {
    // Keeps tiles beyond the edge from asking for a layer block that lies outside the world.
    if (!isInWorld(x, y)) return {};
    for (const Value& point : settled.items()) {
        // A settled point is returned as its record has it, without looking at `PointChanges`.
        if (point["X"].asInt() == x && point["Y"].asInt() == y) return point;
    }
    const Value& changes = game.hidden.get("PointChanges")[keyOf(x, y)];
    // Once the moment has passed the record no longer hides the tile, and the derived point shows
    // again without any clean-up.
    if (changes.has("GoneUntil") && game.secondsUntil(changes["GoneUntil"]) > 0) return {};
    Value point = wildPoint(x, y);
    if (!point.isAbsent()) merge(point, changes);
    return point;
}

}  // namespace

Value pointAt(Game& game, int x, int y) {
    return pointAmong(game, settledPoints(game), x, y);
}

Value findPoint(Game& game, const Value& id) {
    const Value settled = settledPoints(game);
    if (const Value* point = findRow(settled, {{"Id", id.asText()}})) return *point;
    int x = 0;
    int y = 0;
    // Skips the kind and reads two numbers of up to three digits, enough for a world of 600. An id
    // of another form leaves a coordinate at 0, which is outside the world, so nothing is found.
    std::sscanf(id.asText().c_str(), "%*[^-]-%3d-%3d", &x, &y);
    const Value point = pointAmong(game, settled, x, y);
    // The tile may hold something else by now: "monster-284-319" leads to a mine there and must
    // not return it.
    return point["Id"].asText() == id.asText() ? point : Value();
}

// A rich tile counts as taken even when its draw left it empty. The bounds are tested first,
// before any layer is read.
bool isOpenLand(Game& game, int x, int y) {
    return isInWorld(x, y) && !isBlocked(x, y) && layerCell("worldRichRes", x, y).isAbsent() &&
           pointAt(game, x, y).isAbsent();
}

std::string nameOf(Game& game, const Value& point) {
    static constexpr std::array mines{"水晶矿", "铁矿", "林场", "农田", "秘银矿", "摇钱树"};
    const auto kind = point["Kind"].asText();
    if (kind == "mine") return mines.at(point["ResType"].asInt() - 1);
    if (kind == "tower") return lordOf(game, point["Rid"])["NickName"].asText() + "的哨塔";
    if (kind == "monster") return tableRow("TcWorldMonsterType", pick(point, {"Type"}))["Name"].asText();
    return point["NickName"].asText(point["ShowCfg"]["Name"].asText());
}

int levelOf(const Value& point) {
    // Mines and monsters have `Lv`, cities `RoleLevel`; a point with neither counts as level 1.
    return point["Lv"].asInt(point["RoleLevel"].asInt(1));
}

Value lordOf(Game& game, const Value& rid) {
    const Value settled = settledPoints(game);
    const Value* city = findRow(settled, {{"Kind", "city"}, {"Id", rid.asText()}});
    return city ? *city : Value();
}

std::string ownAllianceId(Game& game) {
    return game.data.get("TbAllianceMember")["AllianceId"].asText();
}

bool isAllied(Game& game, const Value& allianceId) {
    // Lords outside any alliance have an empty id too, and without the first test two of them
    // would count as allies.
    return !allianceId.asText().empty() && allianceId.asText() == ownAllianceId(game);
}

void changePoint(Game& game, int x, int y, const Value& fields) {
    // Merges, so that changes made earlier to other fields of the point stay.
    merge(game.hidden["PointChanges"][keyOf(x, y)], fields);
}

void removePoint(Game& game, int x, int y, Seconds span) {
    // Replaces the whole record, so earlier changes such as a reduced `RestArmyNum` do not return
    // with the point.
    game.hidden["PointChanges"][keyOf(x, y)] = {{"GoneUntil", game.timeIn(span)}};
}

std::vector<Value> pointsAround(Game& game, int x, int y, int halfWidth) {
    const Value settled = settledPoints(game);
    std::vector<Value> points;
    // Visits a square of side 2 * `halfWidth` + 1, row by row: 25 tiles for 2. Tiles beyond the
    // edge come back absent and are skipped.
    for (int row = y - halfWidth; row <= y + halfWidth; ++row) {
        for (int column = x - halfWidth; column <= x + halfWidth; ++column) {
            if (Value point = pointAmong(game, settled, column, row); !point.isAbsent()) points.push_back(point);
        }
    }
    return points;
}

std::vector<Value> builtPoints(Game& game) {
    std::vector<Value> built;
    // Two lists are enough, as the draws of `wildPoint` make only mines and monsters. Each tile is
    // asked again through `pointAt`, so that a laid-out tower that is gone is left out and a
    // changed one shows its changes.
    for (const Value& points : {settledPoints(game), laidOutPoints()}) {
        for (const Value& listed : points.items()) {
            const Value point = pointAt(game, listed["X"].asInt(), listed["Y"].asInt());
            const std::string kind = point["Kind"].asText();
            if (kind == "tower" || kind == "office") built.push_back(point);
        }
    }
    return built;
}

Value monsterDrops(int level) {
    constexpr int valueItem = 7;
    constexpr int speedItem = 9;
    constexpr int firstWoodItem = 1;
    constexpr int firstFoodItem = 8;
    // The size rises every 6 levels and stops at 4 from level 24 on. Level 13 has size 2 and gives
    // items 3 and 10 of the first kind, one each, and three of the second.
    const int size = std::clamp(level / 6, 0, 4);
    return Value::list({Value::list({valueItem, firstWoodItem + size, 1}),
                        Value::list({valueItem, firstFoodItem + size, 1}), Value::list({speedItem, 1, 1 + size})});
}

}  // namespace standin
