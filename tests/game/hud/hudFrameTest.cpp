/*
 * Checks where the HUD's parts stand, how they look and how far they slide. Most tests build a HUD
 * with createMainUi, let some time pass, find the parts by picture name or text and take the HUD
 * down with clean. The sender list is tested through its own scene instead, without a HUD. Several
 * places are fixed because flights and the tutorial aim at them, so a moved button has to be moved
 * there too.
 */
#include <gtest/gtest.h>

#include "game/common/mainUiMod.h"
#include "game/hud/mapScenes.h"
#include "game/hud/sceneNames.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/numberText.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

using HudFrame = CommonScreenTest;

// True slides the bar out and false brings it back. Each wait of 400 ms lets the slide end, so the
// exact resting places can be compared: -150 when out, 0 when in.
TEST_F(HudFrame, TheTopBarSlidesUpByItsOwnDistance) {
    const auto hud = mainUiMod::createMainUi({.parent = display::newGroup()});
    const auto topBar = hud->child(1);
    mainUiMod::mainUiDynEffect(true);
    wait(400ms);
    EXPECT_EQ(topBar->y, -150);
    mainUiMod::mainUiDynEffect(false);
    wait(400ms);
    EXPECT_EQ(topBar->y, 0);
    mainUiMod::clean();
}

TEST_F(HudFrame, TheIngotsUnderTheRechargeButtonAreAPlainText) {
    role.GameGold = 76543;
    // Outside the two main maps the top bar is hidden.
    mainUiMod::createMainUi({.parent = display::newGroup()})->child(1)->isVisible = true;
    wait(50ms);
    // The text is looked up through the same number formatting, so the test does not depend on how
    // 76543 is abbreviated.
    const auto ingots = shown(logicMod::transNum(role.GameGold));
    ASSERT_FALSE(ingots.empty());
    // The cast gives an empty result for a text that is not a stroked one.
    for (const auto& text : ingots) EXPECT_FALSE(text.as<uiMod::StrokeTextObject>());
    mainUiMod::clean();
}

// Two senders cover both cases: e1 has portrait number 2, e2 has none. The different numbers let
// each portrait be found by its picture name.
TEST_F(HudFrame, TheIntelligenceListShowsEachSenderLargerInTheHeadFrame) {
    load(runtime::data::TbEnemyFight,
         R"([{"Id": "e1", "Status": 1, "Name": "厉天行", "MId": 2, "ET": "2024-03-10 12:05:00"},
                                          {"Id": "e2", "Status": 1, "Name": "夜无声", "ET": "2024-03-10 12:06:00"}])");
    hudScenes::intelligence.show();
    wait(500ms);
    const auto photos = shown("head_photo2");
    ASSERT_EQ(photos.size(), 1U);
    EXPECT_EQ(photos.front()->xScale, 1.2);
    // A sender without a portrait number shows the first.
    EXPECT_EQ(shown("head_photo1").size(), 1U);
}

TEST_F(HudFrame, TheBagButtonStandsWhereTheAwardsFlyTo) {
    mainUiMod::createMainUi({.parent = display::newGroup()});
    wait(50ms);
    const auto bag = shown("btn_bag");
    ASSERT_EQ(bag.size(), 1U);
    // The centre is compared exactly, and its height is counted from the bottom of the screen, so
    // it holds for other screen heights.
    EXPECT_EQ(bag.front()->contentBounds().center(), Point(460, SCREEN_H - 50));
    mainUiMod::clean();
}

TEST_F(HudFrame, TheTrialsButtonStandsInTheMiddleOfWhereTheTutorialPointsAtIt) {
    mainUiMod::createMainUi({.parent = display::newGroup()});
    wait(50ms);
    const auto trials = shown("btn_defend");
    ASSERT_EQ(trials.size(), 1U);
    // Only the horizontal place is held here; the height is left open.
    EXPECT_EQ(trials.front()->contentBounds().center().x, 191);
    mainUiMod::clean();
}

TEST_F(HudFrame, TheResourceStripStandsWhereTheResourceFlightsAim) {
    mainUiMod::createMainUi({.parent = display::newGroup()})->child(1)->isVisible = true;
    wait(50ms);
    // Wood, food, iron and mithril in the slots 2 to 5 of the display order.
    for (const auto& [icon, x] :
         {std::pair{"small_res_3", 150}, {"small_res_4", 270}, {"small_res_2", 390}, {"small_res_5", 510}}) {
        const auto found = shown(icon);
        ASSERT_EQ(found.size(), 1U) << icon;
        EXPECT_EQ(found.front()->contentBounds().center(), Point(x, 20)) << icon;
    }
    mainUiMod::clean();
}

// An amount above what the storehouse protects stands out in colour 13; one equal to it is plain colour 1.
TEST_F(HudFrame, AmountsAboveTheProtectedOneStandOut) {
    // The building loaded below has this type, 14, and level 1, which makes 5000 the protected
    // amount.
    table("TcBuildingLevel", R"({"14": [{"Capacity": [5000, 0, 0, 0, 0]}]})");
    load(runtime::data::TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 1}])");
    role.Wood = 5000;
    role.Stone = 6000;
    role.Iron = 4000;
    mainUiMod::createMainUi({.parent = display::newGroup()})->child(1)->isVisible = true;
    wait(1100ms);
    // Each amount gives a different text, so each text finds a single resource: 5K equals the
    // limit, 6K is above it and 4K below.
    for (const auto& [text, colour] : {std::pair{"5K", 1}, {"6K", 13}, {"4K", 1}}) {
        const auto found = shown(text);
        ASSERT_EQ(found.size(), 1U) << text;
        EXPECT_EQ(found.front()->fill, uiMod::getNewColorParams(colour)) << text;
    }
    mainUiMod::clean();
}

// Sliding out, the invitation to an alliance leaves by 170 points to the left and the event buttons by 300 to the
// right; both come back to where they stood.
TEST_F(HudFrame, TheInvitationAndTheEventButtonsSlideOutByTheirOwnDistances) {
    mainUiMod::createMainUi({.parent = display::newGroup()});
    wait(50ms);
    // Gives the first visible object whose name begins this way, or an empty one, which the
    // assertions below catch.
    const auto find = [](std::string_view name) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.starts_with(name)) return item.object;
        }
        return Object{};
    };
    const auto invitation = find("enter_alliance_");
    const auto chest = find("circle_box");
    ASSERT_TRUE(invitation);
    ASSERT_TRUE(chest);
    // The resting places are taken before the slide, so the distances are measured from wherever
    // the parts stood. The objects found are kept and not searched for again, as a part that has
    // slid out may no longer be among the visible items.
    const double invitationX = invitation->contentBounds().center().x;
    const double chestX = chest->contentBounds().center().x;
    mainUiMod::mainUiDynEffect(true);
    wait(400ms);
    EXPECT_NEAR(invitation->contentBounds().center().x, invitationX - 170, 0.5);
    EXPECT_NEAR(chest->contentBounds().center().x, chestX + 300, 0.5);
    mainUiMod::mainUiDynEffect(false);
    wait(400ms);
    EXPECT_NEAR(invitation->contentBounds().center().x, invitationX, 0.5);
    EXPECT_NEAR(chest->contentBounds().center().x, chestX, 0.5);
    mainUiMod::clean();
}

}  // namespace
