#include "game/dungeon/model/dungeonLayout.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using namespace dungeonMod;

using Cell = std::pair<int, int>;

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
        std::optional<Cell> opening;
        int terrain = 0;
        std::map<int, int> decorations;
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
    int objects = 0;
    for (const auto& expected : layouts) {
        SCOPED_TRACE(++style);
        EXPECT_EQ(getDungeonSize(style), 20);
        EXPECT_EQ(getDungeonBasePath(), expected.tile);
        EXPECT_EQ(getDungeonBeginPos(), expected.opening);
        int terrain = 0;
        std::map<int, int> decorations;
        for (const auto& [x, y] : allCells()) {
            if (getDungeonTerrain(x, y)) ++terrain;
            if (const auto id = getDungeonDecorateCfg(x, y)) ++decorations[*id];
            if (const auto object = getDungeonResCfg(x, y)) {
                EXPECT_THAT(*object, testing::StartsWith(std::to_string(++objects) + ",0,13,"));
            }
        }
        EXPECT_EQ(terrain, expected.terrain);
        EXPECT_EQ(decorations, expected.decorations);
        EXPECT_EQ(objects, expected.lastObject);
    }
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
