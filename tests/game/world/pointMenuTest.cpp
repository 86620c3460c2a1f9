/*
 * Builds the pop-up menus of points on the world map and checks what they show and do: buttons by
 * tower ownership, the look and place of texts and icons, the recall of gatherers and the size of
 * the tower boxes. The tests make a row in memory, hand it to a positionInfoDialog function or to
 * the tower dialog, wait for the opening to finish and then read the visible items back by their
 * text or picture name. The screen and the sent requests are shared state, so a leftover from one
 * case can be taken for a result of the next.
 */
#include "game/rules/marchRecords.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/sceneNames.h"
#include "game/world/screens/watchTowerInfoDialog.h"
#include "platform/text.h"
#include "tests/game/world/worldTest.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/colors.h"

namespace {

using runtime::data::TbAllianceMember;

class PointMenus : public WorldTest {
protected:
    // Two offsets are kept because a button's group and its caption inside it can move
    // independently; the stream operator makes a failed comparison print both.
    struct Place {
        Point holder;  ///< The group that holds the text, in the menu's coordinates.
        Point text;    ///< The text in its group.
        bool operator==(const Place&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Place& place) {
            return out << place.holder.x << "," << place.holder.y << " + " << place.text.x << "," << place.text.y;
        }
    };

    /// Where each text of the menu stands once the menu has opened.
    static std::map<std::string, Place> placesIn(const MapPopup& menu) {
        // The positions are read after the opening has had 400 ms to run, since a menu still in
        // motion would give passing values.
        wait(400ms);
        std::map<std::string, Place> places;
        for (const auto& item : inspect::visibleItems()) {
            if (item.kind != inspect::Item::Kind::text) continue;
            Point holder;
            // The sum stops below the menu itself, so the menu's own place at the screen centre
            // does not enter the result. A text that lies directly in the menu keeps a holder of
            // (0, 0).
            for (auto group = item.object->parent(); group && group != Group(menu); group = group->parent())
                holder = holder + group->position();
            // Keyed by the text alone: where two visible texts read the same, the later one
            // replaces the earlier.
            places[item.name] = {holder, item.object->position()};
        }
        return places;
    }
};

TEST_F(PointMenus, ATowerOffersAnAttackOnlyWhenBuiltByAStranger) {
    struct Case {
        const char* builder;
        std::optional<std::string> alliance;
        int status;
        std::map<std::string, Point> buttons;
    };
    // A lone details button stands in the middle at (0, 120). When the attack joins it, the pair
    // moves to x -50 and 50 and up to y 115. The third and fourth cases differ in status alone,
    // which shows that a stranger's unfinished tower offers no attack.
    const std::vector<Case> cases{
        {"me", {}, towerStatus::built, {{"详情", {0, 120}}}},
        {"friend", "ours", towerStatus::built, {{"详情", {0, 120}}}},
        {"stranger", "theirs", towerStatus::building, {{"详情", {0, 120}}}},
        {"stranger", "theirs", towerStatus::built, {{"详情", {-50, 115}}, {"进攻", {50, 115}}}},
    };
    // Comes before the menus are built, since the friend's case rests on sharing the alliance
    // "ours".
    joinAlliance();
    for (const auto& [builder, alliance, status, buttons] : cases) {
        auto tower = makeRow(MapPoint{.id = "tower",
                                      .x = 291,
                                      .y = 314,
                                      .type = enums::worldPointType::WATCH_TOWER,
                                      .name = "铁无双",
                                      .status = status,
                                      .allianceId = alliance});
        tower->rid = builder;
        TowerReply state;
        state.Durable = 800;
        state.TotalDurable = 1000;
        const auto menu = positionInfoDialog::newWatchTowerDialog(tower, state);
        menu->setPosition(SCREEN_CENTER);
        const auto places = placesIn(menu);
        ASSERT_TRUE(places.contains("X:291 Y:314")) << builder;
        // The coordinates stay at the same place whether one button or two are shown.
        EXPECT_EQ(places.at("X:291 Y:314"), (Place{{0, -120}, {0, 12}})) << builder;
        for (const char* caption : {"详情", "进攻"}) {
            const auto button = buttons.find(caption);
            // A caption missing from the case's map must be absent from the screen too, so an
            // extra button fails as well as a missing one.
            if (button == buttons.end()) {
                EXPECT_FALSE(places.contains(caption)) << builder << " " << caption;
                continue;
            }
            ASSERT_TRUE(places.contains(caption)) << builder << " " << caption;
            EXPECT_EQ(places.at(caption).holder, button->second) << builder << " " << caption;
        }
        // placesIn reads the whole screen, so a menu left here would mix its texts with those of
        // the next case.
        display::remove(menu);
    }
}

TEST_F(PointMenus, TheCoordinatesOfAMineAndOfAMarchArePlainGold) {
    // An absent text gives an empty optional, which equals no number: the comparison with 0 below
    // fails for a missing text as well as for an outlined one.
    const auto outlineOf = [](const std::string& text) -> std::optional<double> {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == text) return item.object.as<display::TextObject>()->outlineWidth;
        }
        return {};
    };
    const auto colourOf = [](const std::string& text) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == text) return item.object->fill;
        }
        return Color{};
    };

    const auto mine = positionInfoDialog::newResInfoDialog(makeRow(
        MapPoint{.id = "mine", .x = 284, .y = 319, .type = enums::worldPointType::WOOD, .name = "林场", .lv = 2}));
    mine->setPosition(SCREEN_CENTER);
    wait(400ms);
    // Another text of the same menu does have an outline, which shows that the 0 expected for the
    // coordinates is particular to them.
    EXPECT_GT(outlineOf("木").value_or(0), 0);
    EXPECT_EQ(outlineOf("X:284 Y:319"), 0);
    EXPECT_EQ(colourOf("X:284 Y:319"), uiMod::getNewColorParams(13));
    display::remove(mine);

    // The march record carries no name; the menu is expected to show the player's own nickname.
    runtime::data::Role.NickName = "沈孤鸿";
    const auto march = positionInfoDialog::newArmyRoadInfoDialog(
        makeRow(FightRecord{.Id = "raid", .Status = enums::fightStatus::MARCH, .TargetX = 286, .TargetY = 321}));
    march->setPosition(SCREEN_CENTER);
    wait(400ms);
    EXPECT_GT(outlineOf("沈孤鸿").value_or(0), 0);
    EXPECT_EQ(outlineOf("出征 X:286 Y:321"), 0);
    EXPECT_EQ(colourOf("出征 X:286 Y:321"), uiMod::getNewColorParams(13));
}

