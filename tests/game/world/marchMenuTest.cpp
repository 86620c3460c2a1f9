/*
 * Checks the menus that open on a march or on a mine: their title and which buttons stand where.
 * Each case builds a row, opens the dialog, and has placesIn turn the visible texts into a map
 * from caption to place, which expectButtons compares with the wanted layout. The texts are
 * gathered without regard to the menu they belong to, so a case has to take its menu off the stage
 * before the next one opens.
 */
#include <fmt/format.h>

#include "game/rules/marchRecords.h"
#include "game/world/sceneNames.h"
#include "tests/game/world/worldTest.h"

namespace {

using enum enums::fightStatus;

class MarchMenu : public WorldTest {
protected:
    /// Each of these captions stands where the buttons put it, or is missing when they hold none.
    static void expectButtons(const std::map<std::string, Point>& places, std::initializer_list<const char*> captions,
                              const std::map<std::string, Point>& buttons) {
        // Only the listed captions are looked at, so a caller has to name each button that may
        // appear, including those that its case wants missing.
        for (const char* caption : captions) {
            const auto wanted = buttons.find(caption);
            if (wanted == buttons.end()) {
                EXPECT_FALSE(places.contains(caption)) << caption;
                continue;
            }
            // This ends only the helper, before at() would throw; callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE to end the test as well.
            ASSERT_TRUE(places.contains(caption)) << caption;
            EXPECT_EQ(places.at(caption), wanted->second) << caption;
        }
    }

