#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "game/common/inputBox.h"
#include "game/common/renameBox.h"
#include "game/common/tagLabels.h"
#include "game/role/model/buffRecords.h"
#include "game/role/model/queueLimits.h"
#include "game/role/sceneNames.h"
#include "game/role/screens/curseEffects.h"
#include "game/role/screens/roleCard.h"
#include "game/role/screens/roleChangeHeadDialog.h"
#include "game/role/screens/roleLabelDialog.h"
#include "game/role/screens/roleLabelSetDialog.h"
#include "game/role/screens/skillDetailBox.h"
#include "game/role/screens/titleAchieveEffect.h"
#include "game/rules/allianceRecords.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "ui/widgets/colors.h"

namespace {

using RoleScreens = CommonScreenTest;

TEST_F(RoleScreens, OnlyTheSectHeadsToChooseFromWearTheSectBadge) {
    runtime::data::Role.RegionId = 3;
    runtime::data::Role.MasterId = 3;
    roleChangeHeadDialog::new_view(display::newGroup(), [] {});
    wait(10ms);
    // The current head is sect head 3 too, but only the list's first cell carries the badge.
    EXPECT_EQ(shown("menpai").size(), 1U);
}

TEST_F(RoleScreens, TheLeadershipLineRunsTheTotalAndItsPartsTogether) {
    display::make<roleDetailDialog::RoleCard>(display::newGroup());
    wait(10ms);
    const auto lines = inspect::visibleItems();
    const auto line = std::ranges::find_if(lines, [](const auto& item) { return item.name.starts_with("统率: "); });
    ASSERT_NE(line, lines.end());
    const auto total = logicMod::getBaseArmyNum() + logicMod::getExtraArmyNum();
    EXPECT_EQ(line->name,
              fmt::format("统率: {}({}+{})", total, logicMod::getBaseArmyNum(), logicMod::getExtraArmyNum()));
}

InputBox findInputBox(const Group& group) {
    for (const auto& child : group->children()) {
        if (const auto box = child.as<gameUiMod2::InputBoxObject>()) return box;
        if (const auto inner = child.as<display::GroupObject>()) {
            if (const auto box = findInputBox(inner)) return box;
        }
    }
    return {};
}

TEST_F(RoleScreens, AGiftCodeIsTypedInTheTypingColour) {
    roleLabelDialog::create(display::newGroup());
    wait(10ms);
    tap({508, 367});  // 兑换
    wait(10ms);
    const auto input = findInputBox(globalGroup());
    ASSERT_TRUE(input);
    input->inputField->focus();
    wait(10ms);
    EXPECT_EQ(input->inputField->textColor(), uiMod::getNewColorParams(uiMod::palette::disabled));
    input->inputField->dropFocus();
}

TEST_F(RoleScreens, ADiceNameStandsInTheRenameFieldInItsOwnColour) {
    gameUiMod2::roleRenameBox();
    wait(10ms);
    const auto input = findInputBox(globalGroup());
    ASSERT_TRUE(input);
    EXPECT_EQ(input->inputField->textColor(), uiMod::getNewColorParams(uiMod::palette::walnut));
    tap({508, 535});  // the dice
    wait(10ms);
    EXPECT_FALSE(input->text().empty());
    EXPECT_EQ(input->inputField->text(), input->text());
    EXPECT_EQ(input->inputField->textColor(), uiMod::getNewColorParams(uiMod::palette::disabled));
}

TEST_F(RoleScreens, EmptyTagSlotsAskToBeEditedInTheHintColour) {
    runtime::data::Role.TagList = R"({"Custom": ["", "剑"]})";
    roleLabelSetDialog::new_view(display::newGroup());
    wait(10ms);
    std::vector<std::pair<std::string, Color>> texts;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "点击编辑" || item.name == "剑") texts.emplace_back(item.name, item.object->fill);
    }
    const auto hint = uiMod::getNewColorParams(uiMod::palette::green);
    const auto light = uiMod::getNewColorParams(uiMod::palette::light);
    // The tag stands in its slot and among the current tags above.
    const std::pair edit{std::string("点击编辑"), hint};
    const std::pair tag{std::string("剑"), light};
    EXPECT_THAT(texts, testing::UnorderedElementsAre(edit, edit, tag, tag));
}

