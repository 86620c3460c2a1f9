/*
 * Opens the dialogs of forts, great buildings, watch towers, building sites and monsters, and
 * checks their layout on the display tree: how descriptions are cut into lines, which pictures are
 * absent, and where portraits and bubbles stand. Each test creates a dialog, waits until it has
 * been built, and then looks up texts by their content and pictures by their name. Dialogs are
 * removed before the next one opens, since the lookups cover the whole screen and would find
 * leftovers.
 */
#include <fmt/format.h>

#include "core/common/text.h"
#include "core/globals.h"
#include "game/world/model/cfgTransMod.h"
#include "game/world/model/crossServerMod.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/model/worldLookups.h"
#include "game/world/sceneNames.h"
#include "game/world/screens/watchTowerInfoDialog.h"
#include "game/world/screens/worldBuildingDialog.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

class FixedDialogs : public CommonScreenTest {
protected:
    /// Each line that the text is cut into by display units is a text of its own, 30 points below the one before.
    static void expectLines(const std::string& text, int units) {
        const auto lines = common::cut(text, units);
        // With a single line there would be no distance to measure, so the text has to be long
        // enough to be cut.
        ASSERT_GT(lines.size(), 1U) << text;
        std::optional<double> lastY;
        for (const auto& line : lines) {
            const auto items = inspect::visibleItems();
            // A line is looked up by its exact text, so a cut at any other place makes the search
            // fail.
            const auto found = std::ranges::find(items, line, &inspect::Item::name);
            ASSERT_NE(found, items.end()) << "not shown: " << line;
            // The text object must not wrap the line a second time.
            EXPECT_EQ(found->object.as<display::TextObject>()->lineCount(), 1) << line;
            const double y = found->bounds.center().y;
            if (lastY) {
                EXPECT_DOUBLE_EQ(y - *lastY, 30) << line;
            }
            lastY = y;
        }
    }
};

TEST_F(FixedDialogs, DescriptionsAreCutAtTheirDisplayUnitsInLines30PointsApart) {
    // The fort table is read on the next line, so the configuration has to be loaded first.
    cfgTransMod::init();
    const MapTile tile = cfgTransMod::getMapDungeonFort().begin()->first;
    const auto fort = worldMapLogicMod::getDungeonFortCfg(tile.x, tile.y);
    ASSERT_TRUE(fort);
    buildingInfoDialog::create({.fortCfg = fort});
    wait(500ms);
    // The four spaces of the indent are part of the text before it is cut, so they use up some of
    // the first line's 20 units.
    expectLines("    " + fort->Desc, 20);
    globalGroup()->removeChildren();
    wait(10ms);

    constexpr int capital = 1;
    buildingInfoDialog::create({.dialogId = capital});
    wait(500ms);
    // This dialog cuts at 19 units and has no indent, unlike the fort's.
    expectLines(crossServerMod::getWorldForceBuildingConfig(capital)->Desc, 19);
    // The large frame has no divider of its own, and its picture no backdrop.
    EXPECT_TRUE(shown("line_1").empty());
    EXPECT_TRUE(shown("building_bg").empty());
}