    /// The texts of the opened menu with the place of the group that holds each, in the menu's coordinates.
    static std::map<std::string, Point> placesIn(const MapPopup& menu) {
        wait(400ms);
        std::map<std::string, Point> places;
        for (const auto& item : inspect::visibleItems()) {
            if (item.kind != inspect::Item::Kind::text) continue;
            Point holder;
            // Starts at the text's parent, so the offset of a caption inside its button does not
            // count, and stops below the menu, so the menu's own position does not either. A text
            // outside the menu runs on until there is no parent.
            for (auto group = item.object->parent(); group && group != Group(menu); group = group->parent())
                holder = holder + group->position();
            // Of two equal texts the one visited last keeps the entry.
            places[item.name] = holder;
        }
        return places;
    }
};

// The title tells where the march is bound: its target on the way out, the own city on the way home; the buttons
// follow its status.
TEST_F(MarchMenu, TheTitleAndTheButtonsFollowTheStatus) {
    // The own city and the target differ in both coordinates, so a title that took the wrong one
    // cannot pass.
    role.X = 285;
    role.Y = 320;
    const struct {
        enums::fightStatus status;
        const char* title;
        // The place depends on how many buttons there are: three stand at x -90, 0 and 90 with the
        // middle one lower, two at -50 and 50, one at 0. Marches on their way home lack the recall
        // button "召回", and spies lack the troops button "部队".
        std::map<std::string, Point> buttons;
    } cases[] = {
        {MARCH, "出征 X:290 Y:316", {{"部队", {-90, 100}}, {"召回", {0, 120}}, {"加速", {90, 100}}}},
        {GO_DEFEND, "前往驻军X:290 Y:316", {{"部队", {-90, 100}}, {"召回", {0, 120}}, {"加速", {90, 100}}}},
        {RETURN, "返回 X:285 Y:320", {{"部队", {-50, 115}}, {"加速", {50, 115}}}},
        {CALL_BACK, "召回X:285 Y:320", {{"部队", {-50, 115}}, {"加速", {50, 115}}}},
        {GO_SPY, "侦察 X:290 Y:316", {{"召回", {-50, 115}}, {"加速", {50, 115}}}},
        {SPY_RETURN, "返回 X:285 Y:320", {{"加速", {0, 120}}}},
        {SPY_CALL_BACK, "侦察召回X:285 Y:320", {{"加速", {0, 120}}}},
    };
    for (const auto& [status, title, buttons] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        const auto menu = positionInfoDialog::newArmyRoadInfoDialog(makeRow(FightRecord{
            .Id = "m", .Status = status, .TargetX = 290, .TargetY = 316, .StartTime = in(0), .EndTime = in(60)}));
        menu->setPosition(SCREEN_CENTER);
        const auto places = placesIn(menu);
        EXPECT_TRUE(places.contains(title)) << testing::PrintToString(places);
        ASSERT_NO_FATAL_FAILURE(expectButtons(places, {"部队", "召回", "加速"}, buttons));
        display::remove(menu);
        // Gives the removal time to take effect, so that the next case does not find the captions
        // of this menu.
        wait(20ms);
    }
}

// A mine's buttons follow who gathers there: the own troops, an ally, another player or nobody. An occupier's
// alliance without an occupier counts as nobody.
TEST_F(MarchMenu, AMinesButtonsFollowWhoGathersThere) {
    // The alliance joined here is what makes "ours" in the table the own side and "theirs" a
    // foreign one.
    joinAlliance();
    const struct {
        const char* name;
        std::optional<std::string> defender, alliance;
        bool isOwn;
        // Four buttons spread over x -115, -45, 45 and 115, the inner two lower. Only another
        // player's mine offers both "侦察", to spy, and "进攻", to attack.
        std::map<std::string, Point> buttons;
    } cases[] = {
        {"own", "我", "ours", true, {{"详情", {-50, 115}}, {"返回", {50, 115}}}},
        {"ally", "盟友", "ours", false, {{"说明", {-50, 115}}, {"信息", {50, 115}}}},
        {"other",
         "路人",
         "theirs",
         false,
         {{"说明", {-115, 90}}, {"信息", {-45, 120}}, {"侦察", {45, 120}}, {"进攻", {115, 90}}}},
        {"free", std::nullopt, "ours", false, {{"说明", {-50, 115}}, {"采集", {50, 115}}}},
    };
    for (const auto& [name, defender, alliance, isOwn, buttons] : cases) {
        SCOPED_TRACE(name);
        // A gathering march left over from the first case would make the later mines look like the
        // own one.
        runtime::data::TbFightRecord.clear();
        if (isOwn) {
            // The march gathers on the mine's very square, (210, 211); this is how the own case
            // differs beyond the names on the mine.
            runtime::data::TbFightRecord.push_back(makeRow(FightRecord{
                .Id = "g", .Status = COLLECT, .TargetX = 210, .TargetY = 211, .StartTime = in(-5), .EndTime = in(60)}));
        }
        auto mine = makeRow(MapPoint{.id = "mine",
                                     .x = 210,
                                     .y = 211,
                                     .type = enums::worldPointType::WOOD,
                                     .name = "林场",
                                     .lv = 2,
                                     .allianceId = alliance});
        mine->defendName = defender;
        const auto menu = positionInfoDialog::newResInfoDialog(mine);
        menu->setPosition(SCREEN_CENTER);
        const auto places = placesIn(menu);
        ASSERT_NO_FATAL_FAILURE(
            expectButtons(places, {"说明", "采集", "详情", "返回", "信息", "侦察", "进攻"}, buttons));
        // The mine is of kind WOOD in every case, so its one-word title stays the same whoever
        // gathers there.
        EXPECT_TRUE(places.contains("木"));
        display::remove(menu);
        wait(20ms);
    }
}

// A mine's title names its kind by one word: iron, wood, food or mithril.
TEST_F(MarchMenu, AMinesTitleNamesItsKind) {
    // The enum's names do not match the words for the last two: STONE shows "粮", food, and FOOD
    // shows "银", mithril.
    const std::pair<enums::worldPointType, const char*> kinds[] = {{enums::worldPointType::IRON, "铁"},
                                                                   {enums::worldPointType::WOOD, "木"},
                                                                   {enums::worldPointType::STONE, "粮"},
                                                                   {enums::worldPointType::FOOD, "银"}};
    for (const auto& [type, word] : kinds) {
        const auto menu = positionInfoDialog::newResInfoDialog(
            makeRow(MapPoint{.id = "mine", .x = 210, .y = 211, .type = type, .name = "矿", .lv = 1, .resNum = 50}));
        menu->setPosition(SCREEN_CENTER);
        const auto places = placesIn(menu);
        EXPECT_TRUE(places.contains(word)) << word;
        // The amount left in the mine stands as a text of its own, as does the position.
        EXPECT_TRUE(places.contains("50")) << word;
        EXPECT_TRUE(places.contains("X:210 Y:211")) << word;
        display::remove(menu);
        wait(20ms);
    }
}

}  // namespace
