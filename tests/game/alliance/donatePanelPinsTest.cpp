// The donation panel's words: the effects with and without a sign, the level, the rows in their order 150 apart, the
// resource bar 120 apart, and a count that today's list lacks.
#include "game/alliance/screens/donateDialog.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using DonatePanelPins = RequestTest;

std::vector<inspect::Item> shownItems() {
    for (int frame = 0; frame < 20; ++frame) engine::step(50ms);
    return inspect::visibleItems();
}

std::optional<Point> centreOf(const std::vector<inspect::Item>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name.ends_with(name); });
    return found == items.end() ? std::nullopt : std::optional(found->bounds.center());
}

// Technologies 1 and 3 show their effects without "+"; a level of kind 1 is in the technology's unit, else in %.
TEST_F(DonatePanelPins, EffectsCarryTheirSignAndUnit) {
    table("TcAllianceTechLevel", R"([
        {"Id": 1, "TechId": 3, "Level": 1, "UpgradeExp": 0, "BuffValue": 30, "BuffType": 1},
        {"Id": 2, "TechId": 3, "Level": 2, "UpgradeExp": 100, "BuffValue": 60, "BuffType": 1},
        {"Id": 3, "TechId": 5, "Level": 1, "UpgradeExp": 0, "BuffValue": 2, "BuffType": 2},
        {"Id": 4, "TechId": 5, "Level": 2, "UpgradeExp": 100, "BuffValue": 4, "BuffType": 2}])");
    struct Case {
        AllianceTechRow tech;
        const char* current;
        const char* next;
    };
    for (const auto& [tech, current, next] :
         {Case{{.Id = 3, .TechName = "互助", .MaxLevel = 10, .Unit = "秒"}, "当前等级 : 30秒", "下一等级 : 60秒"},
          Case{{.Id = 5, .TechName = "木材产量", .MaxLevel = 10, .Unit = "秒"}, "当前等级 : +2%", "下一等级 : +4%"}}) {
        SCOPED_TRACE(current);
        const auto panel =
            donateDialog::open({.tech = tech, .progress = {.TechId = tech.Id, .TechLv = 1}, .allianceLevel = 9});
        const auto items = shownItems();
        EXPECT_TRUE(centreOf(items, current));
        EXPECT_TRUE(centreOf(items, next));
        EXPECT_TRUE(centreOf(items, "等级 : 1/10"));
        EXPECT_TRUE(centreOf(items, "text_title_alliance_donate_" + std::to_string(tech.Id)));
        display::remove(panel);
    }
}

// Wood, food, iron and mithril, 150 apart; the bar holds wood, food, iron, mithril and ingots, 120 apart. A resource
// that today's counts leave out counts one donation.
TEST_F(DonatePanelPins, TheRowsAndTheBarStandInTheirOrder) {
    const AllianceTechRow tech{.Id = 5, .TechName = "木材产量", .MaxLevel = 10};
    const auto panel =
        donateDialog::open({.tech = tech, .progress = {.TechId = 5, .TechLv = 1}, .roleDonateTime = {0, 2}});
    const auto items = shownItems();
    std::vector<double> rows;
    for (const char* title : {"木材捐献", "粮食捐献", "铁矿捐献", "秘银捐献"}) {
        const auto centre = centreOf(items, title);
        ASSERT_TRUE(centre) << title;
        rows.push_back(centre->y);
    }
    for (std::size_t index = 1; index < rows.size(); ++index) EXPECT_NEAR(rows[index] - rows[index - 1], 150, 0.5);
    std::vector<double> bar;
    for (const char* icon : {"small_res_3", "small_res_4", "small_res_2", "small_res_5", "small_res_6"}) {
        const auto centre = centreOf(items, icon);
        ASSERT_TRUE(centre) << icon;
        bar.push_back(centre->x);
    }
    for (std::size_t index = 1; index < bar.size(); ++index) EXPECT_NEAR(bar[index] - bar[index - 1], 120, 0.5);
    // Iron has made two today; wood, food and mithril are missing and count one each.
    EXPECT_EQ(std::ranges::count_if(items, [](const auto& item) { return item.name == "(1/5)"; }), 3);
    EXPECT_TRUE(centreOf(items, "(2/5)"));
    display::remove(panel);
}

}  // namespace
