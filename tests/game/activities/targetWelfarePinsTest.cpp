/*
 * Checks the dialog of the welfare goals, whose tiers are reached by a level, a fighting power or
 * a trial section. A row with a standing and a few tiers goes into the dialog, some frames are
 * run, and the visible items are matched by their exact text. Controls carry no tier number, so
 * they are assigned to a tier by their height relative to that tier's label. The row is shared
 * with the dialog, which may write to it, as the trials test relies on.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/screens/welfareDialogs.h"
#include "game/trials/model/trialsMod.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tests/game/activities/welfareScreens.h"
#include "tests/support/requestTest.h"

namespace {

using namespace testing;
using TargetWelfare = RequestTest;

// The award is the same for every tier, so only the target, the showing threshold and the state
// differ between them.
WelfareTier tier(std::int64_t target, std::int64_t showFrom, ClaimState state) {
    return {.target = target,
            .showFrom = showFrom,
            .awards = {{.Type = enums::goodsType::GAME_GOLD, .Id = 0, .Count = 5}},
            .state = state};
}

// Each kind of target names its standing, its tiers and its info in its own words, with its own title and banner;
// tiers stand 180 apart, those shown from beyond the standing are left out, and each tier's control follows its
// record: a live button with a red dot, the stamp once claimed, a grey button before it is reached.
TEST_F(TargetWelfare, EachKindSpeaksItsOwnWordsAndEachTierShowsItsControl) {
    struct Case {
        WelfareType type;
        const char* infoTitle;
        const char* tierLabel;
        const char* statusLabel;
        const char* infoText;
    };
    const Case cases[] = {
        {WelfareType::roleLevel, "城主进阶",
         "城主等级 : ", "当前城主等级 : ", "可以通过剿灭土匪、提升建筑等级、使用经验丹、完成主城任务来提升城主等级。"},
        {WelfareType::fightPower, "战力提升",
         "战力 : ", "当前战力 : ", "可以通过提升城主战斗力、侍卫战斗力、建造升级建筑和修炼秘籍来提高战力。"},
        {WelfareType::mainHall, "正殿升级",
         "正殿等级 : ", "当前正殿等级 : ", "可以通过升级解锁主城关联建筑来解锁升级正殿。"},
    };
    for (const auto& [type, infoTitle, tierLabel, statusLabel, infoText] : cases) {
        // The type's number is part of the title and banner names, so each kind must bring its own
        // pictures.
        const int number = static_cast<int>(type);
        SCOPED_TRACE(number);
        // The standing of 25 is set against the thresholds: the tier of 20 shows from exactly 25
        // and is listed, while the tier of 40 shows from 26 and is left out. The three listed
        // tiers have one state each.
        const auto row = std::make_shared<WelfareRow>(WelfareRow{
            .Type = type,
            .EndTime = in(3600),
            .Value = 25,
            .tiers = {tier(10, 0, ClaimState::claimable), tier(20, 25, ClaimState::claimed),
                      tier(30, 0, ClaimState::notReached), tier(40, 26, ClaimState::notReached)},
        });
        const auto dialog = targetWelfareDialog::create(display::newGroup(globalGroup()), row, {});
        settle();
        for (const std::string& name :
             {fmt::format("text_title_activity_{}", number),
              fmt::format("assets/unpack/other/activity_bg_{}.jpg", number),
              std::string("assets/unpack/bg/alliance_basic_setting_bg.jpg"),
              std::string("assets/unpack/bg/scene_bg_5.jpg"), statusLabel + std::string("25")}) {
            EXPECT_EQ(itemsNamedTopFirst(name).size(), 1U) << name;
        }
        // Names are compared whole, so the tier label does not also match the status line, which
        // contains the same words after 当前.
        const auto first = itemsNamedTopFirst(tierLabel + std::string("10"));
        const auto second = itemsNamedTopFirst(tierLabel + std::string("20"));
        const auto third = itemsNamedTopFirst(tierLabel + std::string("30"));
        ASSERT_EQ(first.size(), 1U);
        ASSERT_EQ(second.size(), 1U);
        ASSERT_EQ(third.size(), 1U);
        EXPECT_NEAR(second[0].bounds.center().y - first[0].bounds.center().y, 180, 0.5);
        EXPECT_NEAR(third[0].bounds.center().y - second[0].bounds.center().y, 180, 0.5);
        EXPECT_TRUE(itemsNamedTopFirst(tierLabel + std::string("40")).empty());

        const auto stamps = itemsNamedTopFirst("award_got");
        ASSERT_EQ(stamps.size(), 1U);
        // Tiers are 180 apart, so whatever lies within 90 of a label belongs to that label's row.
        EXPECT_NEAR(stamps[0].bounds.center().y, second[0].bounds.center().y, 90);
        const auto dots = itemsNamedTopFirst("num_red_point");
        ASSERT_EQ(dots.size(), 1U);
        // The only dot lies above the top of the second label, which places it in the first row,
        // the claimable one.
        EXPECT_LT(dots[0].bounds.center().y, second[0].bounds.yMin);
        const auto buttons = itemsNamedTopFirst("领   取");
        ASSERT_FALSE(buttons.empty());
        for (const auto& label : buttons) {
            EXPECT_GT(std::abs(label.bounds.center().y - second[0].bounds.center().y), 90) << "no button once claimed";
        }
        // a grey button: in the row not reached, not in the claimable one
        const auto greyLabelNear = [&buttons](const inspect::Item& rowLabel) {
            return std::ranges::any_of(buttons, [&rowLabel](const inspect::Item& label) {
                return std::abs(label.bounds.center().y - rowLabel.bounds.center().y) < 90 && isGrey(label.object);
            });
        };
        EXPECT_FALSE(greyLabelNear(first[0]));
        EXPECT_TRUE(greyLabelNear(third[0]));

        ASSERT_FALSE(itemsNamedTopFirst("btn_info").empty());
        tapAt(itemsNamedTopFirst("btn_info")[0].bounds.center());
        // The info text may be broken into lines or spread over several items. Joining all visible
        // names and dropping the line breaks lets the sentence be found however it was laid out.
        std::string text;
        for (const auto& item : inspect::visibleItems()) text += item.name;
        std::erase(text, '\n');
        EXPECT_THAT(text, HasSubstr(infoTitle));
        EXPECT_THAT(text, HasSubstr(infoText));
        // Empties the whole global group instead of removing only the dialog, so that what the
        // info button opened there goes too and the next kind's exact counts start afresh.
        globalGroup()->removeChildren();
    }
}

// The trials name their sections by chapter and section, and a standing of nothing counts as the first section.
TEST_F(TargetWelfare, TheTrialsNameTheirSectionsAndStartFromTheFirst) {
    // The expected names are built from the trials configuration, so they follow its contents; a
    // section that is not found gives a question mark.
    const auto sectionName = [](int id) {
        const auto section = trialsMod::getTrialsSectionCfgById(id);
        return section ? fmt::format("第{}章 {}.{}", section->ChapterId, section->SectionId, section->TrainName)
                       : std::string("?");
    };
    const auto row = std::make_shared<WelfareRow>(WelfareRow{
        .Type = WelfareType::trials,
        .EndTime = in(3600),
        .Value = 0,
        .tiers = {tier(2, 1, ClaimState::notReached), tier(3, 2, ClaimState::notReached)},
    });
    const auto dialog = targetWelfareDialog::create(display::newGroup(globalGroup()), row, {});
    settle();
    // The dialog writes the raised standing back into the caller's row. With 1, the tier of
    // section 2, shown from 1, is listed and the tier of section 3, shown from 2, is not; with 0,
    // neither would be.
    EXPECT_EQ(row->Value, 1);
    for (const std::string& name :
         {"已通关 : " + sectionName(1), "通关 : " + sectionName(2), std::string("text_title_activity_6"),
          std::string("assets/unpack/other/activity_bg_6.jpg")}) {
        EXPECT_EQ(itemsNamedTopFirst(name).size(), 1U) << name;
    }
    EXPECT_TRUE(itemsNamedTopFirst("通关 : " + sectionName(3)).empty());
    display::remove(dialog);
}

}  // namespace
