/*
 * Checks the five dungeon layouts against figures written out here, by asking the lookups about
 * the cells of a 20 by 20 grid. The first test selects a layout with getDungeonSize() and then
 * asks without a style, while the cell tests after it pass the style with each question. Counts
 * come first, together with the object numbering that runs on from one layout to the next; then
 * pictures and layers are pinned cell by cell, and last come single cells and the handling of
 * style numbers outside the five.
 */
#include "game/dungeon/model/dungeonLayout.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <set>

namespace {

using namespace dungeonMod;

using Cell = std::pair<int, int>;

// Coordinates start at 1, and y runs inside x. The numbering test depends on this order, because
// it expects the object numbers to grow by one along it; a walk with x inside y would meet them
// out of turn.
std::vector<Cell> allCells() {
    std::vector<Cell> cells;
    for (int x = 1; x <= 20; ++x) {
        for (int y = 1; y <= 20; ++y) cells.emplace_back(x, y);
    }
    return cells;
}

TEST(DungeonLayouts, HoldTheirCellsAndNumberTheirObjectsThrough) {
    struct Expected {
        std::string tile;
        // Layouts 3 and 4 have no opening, and getDungeonBeginPos() must then answer without a
        // value.
        std::optional<Cell> opening;
        int terrain = 0;
        std::map<int, int> decorations;
        // The number of the layout's last object, counted on from the layouts before it: layout 2
        // ends at 64 after layout 1's 26, so it holds 38 objects of its own.
        int lastObject = 0;
    };
    const std::map<int, int> woods{{16, 26}, {17, 25}, {18, 18}, {19, 17}, {20, 13}};
    const Expected layouts[] = {
        {"tile8", Cell{10, 9}, 0, {{40, 15}, {41, 19}, {42, 16}, {46, 5}, {47, 12}, {48, 20}, {49, 17}}, 26},
        {"tile8", Cell{11, 11}, 0, {{40, 22}, {41, 13}, {42, 14}, {46, 14}, {47, 19}, {48, 12}, {49, 11}}, 64},
        {"tile1", {}, 32, {{16, 9}, {17, 9}, {19, 9}, {20, 9}}, 123},
        {"tile1", {}, 0, woods, 166},
        {"tile1", Cell{8, 9}, 32, woods, 192},
    };
    int style = 0;
    // Kept outside the loop, unlike the two tallies inside it, since the numbering does not
    // restart with a layout.
    int objects = 0;
    for (const auto& expected : layouts) {
        SCOPED_TRACE(++style);
        // This has to come first: the calls below name no style and must answer for the layout
        // chosen here.
        EXPECT_EQ(getDungeonSize(style), 20);
        EXPECT_EQ(getDungeonBasePath(), expected.tile);
        EXPECT_EQ(getDungeonBeginPos(), expected.opening);
        int terrain = 0;
        std::map<int, int> decorations;
        for (const auto& [x, y] : allCells()) {
            if (getDungeonTerrain(x, y)) ++terrain;
            if (const auto id = getDungeonDecorateCfg(x, y)) ++decorations[*id];
            if (const auto object = getDungeonResCfg(x, y)) {
                // The count moves on only at a cell that holds an object, so a gap or a repeated
                // number makes every later object fail too.
                EXPECT_THAT(*object, testing::StartsWith(std::to_string(++objects) + ",0,13,"));
            }
        }
        EXPECT_EQ(terrain, expected.terrain);
        EXPECT_EQ(decorations, expected.decorations);
        EXPECT_EQ(objects, expected.lastObject);
    }
}

// Reads the fourth number of an object's text, so "8,0,13,3,0," gives 3. An empty text leaves the
// 0, which is no picture of the sets below, so a cell without an object can be passed as "".
int pictureOf(const std::string& object) {
    int picture = 0;
    std::sscanf(object.c_str(), "%*d,%*d,%*d,%d", &picture);
    return picture;
}

TEST(DungeonLayouts, KeepTheirPicturesRingBlocksAndSharedLayers) {
    std::set<int> plain{12, 13};
    std::set<int> withHouses{3, 4, 5, 6, 7, 12, 13};
    std::set<int> withSeat = plain;
    for (int picture = 21; picture <= 39; ++picture) withSeat.insert(picture);
    const std::set<int> pictures[] = {withHouses, withHouses, plain, withSeat, plain};
    // Layout 4's seat, one picture a cell.
    const std::map<Cell, int> seat{{{8, 9}, 21},   {{8, 10}, 24},  {{8, 11}, 30},  {{9, 9}, 22},   {{9, 10}, 25},
                                   {{9, 11}, 31},  {{9, 12}, 36},  {{10, 9}, 23},  {{10, 10}, 26}, {{10, 11}, 32},
                                   {{10, 12}, 37}, {{11, 10}, 27}, {{11, 11}, 33}, {{11, 12}, 38}, {{12, 10}, 28},
                                   {{12, 11}, 34}, {{12, 12}, 39}, {{13, 10}, 29}, {{13, 11}, 35}};
    // The meadow of layouts 3 and 5, by row from 8, column from 8; 0 is no piece.
    const int meadow[6][7] = {{55, 56, 57, 58, 59, 60, 0}, {61, 62, 63, 64, 65, 66, 0}, {67, 68, 54, 54, 54, 69, 0},
                              {70, 71, 54, 54, 54, 72, 0}, {0, 73, 74, 75, 76, 77, 0},  {0, 0, 0, 0, 78, 79, 80}};
    std::map<Cell, int> woods[2];
    for (int style = 1; style <= 5; ++style) {
        SCOPED_TRACE(style);
        std::set<int> shown;
        for (const auto& [x, y] : allCells()) {
            const auto object = getDungeonResCfg(x, y, style);
            if (object) shown.insert(pictureOf(*object));
            // A cell outside the seat that shows a seat picture fails as well, since at() throws
            // for a cell the map does not hold.
            if (style == 4 && pictureOf(object.value_or("")) >= 21) {
                EXPECT_EQ(seat.at({x, y}), pictureOf(*object)) << x << "," << y;
            }
            // The outline of the square from 4 to 17, 52 cells in all. In layout 3 each must hold
            // picture 12 or 13; an empty cell reads as 0 and fails, so the ring has no gap.
            const bool isOnRing = (x == 4 || x == 17 || y == 4 || y == 17) && x >= 4 && x <= 17 && y >= 4 && y <= 17;
            if (style == 3 && isOnRing) {
                EXPECT_THAT(pictureOf(object.value_or("")), testing::AnyOf(12, 13)) << x << "," << y;
            }
            const auto decoration = getDungeonDecorateCfg(x, y, style);
            if (style == 3 && decoration) {
                EXPECT_TRUE(x >= 5 && x <= 16 && y >= 5 && y <= 16) << x << "," << y;
            }
            if (style >= 4 && decoration) woods[style - 4][{x, y}] = *decoration;
            const bool isInMeadow = x >= 8 && x <= 14 && y >= 8 && y <= 13;
            // Rows of the table are y and columns are x, both less 8: cell (10, 10) is
            // meadow[2][2], piece 54, and the terrain text is then "54,1".
            const int piece = isInMeadow ? meadow[y - 8][x - 8] : 0;
            const bool hasMeadow = style == 3 || style == 5;
            EXPECT_EQ(getDungeonTerrain(x, y, style),
                      hasMeadow && piece ? std::optional(std::to_string(piece) + ",1") : std::nullopt);
        }
        EXPECT_EQ(shown, pictures[style - 1]);
    }
    // The first test only shows that layouts 4 and 5 have equally many of each decoration; this
    // one shows that they stand on the same cells.
    EXPECT_EQ(woods[0], woods[1]);
    EXPECT_EQ(getDungeonDecorateCfg(1, 3, 1), 41);
    EXPECT_EQ(getDungeonDecorateCfg(2, 6, 1), 42);
    EXPECT_EQ(getDungeonResCfg(3, 4, 1), "1,0,13,12,0,");
}

TEST(DungeonLayouts, AnswerByCell) {
    EXPECT_EQ(getDungeonDecorateCfg(1, 19, 1), 46);
    EXPECT_EQ(getDungeonResCfg(7, 6, 1), "8,0,13,3,0,");
    EXPECT_EQ(getDungeonResCfg(1, 1, 1), std::nullopt);
    EXPECT_EQ(getDungeonTerrain(10, 10, 3), "54,1");
    EXPECT_EQ(getDungeonResCfg(8, 9, 4), "134,0,13,21,0,");
    EXPECT_EQ(getDungeonResCfg(6, 8, 5), "167,0,13,12,0,");
}

// The server's style names a data module, so only the five layouts' numbers are taken.
TEST(DungeonLayouts, OnlyAWholeLayoutNumberIsTaken) {
    const std::pair<double, int> cases[] = {{1, 1}, {5, 5}, {3, 3}, {2.5, 1}, {0, 1}, {6, 1}, {-2, 1}, {1e9, 1}};
    for (const auto& [style, layout] : cases) EXPECT_EQ(layoutNumber(style), layout) << style;
}

TEST(DungeonLayouts, AnUnknownStyleIsTheFirst) {
    for (const int style : {0, -3, 6}) EXPECT_EQ(getDungeonResCfg(3, 4, style), "1,0,13,12,0,");
}

}  // namespace