TEST_F(PointMenus, AMineShowsItsIconAsDrawnAndItsRulesNumberedFromX96) {
    const auto find = [](const std::string& name) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == name) return item;
        }
        ADD_FAILURE() << name;
        return inspect::Item{};
    };
    const auto mine = positionInfoDialog::newResInfoDialog(makeRow(MapPoint{.id = "mine",
                                                                            .x = 284,
                                                                            .y = 319,
                                                                            .type = enums::worldPointType::WOOD,
                                                                            .name = "林场",
                                                                            .lv = 2,
                                                                            .resNum = 800}));
    mine->setPosition(SCREEN_CENTER);
    wait(400ms);
    // The same picture made on its own gives the natural size, so the comparison fails if the menu
    // scales its icon.
    const auto drawn = imageMod::create(globalGroup(), "other", 1, "small_res_3");
    const auto icon = find("small_res_3");
    EXPECT_EQ(icon.bounds.width(), drawn->boundsInParent().width());
    EXPECT_EQ(icon.bounds.height(), drawn->boundsInParent().height());
    EXPECT_EQ(icon.object->position(), Point(-35, -15));
    // The amount starts exactly where the icon ends, with no gap.
    EXPECT_EQ(find("800").bounds.xMin, icon.bounds.xMax);
    display::remove(drawn);
    display::remove(mine);

    positionInfoDialog::showMineRules();
    wait(400ms);
    for (const auto* number : {"1.", "2.", "3."}) EXPECT_EQ(find(number).bounds.xMin, 96) << number;
    // The rule's text follows its number directly, so its left edge depends on the width of "3.".
    EXPECT_EQ(find("采集资源矿，最后一击必得道具。").bounds.xMin, find("3.").bounds.xMax);
}

}  // namespace

// Gathering troops come home at once when their progress, rounded up, has reached 100 %; short of it the player is
// asked first and nothing goes out.
TEST_F(PointMenus, GatherersAreCalledHomeWithoutAQuestionOnlyAtAFullRoundedUpShare) {
    // Progress is since / length: 199 of 200 is 99.5 %, rounded up to 100, and goes home at once.
    // 197 of 200 is 98.5 %, rounded up to 99, and asks; it also leaves room for the clock to move
    // on a little without reaching 100. 300 of 200 is long past the end and needs no question.
    const struct {
        int since, length;
        bool asks;
    } cases[] = {{199, 200, false}, {197, 200, true}, {300, 200, false}, {1, 200, true}};
    for (const auto& [since, length, asks] : cases) {
        SCOPED_TRACE(since);
        // The question raised by the second case would otherwise still be on screen in the third,
        // which expects none; the sent requests are emptied for the same reason.
        globalGroup()->removeChildren();
        sent.clear();
        const auto march = makeRow<FightRecord>(
            {.Id = "g", .Status = enums::fightStatus::COLLECT, .StartTime = in(-since), .EndTime = in(length - since)});
        positionInfoDialog::recallGatherers(march);
        wait(20ms);
        EXPECT_EQ(isShown("返 回 主 城"), asks);
        EXPECT_EQ(sent.size(), asks ? 0U : 1U);
    }
}

// The tower's details stand in a box 470 high; its repair opens in one 550 high.
TEST_F(PointMenus, TheTowerDetailsAndItsRepairOpenInBoxesOfTheirHeights) {
    // Measures the second child of the topmost popup, so the popup in question must be the last
    // one added to the global group.
    const auto lastBoxHeight = [] {
        const auto popup = globalGroup()->child(globalGroup()->numChildren() - 1).as<display::GroupObject>();
        return popup->child(1)->boundsInParent().height();
    };
    MapPoint tower{.id = "t1", .x = 201, .y = 202};
    tower.rid = "me";
    watchTowerInfoDialog::create(tower, {.TowerStatus = 1, .Durable = 50, .TotalDurable = 100});
    wait(20ms);
    EXPECT_DOUBLE_EQ(lastBoxHeight(), 470);
    const auto repair = shown("修   复");
    ASSERT_FALSE(repair.empty());
    tap(repair.back()->localToContent());
    wait(100ms);
    // The button's caption has three spaces and this text has four, so finding it proves that the
    // repair has opened and that the next height is not that of the details box.
    ASSERT_TRUE(isShown("修    复"));
    EXPECT_DOUBLE_EQ(lastBoxHeight(), 550);
}