TEST_F(FixedDialogs, TheTowerAndBuildingDialogsLayNoLineOrPanelOfTheirOwn) {
    role.RoleGuid = "self";
    // The rid equals the role's RoleGuid, which makes the tower the player's own.
    const MapPoint tower{.id = "tower-1", .x = 10, .y = 12, .rid = "self"};
    TowerReply state;
    state.TowerStatus = 1;
    // With 90 of 100 the tower is damaged, so there is something to repair.
    state.Durable = 90;
    state.TotalDurable = 100;
    watchTowerInfoDialog::create(tower, state);
    wait(500ms);
    EXPECT_TRUE(shown("line_1").empty());
    const auto items = inspect::visibleItems();
    const auto repair = std::ranges::find(items, "修   复", &inspect::Item::name);
    ASSERT_NE(repair, items.end());
    tap(repair->bounds.center());
    wait(500ms);
    // The button has three spaces between its characters and this text four, so finding it proves
    // that the repair dialog has opened.
    ASSERT_TRUE(isShown("修    复"));
    EXPECT_TRUE(shown("line_1").empty());
    globalGroup()->removeChildren();
    wait(10ms);

    worldBuildingDialog::create(10, 12);
    wait(500ms);
    // Asserted first, because the checks for absent pictures would also pass if no dialog had
    // opened.
    ASSERT_TRUE(isShown("建造目标 : 哨塔"));
    EXPECT_TRUE(shown("line_1").empty());
    EXPECT_TRUE(shown("box_popup_content_1.png").empty());
}

}  // namespace

// The drops' heading has a line under it; the heading of a monster's task has none.
TEST_F(FixedDialogs, OnlyTheDropsHeadingIsUnderlined) {
    // Without a showCfg the dialog has the one line of the drops' heading; with one it shows the
    // task, and no line is expected.
    const std::pair<std::optional<PointShowCfg>, std::size_t> cases[]{{std::nullopt, 1},
                                                                      {PointShowCfg{.OwnerName = "峨眉"}, 0}};
    for (const auto& [show, lines] : cases) {
        monsterInfoDialog::create(std::make_shared<MapPoint>(MapPoint{.lv = 3,
                                                                      .monsterType = 1,
                                                                      .showCfg = show,
                                                                      .taskType = "悬赏",
                                                                      .taskIntro = "击退",
                                                                      .taskDesc = "山中恶徒"}));
        wait(600ms);
        EXPECT_EQ(shown("line_1").size(), lines) << lines;
        // Clears the stage, so that the line of the first case isn't counted in the second.
        display::stage()->removeChildren();
    }
}

// The portrait of a kind 4 stands 25 points right of the usual place, of a kind 5 30 points and of a kind 10 25 points
// left of it; the speech bubble stands 10 points higher for the kinds 6 and 8, 35 for 9 and 11, and 40 for 10.
TEST_F(FixedDialogs, SomeKindsMoveTheirPortraitOrTheirBubble) {
    // Returns a mixed point: x is the centre of the portrait and y the centre of the bubble, as
    // those are the only directions in which they move.
    const auto placeOf = [](int kind) {
        monsterInfoDialog::create(std::make_shared<MapPoint>(MapPoint{.lv = 1, .monsterType = kind}));
        wait(1s);
        const auto portrait = shown(fmt::format("monster_{}.png", kind));
        const auto bubble = shown("dialog_box");
        EXPECT_EQ(portrait.size(), 1U) << kind;
        EXPECT_EQ(bubble.size(), 1U) << kind;
        // A missing picture has failed the checks above already; the 0 keeps the code from reading
        // an empty list.
        const Point place{portrait.empty() ? 0 : portrait[0]->contentBounds().center().x,
                          bubble.empty() ? 0 : bubble[0]->contentBounds().center().y};
        display::stage()->removeChildren();
        return place;
    };
    // Kind 1 is the measure for the others, so the test needs no absolute positions.
    const Point usual = placeOf(1);
    const struct {
        int kind;
        double portraitShift;
        double bubbleLift;
    } cases[]{{2, 0, 0}, {4, 25, 0}, {5, -30, 0}, {6, 0, 10}, {8, 0, 10}, {9, 0, 35}, {10, -25, 40}, {11, 0, 35}};
    for (const auto& kind : cases) {
        const Point place = placeOf(kind.kind);
        EXPECT_NEAR(place.x - usual.x, kind.portraitShift, 0.01) << kind.kind;
        // Subtracted the other way round than x, because y grows downwards and a lift should come
        // out positive.
        EXPECT_NEAR(usual.y - place.y, kind.bubbleLift, 0.01) << kind.kind;
    }
}
