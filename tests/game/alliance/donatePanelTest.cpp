#include "game/alliance/screens/donateDialog.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using DonatePanel = RequestTest;

/// The shown pictures and texts of the technology panel's experience line, once the panel has slid in.
std::vector<std::string> experienceLine() {
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    std::vector<std::string> names;
    for (const auto& item : inspect::visibleItems()) {
        const Point centre = item.bounds.center();
        // The line stands at height 310, from its icon at 205 to past the bar's text at 385.
        if (std::abs(centre.y - 310) < 15 && centre.x > 180 && centre.x < 470) names.push_back(item.name);
    }
    return names;
}

// The experience line is the icon, the bar and its text together: at the top level all of it gives way to the top
// picture, and below a level that the alliance has not reached the waiting text stands alone in its place.
TEST_F(DonatePanel, TheExperienceLineGivesWayWholeToTheTopPictureOrTheWaitingText) {
    table("TcAllianceTechLevel", R"([
        {"Id": 1, "TechId": 3, "Level": 1, "UpgradeExp": 0, "BuffValue": 1},
        {"Id": 2, "TechId": 3, "Level": 2, "UpgradeExp": 100, "BuffValue": 2, "UnlockCond": {"Level": 4}}])");
    const AllianceTechRow tech{.Id = 3, .TechName = "木材产量", .MaxLevel = 2};

    struct Case {
        int level;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {2, {"top_level"}},
        {1, {"联盟等级lv4后可继续升级"}},
    };
    for (const auto& [level, expected] : cases) {
        const auto panel = donateDialog::open(
            {.tech = tech, .progress = {.TechId = 3, .TechLv = level}, .roleDonateTime = {0, 0, 0, 0, 0}});
        EXPECT_EQ(experienceLine(), expected) << "level " << level;
        display::remove(panel);
    }
    // Where the alliance allows the next level, the whole line shows.
    const auto panel =
        donateDialog::open({.tech = tech, .progress = {.TechId = 3, .TechLv = 1, .TechExp = 40}, .allianceLevel = 4});
    EXPECT_THAT(experienceLine(), testing::IsSupersetOf({"alliance_exp", "40/100"}));
    display::remove(panel);
}

// A resource reaches the day's limit at its fifth donation: its row then shows the notice in place of its buttons.
TEST_F(DonatePanel, ARowClosesAtTheDaysLimitAndNotBefore) {
    const AllianceTechRow tech{.Id = 3, .TechName = "木材产量", .MaxLevel = 10};
    // Today's donations by resource: crystal, iron, wood, food, mithril.
    const auto panel =
        donateDialog::open({.tech = tech, .progress = {.TechId = 3, .TechLv = 1}, .roleDonateTime = {0, 5, 4, 0, 6}});
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    std::vector<std::string> names;
    for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
    EXPECT_EQ(std::ranges::count(names, "已达本日捐献上限"), 2) << "iron at 5 and mithril at 6";
    EXPECT_THAT(names, testing::IsSupersetOf({"(5/5)", "(4/5)", "(0/5)", "(6/5)"}));
    // A full count and the notice in their colours; a count below the limit is not written as full.
    const auto colourOf = [](std::string_view text) {
        const auto items = inspect::visibleItems();
        const auto found = std::ranges::find(items, std::string(text), &inspect::Item::name);
        return found == items.end() ? std::optional<Color>() : std::optional(found->object->fill);
    };
    EXPECT_EQ(colourOf("(5/5)"), uiMod::getNewColorParams(7));
    EXPECT_EQ(colourOf("(6/5)"), uiMod::getNewColorParams(7));
    EXPECT_NE(colourOf("(4/5)"), uiMod::getNewColorParams(7));
    EXPECT_EQ(colourOf("已达本日捐献上限"), uiMod::getNewColorParams(9));
    display::remove(panel);
}

// Each row prices and rewards the donation after today's count: the resource, the ingots, and both gains.
TEST_F(DonatePanel, ARowPricesTheNextDonationOfTheDay) {
    const AllianceTechRow tech{.Id = 3, .TechName = "木材产量", .MaxLevel = 10};
    const auto panel =
        donateDialog::open({.tech = tech, .progress = {.TechId = 3, .TechLv = 1}, .roleDonateTime = {0, 0, 4, 1, 3}});
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    std::vector<std::string> names;
    for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
    // Iron's first, wood's fifth, food's second and mithril's fourth donation.
    EXPECT_THAT(names, testing::IsSupersetOf({"2K", "400K", "20K", "10K"}));
    EXPECT_THAT(names, testing::IsSupersetOf({"5", "75", "15", "50"}));
    EXPECT_THAT(names, testing::IsSupersetOf({"+1", "+2", "+5", "+10", "+4", "+8"}));
    display::remove(panel);
}

}  // namespace
