/*
 * Checks the shipped data of a world of 600 by 600 cells: single cells, counts, and agreement
 * between the layers and the lists that describe them. A test asks for a layer by name; the first
 * request merges its 25 block files into one map from cell to text, and later requests share that
 * map, so the tests may run in any order. Lists beside the layers are loaded afresh where they are
 * needed. Where the order of entries matters, the raw file text is searched instead, because the
 * sorted map has lost it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/value.h"
#include "platform/folders.h"
#include "platform/script.h"

// The generated world, read through the script loader as the client reads it.
namespace {

using Cell = std::pair<int, int>;
using Layer = std::map<Cell, std::string>;

// The dots are replaced before the extension is added, so that the one in ".lua" survives:
// "worldTerrain.a.3-3" becomes config/crossServer/worldTerrain/a/3-3.lua. A file that cannot be
// read is run as empty text. The check is an EXPECT because an ASSERT returns no value and cannot
// be used in a function that has to return one.
Value loadModule(const std::string& name) {
    std::string path = "config.crossServer." + name;
    std::ranges::replace(path, '.', '/');
    const auto result = script::run(files::read(folders::resource(path + ".lua")).value_or(""), name);
    EXPECT_TRUE(result) << result.error;
    return result.value;
}

// Cells and blocks count from 1, so the division rounds up: cell 120 gives 239 / 120 = 1 and cell
// 121 gives 240 / 120 = 2.
Cell blockOf(Cell cell) {
    return {(cell.first + 119) / 120, (cell.second + 119) / 120};
}

// A failed ASSERT leaves this function but not the test, so the rest of this block stays out of
// the layer while the other blocks are still read.
void readBlock(const std::string& name, Cell block, Layer& cells) {
    const Value table = loadModule(fmt::format("{}.a.{}-{}", name, block.first, block.second));
    EXPECT_GT(table.size(), 0u) << name;
    for (const auto& [key, value] : table.fields()) {
        Cell cell;
        ASSERT_EQ(std::sscanf(key.c_str(), "x%dy%d", &cell.first, &cell.second), 2) << key;
        // A cell has one block, so a key in the wrong file fails here instead of overwriting a
        // cell from another file.
        ASSERT_EQ(blockOf(cell), block) << name << ' ' << key;
        // These two layers hold text such as "26,1", the others numbers. All are stored as text so
        // that one map type serves them, and a 10 is later compared as "10".
        ASSERT_EQ(value.isText(), name == "worldTerrain" || name == "worldForceBuilding") << name << ' ' << key;
        cells[cell] = value.asText();
    }
}

// A layer is kept until the program ends, and failures met while reading it show up in the test
// that asks first. The returned reference stays valid when more layers are added, because a
// std::map does not move its elements.
const Layer& layer(const std::string& name) {
    static std::map<std::string, Layer> layers;
    const auto [entry, isNew] = layers.try_emplace(name);
    if (isNew) {
        // Blocks run along x first: 0 is block 1-1, 7 is 3-2 and 24 is 5-5.
        for (int block = 0; block < 25; ++block) readBlock(name, {block % 5 + 1, block / 5 + 1}, entry->second);
    }
    return entry->second;
}

// Empty where the layer holds nothing.
std::string valueAt(const std::string& name, Cell cell) {
    const auto found = layer(name).find(cell);
    return found == layer(name).end() ? "" : found->second;
}

std::map<std::string, int> countValues(const std::string& name) {
    std::map<std::string, int> counts;
    for (const auto& [cell, value] : layer(name)) ++counts[value];
    return counts;
}

// Both limits are inclusive. A block without cells gets no count and is not judged here; readBlock
// reports an empty block file.
void expectCellsPerBlock(const std::string& name, int least, int most) {
    std::map<Cell, int> counts;
    for (const auto& [cell, value] : layer(name)) ++counts[blockOf(cell)];
    for (const auto& [block, count] : counts) EXPECT_TRUE(count >= least && count <= most) << name << ' ' << count;
}

Cell markAt(const Value& set, std::size_t index) {
    return {set["x"].at(index).asInt(), set["y"].at(index).asInt()};
}

// Cells at the corners and edges of features are sampled, so that a shift by one cell shows. For
// instance, 5,11 and 10,16 are opposite corners of one rich area of six by six.
TEST(WorldData, HandPlacedCellsHoldTheirValues) {
    const std::map<std::string, Layer> expected = {
        {"worldForceBuilding",
         {{{300, 303}, "1,1,53"},
          {{300, 300}, "1,0,6"},
          {{302, 302}, "1,0,16"},
          {{297, 300}, "1,0,57"},
          {{292, 300}, ""},
          {{240, 579}, "25,0,32"},
          {{241, 579}, "25,0,33"},
          {{501, 501}, "9,9,22"},
          {{498, 498}, "9,0,54"},
          {{66, 19}, "10,0,30"},
          {{95, 537}, "84,84,80"},
          {{96, 538}, "84,84,83"}}},
        {"worldRichRes",
         {{{5, 11}, "3"}, {{10, 16}, "3"}, {{11, 16}, ""}, {{4, 11}, ""}, {{129, 4}, "2"}, {{546, 494}, "5"}}},
        {"worldSight",
         {{{1, 1}, ""},
          {{2, 45}, "11"},
          {{3, 54}, "10"},
          {{23, 70}, "11"},
          {{144, 559}, "10"},
          {{254, 360}, "11"},
          {{487, 279}, "10"}}},
        {"worldDecorate", {{{121, 170}, "41"}, {{123, 171}, "42"}, {{121, 172}, "40"}, {{124, 173}, "0"}}},
        {"worldTerrain",
         {{{97, 97}, "26,1"},
          {{104, 104}, "26,2"},
          {{98, 97}, "27,3"},
          {{104, 98}, "27,4"},
          {{300, 100}, "25,1"},
          {{200, 200}, ""},
          {{293, 293}, "14,1"},
          {{294, 293}, "15,3"},
          {{308, 293}, "16,3"},
          {{293, 294}, "15,1"},
          {{308, 298}, "15,4"},
          {{298, 294}, "13,3"},
          {{299, 294}, "13,1"},
          {{304, 295}, "13,4"},
          {{169, 115}, "30,1"},
          {{174, 120}, "46,1"},
          {{173, 122}, "53,1"},
          {{216, 85}, "55,1"},
          {{222, 90}, "80,1"}}},
    };
    for (const auto& [name, cells] : expected) {
        for (const auto& [cell, value] : cells) {
            EXPECT_EQ(valueAt(name, cell), value) << name << ' ' << cell.first << ',' << cell.second;
        }
    }
}

TEST(WorldData, FixedLayersNeverHideEachOther) {
    std::set<Cell> taken;
    for (const char* name : {"worldRichRes", "worldSight", "worldForceBuilding"}) {
        for (const auto& [cell, value] : layer(name)) {
            // A layer lists a cell once, so a failed insertion means that two different layers
            // claim it.
            ASSERT_TRUE(taken.insert(cell).second) << name << ' ' << cell.first << ',' << cell.second;
        }
    }
    EXPECT_EQ(layer("worldForceBuilding").size(), 1108u);
}

TEST(WorldData, EverySquareHoldsOneRichAreaThatTheOverviewMarks) {
    std::map<Cell, std::vector<Cell>> areas;
    for (const auto& [cell, kind] : layer("worldRichRes")) {
        areas[{(cell.first - 1) / 20, (cell.second - 1) / 20}].push_back(cell);
    }
    const Value marks = loadModule("smallMap.a")["resources"];
    ASSERT_EQ(areas.size(), 900u);
    ASSERT_EQ(marks["imgId"].size(), 900u);
    for (std::size_t index = 0; index < 900; ++index) {
        const Cell mark = markAt(marks, index);
        // The area is taken out of the map, so a second mark in the same square finds nothing.
        // With 900 areas and 900 marks, finishing the loop pairs them one to one.
        const auto area = areas.extract({(mark.first - 1) / 20, (mark.second - 1) / 20});
        ASSERT_TRUE(area) << "two marks in one square";
        ASSERT_EQ(area.mapped().size(), 36u);
        // The cells were added in map order, by x and then y, so the front one has the lowest x
        // and, in that column, the lowest y.
        const auto [x, y] = area.mapped().front();
        // Offsets count from 0 within a square of 20. At most 14 lets an area six cells wide end
        // at offset 19, the last in the square. Corner 5,11 has offsets 4 and 10.
        for (const int offset : {(x - 1) % 20, (y - 1) % 20}) ASSERT_TRUE(offset >= 2 && offset <= 14);

        // The kinds repeat with the order of the marks: indexes 0 to 3 give 3, 4, 2 and 5, and
        // index 4 gives 3 again.
        const std::string kind(1, "3425"[index % 4]);
        ASSERT_EQ(marks["imgId"].at(index).asText(), kind);
        ASSERT_EQ(valueAt("worldRichRes", mark), kind);
        // Here i walks six rows of six, so 8 is x + 2, y + 1. The area has 36 cells in all, so
        // finding these 36 proves it a full square with no stray cell.
        for (int i = 0; i < 36; ++i) ASSERT_EQ(valueAt("worldRichRes", {x + i % 6, y + i / 6}), kind);
    }
}

TEST(WorldData, CityMarksAndObjectListsFollowTheObjectIds) {
    const Value marks = loadModule("smallMap.a")["city"];
    ASSERT_EQ(marks["imgId"].size(), 82u);
    for (int point = 1; point <= 82; ++point) {
        const auto index = static_cast<std::size_t>(point - 1);
        // The conversion stops at the comma, so "25,0,32" yields 25. Points 1 to 9 are their own
        // object ids and later points skip 17: 10 becomes 27 and 82 becomes 99, the size expected
        // of the building list below.
        EXPECT_EQ(std::stoi(valueAt("worldForceBuilding", markAt(marks, index))), point < 10 ? point : point + 17);
        EXPECT_EQ(marks["imgId"].at(index).asInt(), point == 1 ? 1 : point < 10 ? 2 : 3);
    }
    EXPECT_EQ(markAt(marks, 0), Cell(300, 300));
    EXPECT_EQ(markAt(marks, 2), Cell(300, 100));
    EXPECT_EQ(markAt(marks, 9), Cell(35, 44));
    EXPECT_EQ(loadModule("worldForceBuildingMdl.a").size(), 99u);
    EXPECT_EQ(loadModule("worldForceNpcMdl.a").size(), 42u);
}

TEST(WorldData, SceneryIsSpreadAndCarriesEveryFort) {
    expectCellsPerBlock("worldSight", 300, 600);
    const auto kinds = countValues("worldSight");
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_NEAR(kinds.at("10"), kinds.at("11"), 1000);

    const Value forts = loadModule("worldDungeonFort.a");
    ASSERT_EQ(forts.size(), 20u);
    int id = 0;
    for (const Value& fort : forts.items()) {
        EXPECT_EQ(fort["Id"].asInt(), ++id);
        EXPECT_NE(valueAt("worldSight", {fort["X"].asInt(), fort["Y"].asInt()}), "") << id;
    }
    EXPECT_EQ(forts.at(0)["Name"].asText(), "黑风寨");
    EXPECT_EQ(forts.at(0)["Desc"].asText(), "寨中终年黑风蔽日，寨主号称“黑风煞”，专劫进京的商旅。");
}

// The sum is 256 + 512 + 9936 = 10,704. A cell shared by two features is one map entry, not two,
// and so lowers the count.
TEST(WorldData, TerrainFeaturesAreWhole) {
    // An overlap or a cut would lose cells of the capital, the eight frames or the 144 patches of each pattern.
    EXPECT_EQ(layer("worldTerrain").size(), 16u * 16 + 8 * 64 + 144 * (37 + 32));
}

// Each feature of the ground on a line of its own, its cells row by row.
TEST(WorldData, TerrainFilesListEachFeatureRowByRow) {
    for (int block = 0; block < 25; ++block) {
        const auto path = fmt::format("config/crossServer/worldTerrain/a/{}-{}.lua", block % 5 + 1, block / 5 + 1);
        const std::string text = files::read(folders::resource(path)).value_or("");
        std::size_t lineStart = 0;
        for (std::size_t lineEnd; (lineEnd = text.find('\n', lineStart)) != std::string::npos;
             lineStart = lineEnd + 1) {
            std::vector<Cell> rowsThenColumns;
            // When no x is left, find returns npos, which is larger than lineEnd, so one condition
            // covers both the end of the line and the end of the matches. An x that does not begin
            // a cell key is skipped.
            for (std::size_t at = text.find('x', lineStart); at < lineEnd; at = text.find('x', at + 1)) {
                Cell cell;
                if (std::sscanf(text.c_str() + at, "x%dy%d=", &cell.first, &cell.second) != 2) continue;
                // Pairs compare their first member first, so the row is put there: x308y293
                // becomes 293,308 and rightly precedes x293y294, which becomes 294,293.
                rowsThenColumns.emplace_back(cell.second, cell.first);
            }
            ASSERT_TRUE(std::ranges::is_sorted(rowsThenColumns)) << path << ": " << text.substr(lineStart, 60);
        }
    }
    const std::string capital =
        files::read(folders::resource("config/crossServer/worldTerrain/a/3-3.lua")).value_or("");
    EXPECT_NE(capital.find(R"(x307y293="15,3",x308y293="16,3",x293y294="15,1",)"), std::string::npos);
}

// Two sheets hold the ground's tiles: 13-16 and 25-52 the first, 53-80 the second.
TEST(WorldData, TerrainTilesLieInTheirSheets) {
    const auto frames = [](const char* sheet) {
        const auto path = fmt::format("assets/pack/{}.lua", sheet);
        std::set<int> ids;
        const std::string text = files::read(folders::resource(path)).value_or("");
        for (auto at = text.find("\"terrain"); at != std::string::npos; at = text.find("\"terrain", at + 1)) {
            // The 8 skips the opening quote and the seven letters of "terrain"; the number ends at
            // the first character that is not a digit.
            ids.insert(std::atoi(text.c_str() + at + 8));
        }
        return ids;
    };
    std::set<int> first{13, 14, 15, 16};
    std::set<int> second;
    for (int id = 25; id <= 52; ++id) first.insert(id);
    for (int id = 53; id <= 80; ++id) second.insert(id);
    EXPECT_EQ(frames("wm_terrain1"), first);
    EXPECT_EQ(frames("wm_terrain2"), second);
}

TEST(WorldData, SceneryPicturesAreFramesOfOneTile) {
    // Trimmed or not, a scenery picture keeps the frame of the tile it stands centred on.
    const auto sheet = script::run(files::read(folders::resource("assets/pack/wm_decorate.lua")).value_or(""), "sheet");
    ASSERT_TRUE(sheet) << sheet.error;
    for (const char* name : {"decorate10", "decorate11"}) {
        // The index in the sheet counts from 1, as Lua lists do, while at() counts from 0.
        const Value& frame = sheet.value["sheet"]["frames"].at(sheet.value["frameIndex"][name].asInt() - 1);
        EXPECT_EQ(frame["sourceWidth"].asInt(), 463) << name;
        EXPECT_EQ(frame["sourceHeight"].asInt(), 236) << name;
    }
}

TEST(WorldData, DecorationsSuitTheirGround) {
    expectCellsPerBlock("worldDecorate", 2550, 2600);
    for (const auto& [cell, value] : layer("worldDecorate")) {
        const int id = std::stoi(value);
        const bool suits =
            layer("worldTerrain").contains(cell) ? id == 0 || (id >= 40 && id <= 45) : id >= 16 && id <= 20;
        ASSERT_TRUE(suits) << id << " at " << cell.first << ',' << cell.second;
    }
    const auto counts = countValues("worldDecorate");
    const auto total = static_cast<double>(layer("worldDecorate").size());
    // Five shares of about 0.198 make 0.99, so roughly one decoration in a hundred has another id,
    // which the loop above accepts on terrain cells only.
    for (const char* id : {"16", "17", "18", "19", "20"}) EXPECT_NEAR(counts.at(id) / total, 0.198, 0.002);
}

}  // namespace

// Each big city stands on a frame of eight by eight cells, alike under all eight.
TEST(WorldData, EveryBigCityStandsOnTheSameFrame) {
    const std::vector<std::vector<std::string>> frame = {
        {"26,1", "27,3", "27,3", "27,3", "27,3", "27,3", "27,3", "28,3"},
        {"27,1", "25,1", "25,3", "25,3", "25,3", "25,3", "25,3", "27,4"},
        {"27,1", "25,1", "25,1", "25,1", "25,1", "25,1", "25,4", "27,4"},
        {"27,1", "25,1", "25,1", "25,1", "25,1", "25,1", "25,4", "27,4"},
        {"27,1", "25,1", "25,1", "25,1", "25,1", "25,1", "25,4", "27,4"},
        {"27,1", "25,1", "25,1", "25,1", "25,1", "25,1", "25,4", "27,4"},
        {"27,1", "25,1", "25,2", "25,2", "25,2", "25,2", "25,4", "27,4"},
        {"28,1", "27,2", "27,2", "27,2", "27,2", "27,2", "27,2", "26,2"},
    };
    // These are the combinations of 97, 297 and 497 except 297,297, because the capital takes up
    // the middle, from 293 to 308 both ways.
    for (const Cell& corner :
         {Cell{97, 97}, {297, 97}, {497, 97}, {97, 297}, {497, 297}, {97, 497}, {297, 497}, {497, 497}}) {
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                // The row goes with y and the column with x: from corner 297,97, row 3 and column
                // 3 meet at 300,100, which holds "25,1".
                EXPECT_EQ(valueAt("worldTerrain", {corner.first + column, corner.second + row}), frame[row][column])
                    << corner.first << ',' << corner.second << " +" << column << ",+" << row;
            }
        }
    }
}
