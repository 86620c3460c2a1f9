#include "game/role/model/buffMod.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/sceneNames.h"
#include "platform/inspect.h"
#include "platform/scrollView.h"
#include "tests/game/common/screenTest.h"

namespace {

using HospitalList = CommonScreenTest;

TEST_F(HospitalList, TheLastRowStandsClearOfTheListsBottomOnceScrolledTo) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "RepairCount": 5}, {"DiscipleType": 2, "RepairCount": 5},
        {"DiscipleType": 3, "RepairCount": 5}, {"DiscipleType": 4, "RepairCount": 5}, {"DiscipleType": 5, "RepairCount": 5},
        {"DiscipleType": 6, "RepairCount": 5}, {"DiscipleType": 7, "RepairCount": 5}, {"DiscipleType": 8, "RepairCount": 5}])");
    const auto screen = hospitalListDialog::create(display::newGroup(), [] {});
    Shared<widget::ScrollViewObject> list;
    for (const auto& child : screen->children()) {
        if (const auto view = child.as<widget::ScrollViewObject>()) list = view;
    }
    ASSERT_TRUE(list);
    list->scrollTo(widget::Edge::bottom, 0ms);
    wait(100ms);
    double lowest = 0;
    for (const auto& row : shown("box_list")) lowest = std::max(lowest, row->contentBounds().yMax);
    // The list ends at 880, where its divider stands.
    EXPECT_LE(lowest, 870);
    EXPECT_GT(lowest, 860);
}

TEST_F(HospitalList, TheEmptyTipStandsMidScreenAndTheFoodHeldIsReadOnce) {
    const auto empty = hospitalListDialog::create(display::newGroup(), [] {});
    wait(10ms);
    const auto tip = shown("prompt_bg_box");
    ASSERT_EQ(tip.size(), 1U);
    EXPECT_NEAR(tip.front()->contentBounds().center().y, SCREEN_CENTER.y, 1);
    empty->removeSelf();

    runtime::data::Role.Stone = 900;
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "RepairCount": 5}])");
    const auto screen = hospitalListDialog::create(display::newGroup(), [] {});
    runtime::data::Role.Stone = 500;
    tap({180, 1074});  // 全选 redraws the cost line
    wait(10ms);
    EXPECT_TRUE(
        std::ranges::any_of(inspect::visibleItems(), [](const auto& item) { return item.name.ends_with("/900"); }));
    EXPECT_FALSE(
        std::ranges::any_of(inspect::visibleItems(), [](const auto& item) { return item.name.ends_with("/500"); }));
}

// With the cost halved by the lord's bonus, the line shows the halved food while its colour, like 治疗's refusal,
// weighs the whole food against what is held: four guards of type 1 need ceil(150 × 0.5 × 4) = 300.
TEST_F(HospitalList, TheFoodLineShowsTheBuffedCostAndWeighsTheWholeOne) {
    table("ConfigEnvSet", "{}");
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "RepairCount": 4}])");
    buffMod::updateBuffCache({{buffMod::getRoleBuffCfg(buffType::cureCost)->EffectProp, {.AddValue = {0, 100}}}});
    expectHeldColours(
        {{300, "150/300", uiMod::palette::gold}, {299, "150/299", uiMod::palette::deepRed}},
        [](std::int64_t held) { runtime::data::Role.Stone = held; },
        [] {
            hospitalListDialog::create(globalGroup(), [] {});
            tap({180, 1074});  // 全选
            wait(10ms);
        });
    globalGroup()->removeChildren();
}

// The list ends on the split line of the boards, each row's name stands over the thin line of the lists, and the
// food of the cost line is the small picture of the resource.
TEST_F(HospitalList, TheListEndsOnASplitLineAndEachRowHasItsThinLine) {
    load(runtime::data::TbDisciple,
         R"([{"DiscipleType": 1, "RepairCount": 5}, {"DiscipleType": 2, "RepairCount": 3}])");
    const auto screen = hospitalListDialog::create(display::newGroup(), [] {});
    wait(10ms);
    EXPECT_EQ(shown("box_split_line_1").size(), 1U);
    EXPECT_EQ(shown("line_4").size(), 2U);
    EXPECT_EQ(shown("small_res_4").size(), 1U);
    const auto items = inspect::visibleItems();
    EXPECT_EQ(std::ranges::count(items, std::string("line_1"), &inspect::Item::name), 0);
}

// Rows go from the highest troop type down, each choosing none of its wounded; the capacity takes buff 35's fixed part
// and its percent of the hospital's base: 100 + 5 + 10 % of 100 = 115.
TEST_F(HospitalList, RowsGoDownByTypeAndTheCapacityTakesItsBuff) {
    table("TcBuildingLevel", R"({"15": [{"SpecialCfg": {"HurtDisciple": 100}}]})");
    load(runtime::data::TbHomeBuilding, R"([{"Position": 103, "BuildingType": 15, "Level": 1}])");
    buffMod::updateBuffCache(
        {{buffMod::getRoleBuffCfg(buffType::hospitalCapacity)->EffectProp, {.AddValue = {5, 10}}}});
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "RepairCount": 5}, {"DiscipleType": 3, "RepairCount": 2},
        {"DiscipleType": 2, "RepairCount": 7}])");
    const auto screen = hospitalListDialog::create(display::newGroup(), [] {});
    wait(10ms);
    EXPECT_TRUE(isShown("受伤侍卫: 14 / 115"));
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "0/5" || item.name == "0/2" || item.name == "0/7")
            rows.emplace_back(item.bounds.center().y, item.name);
    }
    std::ranges::sort(rows);
    std::vector<std::string> order;
    for (const auto& [y, name] : rows) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"0/2", "0/7", "0/5"}));
}

}  // namespace
