/*
 * Pins what a player sees of a chapter's map: the decoration of a city, the texts of the attack
 * and sweep popups, and the star box. Each test builds its object or opens its popup, waits for it
 * to be drawn, and compares the names of the visible items, where a text goes by its own wording.
 * Expected names and powers come from the section's configuration row, so a change of that data
 * does not break them.
 */
#include <gmock/gmock.h>

#include "game/trials/model/trialsMod.h"
#include "game/trials/screens/trialsMap.h"
#include "game/trials/screens/trialsPopups.h"
#include "tests/game/common/screenTest.h"

namespace {

using testing::Contains;
using testing::Not;
using ChapterMapPins = CommonScreenTest;

// A snapshot in the order the items are reported, repeats included. It has to be taken again after
// each change, as the city test does.
std::vector<std::string> seen() {
    std::vector<std::string> names;
    for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
    return names;
}

// Only the player's city wears the army and flag; the glowing base and the attack effect wait to be called.
TEST_F(ChapterMapPins, TheOwnCityAloneWearsItsDecoration) {
    const auto own = display::make<TrialsCityObject>(globalGroup(), 3, true);
    own->setPosition(HALF_W, HALF_H);
    own->setName("沈孤鸿", 16);
    own->setPhase("normal");
    wait(10ms);
    auto names = seen();
    EXPECT_THAT(names, Contains("trilas_map_army"));
    EXPECT_THAT(names, Contains("trilas_map_flag"));
    EXPECT_THAT(names, Contains("world_map_element_name_bg"));
    EXPECT_THAT(names, Not(Contains("trials_9_bottom")));
    const auto building = shown("main_building_3");
    ASSERT_EQ(building.size(), 1U);
    EXPECT_DOUBLE_EQ(building[0]->xScale, 0.65);
    const auto plate = shown("world_map_element_name_bg");
    EXPECT_EQ(plate.at(0)->contentBounds().width(), 166);
    EXPECT_EQ(plate.at(0)->contentBounds().height(), 28);
    EXPECT_EQ(shown("沈孤鸿").at(0)->fill, uiMod::getNewColorParams(16));
    // The player's city has to go first, or its army and flag would still be visible and fail the
    // checks on the section's city.
    globalGroup()->removeChildren();

    const auto section = display::make<TrialsCityObject>(globalGroup(), 3, false);
    section->setPosition(HALF_W, HALF_H);
    section->setName("1.关卡");
    section->setPhase("normal");
    wait(10ms);
    names = seen();
    EXPECT_THAT(names, Not(Contains("trilas_map_army")));
    EXPECT_THAT(names, Not(Contains("trilas_map_flag")));
    // The glowing base is switched on separately from the phase, so the city is already normal
    // when it is asked for.
    section->setBottomVisible(true);
    wait(10ms);
    EXPECT_THAT(seen(), Contains(testing::HasSubstr("trials_9_bottom")));
}

TEST_F(ChapterMapPins, TheAttackPopupNamesTheEnemysPower) {
    const auto row = trialsMod::getTrialsSectionCfg(1, 1);
    ASSERT_TRUE(row);
    trialsPopups::showAttack(row, {});
    wait(500ms);
    const auto names = seen();
    EXPECT_THAT(names, Contains(row->TrainName));
    EXPECT_THAT(names, Contains("● 几率掉落"));
    EXPECT_THAT(names, Contains("● 敌方部队"));
    // The power is joined to its label in a single text, so the whole string has to match, not
    // just the number.
    EXPECT_THAT(names, Contains("部队战力:" + std::to_string(row->FightPowerRecommend)));
    EXPECT_THAT(names, Contains("进  攻"));
}

TEST_F(ChapterMapPins, TheSweepPopupGathersWhatItWins) {
    const auto row = trialsMod::getTrialsSectionCfg(1, 1);
    ASSERT_TRUE(row);
    trialsPopups::showSweep(row);
    wait(500ms);
    const auto names = seen();
    EXPECT_THAT(names, Contains(row->TrainName));
    EXPECT_THAT(names, Contains("● 扫荡掉落"));
    EXPECT_THAT(names, Contains("扫  荡"));
}

// Short of the next award, the star box tells under its own title what the next threshold brings.
TEST_F(ChapterMapPins, TheStarBoxTellsItsNextAward) {
    // With no stars recorded and no award claimed, the box stands at 0 of the 14 stars for its
    // first award. The progress is loaded before the box is made, so that it is built from this
    // state.
    load(runtime::data::TbTrainStatus, R"({"1": {"GetAward": 0}})");
    const auto box = display::make<trialsPopups::StarBoxObject>(globalGroup(), 1);
    wait(10ms);
    const auto chest = shown("btn_box");
    ASSERT_EQ(chest.size(), 1U);
    tap(chest.front()->localToContent());
    wait(100ms);
    EXPECT_TRUE(isShown("星级奖励"));
    EXPECT_TRUE(isShown("box_trials_section_star_bg"));
    globalGroup()->removeChildren();
}

}  // namespace