TEST_F(RoleScreens, ATemporarySkillInForceStillShowsWhatItNeedsBesideItsGoButton) {
    using enums::activeSkillType;
    load(runtime::data::TbSkill, R"([{"TalentType": 3, "TalentId": 4, "Available": 1, "UseTime": 1}])");
    runtime::data::TbAllianceMember.AllianceId = "1";
    runtime::data::TbAllianceMember.TotalDonate = 860;
    runtime::data::TbAllianceMember.Bill = 2400;
    runtime::tStatusCache["MoveToOffice"] = 1;
    const auto box = display::make<activateSkillBox::SkillBox>(display::newGroup());
    box->update(activateSkillMod::getSkillInfo(activeSkillType::TEMP_SKILL, 4),
                activateSkillMod::getSkillCfg(activeSkillType::TEMP_SKILL, 4).value());
    wait(10ms);
    EXPECT_TRUE(isShown("前   往"));
    EXPECT_TRUE(isShown("500/860"));
    EXPECT_TRUE(isShown("200/2400"));
    runtime::tStatusCache.erase("MoveToOffice");
    runtime::data::TbAllianceMember = {};
}

// Without a rename card the rename costs 200 ingots when no figure is set: the cost and the ingots held read in green
// from exactly 200, in red one short.
TEST_F(RoleScreens, TheRenameColoursItsPriceAgainstTheIngotsHeld) {
    expectHeldColours(
        {{200, "200/200", uiMod::palette::darkGreen}, {199, "200/199", uiMod::palette::deepRed}},
        [](std::int64_t held) { runtime::data::Role.GameGold = held; }, [] { gameUiMod2::roleRenameBox(); });
}

}  // namespace

namespace {

using RoleCelebrations = CommonScreenTest;

/// The alpha of the topmost mask over the screen's corner, or -1 when no mask lies there.
double cornerMaskAlpha() {
    const auto under = inspect::objectsAt({20, 40});
    if (under.empty()) return -1;
    const auto mask = std::dynamic_pointer_cast<display::ShapeObject>(under.front().pointer());
    return mask && mask->fill == Color::black() ? mask->alpha : -1;
}

// The casting stands on a mask of nine tenths, the losses on one of seven tenths; only the guards that were lost are
// listed, and no resource when none was lost.
TEST_F(RoleCelebrations, TheCastingAndTheLossesDarkenTheScreenByTheirOwnMasks) {
    const auto result =
        fromJson<CurseReply>(R"({"CurseEffect": 1, "HurtStat": {"1": 5, "2": 0}, "Resource": [0, 0, 0, 0, 0]})");
    curseEnemyListDialog::showCurse("南宫燕", result, counter());
    wait(50ms);
    EXPECT_DOUBLE_EQ(cornerMaskAlpha(), 0.9);
    for (int second = 0; second < 20 && calls == 0; ++second) wait(1s);
    ASSERT_EQ(calls, 1);
    wait(200ms);
    EXPECT_DOUBLE_EQ(cornerMaskAlpha(), 0.7);
    EXPECT_TRUE(isShown("南宫燕失去了"));
    const auto items = inspect::visibleItems();
    const auto losses = std::ranges::count_if(items, [](const auto& item) { return item.name.starts_with("-"); });
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(isShown("-5"));
    globalGroup()->removeChildren();
}

// A gained title is told on a mask of nine tenths.
TEST_F(RoleCelebrations, AGainedTitleDarkensTheScreenByNineTenths) {
    titleMod::showTitleAchieveEffect(101);
    wait(50ms);
    EXPECT_DOUBLE_EQ(cornerMaskAlpha(), 0.9);
    globalGroup()->removeChildren();
}

// The skill strip lies on a mask of seven tenths.
TEST_F(RoleCelebrations, TheSkillStripDarkensTheScreenBySevenTenths) {
    activateSkillBox::create();
    wait(50ms);
    EXPECT_DOUBLE_EQ(cornerMaskAlpha(), 0.7);
    globalGroup()->removeChildren();
}

// Tags are drawn three to a row from 120 across, system tags first and gaps closed up, each on a label at 0.9 of its
// width; editing a slot darkens the screen by eight tenths.
TEST_F(RoleCelebrations, TagsAreLaidOutInRowsOfThreeAndEditedOverAnEightTenthsMask) {
    const auto labels =
        roleLabelSetDialog::createShowGroup({.parent = display::newGroup(),
                                             .tagList = {.System = {"甲", "", "丙"}, .Custom = {"", "丁", "戊", "己"}},
                                             .setX = 200,
                                             .setY = 65});
    std::vector<Point> places;
    for (const auto& label : labels->children()) {
        places.push_back({label->x, label->y});
        EXPECT_DOUBLE_EQ(label->asGroup()->children().front()->xScale, 0.9);
    }
    EXPECT_EQ(places, (std::vector<Point>{{120, 0}, {320, 0}, {520, 0}, {120, 65}, {320, 65}}));
    globalGroup()->removeChildren();

    roleLabelSetDialog::new_view(display::newGroup());
    wait(10ms);
    const auto slots = shown("点击编辑");
    ASSERT_FALSE(slots.empty());
    tap(slots.front()->contentBounds().center());
    wait(50ms);
    EXPECT_DOUBLE_EQ(cornerMaskAlpha(), 0.8);
}

}  // namespace
