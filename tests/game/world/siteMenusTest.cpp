#include "game/rules/marchRecords.h"
#include "game/world/sceneNames.h"
#include "platform/shapes.h"
#include "platform/tween.h"
#include "tests/game/world/worldTest.h"
#include "tests/support/displayTree.h"

namespace {

using runtime::data::TbFightRecord;

class SiteMenus : public WorldTest {
protected:
    MapPopup openLand() {
        const auto menu = positionInfoDialog::newBlankAreaDialog(200, 201, counter());
        menu->setPosition(SCREEN_CENTER);
        wait(400ms);
        return menu;
    }
};

// Open land is outlined as one tile, a diamond 370 by 190, in half-clear white beneath the menu, and it fades as the
// menu closes.
TEST_F(SiteMenus, OpenLandIsOutlinedByAHalfClearTileThatFadesOnClosing) {
    const auto menu = openLand();
    const auto shapes = objectsUnder<display::ShapeObject>(menu);
    ASSERT_EQ(shapes.size(), 1U);
    const auto& tile = shapes[0];
    EXPECT_EQ(Object(menu->child(0)), Object(tile));
    EXPECT_EQ(tile->fill, Color::white(0.5));
    const auto bounds = tile->boundsInParent();
    EXPECT_DOUBLE_EQ(bounds.width(), 370);
    EXPECT_DOUBLE_EQ(bounds.height(), 190);
    EXPECT_EQ(bounds.center(), Point(0, 0));
    EXPECT_TRUE(tile->containsLocal({180, 0}));
    EXPECT_TRUE(tile->containsLocal({0, -90}));
    EXPECT_FALSE(tile->containsLocal({100, 60}));
    menu->close();
    wait(100ms);
    EXPECT_GT(tile->alpha, 0);
    EXPECT_LT(tile->alpha, 1);
}

// Any own army out, a gathering one too, keeps the city where it is; with none the relocation opens. The menu closes
// either way.
TEST_F(SiteMenus, AnyOwnArmyOutRefusesTheRelocation) {
    for (const bool isOut : {true, false}) {
        SCOPED_TRACE(isOut);
        TbFightRecord.clear();
        if (isOut) TbFightRecord.push_back(makeRow(FightRecord{.Id = "g", .Status = enums::fightStatus::COLLECT}));
        calls = 0;
        const auto menu = openLand();
        const auto move = shown("btn_world_move_to");
        ASSERT_EQ(move.size(), 1U);
        tap(move[0]->localToContent());
        wait(1s);
        EXPECT_EQ(isShown("当前有队列出战,无法搬迁。"), isOut);
        EXPECT_EQ(calls, isOut ? 0 : 1);
        EXPECT_TRUE(menu->isRemoved());
        globalGroup()->removeChildren();
        wait(3s);
    }
}

}  // namespace
