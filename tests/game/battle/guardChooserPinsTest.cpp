// The guard chooser: which kinds it offers and in what order, how many it puts in a slot, and the figures under it.
#include <cmath>

#include "game/battle/screens/guardChooser.h"
#include "game/role/model/queueLimits.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/tableLookups.h"
#include "game/world/model/marchArithmetic.h"
#include "tests/game/common/screenTest.h"

namespace {

class GuardChooserPins : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        role.RoleLevel = 10;
    }

    void open(Formation embattle, std::optional<int> resource = {}) {
        globalGroup()->removeChildren();
        setArmiesDialog::showGuardChooser({.embattle = std::move(embattle),
                                           .resource = resource,
                                           .onChosen = [this](const FormationSlot& guards) { chosen = guards; }});
        wait(400ms);
    }

    static std::string nameOf(int type) { return logicMod::getDiscipleCfg(type)->Name; }
    static Point centreOf(const Object& object) { return object->contentBounds().center(); }

    std::optional<FormationSlot> chosen;
};

// Kinds already in a slot, or with none idle, are left out; the rest stand highest kind first, three to a row,
// 156 apart. The first is chosen as the popup opens, as many as the slot takes; another is chosen by a tap, and the
// first gets its whole idle count back.
TEST_F(GuardChooserPins, ItOffersTheFreeKindsAndFillsTheSlotUpToTheLeadership) {
    const int cap = logicMod::getTotalLeadershipArmyNum();
    ASSERT_GT(cap, 31);
    load(runtime::data::TbDisciple,
         fmt::format(R"([{{"DiscipleType": 1, "Count": {}}}, {{"DiscipleType": 2, "Count": 30}},
                        {{"DiscipleType": 3, "Count": 0}}, {{"DiscipleType": 4, "Count": 50}},
                        {{"DiscipleType": 5, "Count": 7}}])",
                     cap + 20));
    open({{4, 10, 2}});
    EXPECT_TRUE(isShown("选择侍卫"));
    EXPECT_TRUE(isShown("* 不可选择已上阵侍卫"));
    EXPECT_TRUE(isShown(fmt::format("统率:{}", cap)));
    EXPECT_FALSE(isShown(nameOf(4)));
    EXPECT_FALSE(isShown(nameOf(3)));
    const auto five = shown(nameOf(5));
    const auto two = shown(nameOf(2));
    const auto one = shown(nameOf(1));
    ASSERT_EQ(five.size(), 1U);
    ASSERT_EQ(two.size(), 1U);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_NEAR(centreOf(two.front()).x - centreOf(five.front()).x, 156, 0.5);
    EXPECT_NEAR(centreOf(one.front()).x - centreOf(two.front()).x, 156, 0.5);
    EXPECT_NEAR(centreOf(one.front()).y, centreOf(five.front()).y, 0.5);
    // The first, type 5, with all 7 of its guards.
    EXPECT_TRUE(isShown("剩余:0"));
    EXPECT_TRUE(isShown("剩余:30"));
    EXPECT_TRUE(isShown(fmt::format("剩余:{}", cap + 20)));

    tap(centreOf(one.front()) - Point{0, 80});
    wait(100ms);
    EXPECT_TRUE(isShown("剩余:7"));
    EXPECT_TRUE(isShown("剩余:20"));
    tap(centreOf(shown("确   定").back()));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->type, 1);
    EXPECT_EQ(chosen->num, cap);
}

TEST_F(GuardChooserPins, WithNothingFreeItSaysSo) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 5}])");
    open({{1, 5, 1}});
    EXPECT_TRUE(isShown("当前没有可供派遣侍卫。"));
    tap(centreOf(shown("确   定").back()));
    EXPECT_FALSE(chosen);
}

// Gathering, the figure is what the line-up with the chosen guards could carry of the mine's resource: their load
// over the resource's unit load, rounded down; else their load.
TEST_F(GuardChooserPins, TheLoadLineIsTheAmountWhenGathering) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 2, "Count": 7}])");
    const double load = logicMod::getDiscipleCfg(2)->Load;
    const double unitLoad = logicMod::getUnitLoad(3).value_or(1);
    open({}, 3);
    EXPECT_TRUE(isShown("可采集:"));
    EXPECT_FALSE(isShown("负重:"));
    EXPECT_TRUE(isShown("small_res_3"));
    const auto amount = static_cast<std::int64_t>(std::floor(7 * load / unitLoad));
    EXPECT_TRUE(isShown(std::to_string(amount))) << amount;
    open({});
    EXPECT_TRUE(isShown("负重:"));
    EXPECT_TRUE(isShown(std::to_string(static_cast<std::int64_t>(std::floor(7 * load)))));
}

}  // namespace
