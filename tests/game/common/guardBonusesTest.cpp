#include "game/common/discipleInfoDialog.h"
#include "game/role/model/buffMod.h"
#include "game/role/model/jobBuffs.h"
#include "tests/game/common/screenTest.h"

namespace {

class GuardBonuses : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    static BuffAmount& buff(int kind) {
        return runtime::tBuffCache[buffMod::getRoleBuffCfg(kind)->EffectProp].AddValue;
    }

    /// The text that stands right of the shown base value on the same line.
    static std::string bonusBeside(const std::string& base) {
        const auto items = inspect::visibleItems();
        const auto found = std::ranges::find(items, base, &inspect::Item::name);
        if (found == items.end()) return "no " + base;
        for (const auto& item : items) {
            if (item.name.starts_with("+") && std::abs(item.bounds.center().y - found->bounds.center().y) < 1 &&
                item.bounds.xMin >= found->bounds.xMax - 1 && item.bounds.xMin - found->bounds.xMax < 20) {
                return item.name;
            }
        }
        return "none beside " + base;
    }
};

// Each bonus is the base times the class's buff over 100, cut toward zero to one decimal; the load's is the percent of
// the guard-load buff.
TEST_F(GuardBonuses, EachCellAddsItsClassBonusCutToOneDecimal) {
    table("TcDisciple", R"([{"DiscipleType": 1, "Job": 1, "Name": "新手力士", "Attack": 25, "Health": 100,
        "Dodge": 31, "Precision": 42, "Strike": 53, "Armor": 64, "Load": 55}])");
    buff(1).percent = 37.5;
    buff(5).percent = 12.37;
    buff(75).percent = 10;
    buff(63).percent = 20;
    buff(67).percent = 30;
    buff(71).percent = 50;
    buff(15).percent = 10;
    ASSERT_DOUBLE_EQ(logicMod::getJobBuffs()[0].attack, 37.5);
    ASSERT_DOUBLE_EQ(logicMod::getJobBuffs()[0].health, 12.37);
    gameUiMod::showDiscipleInfoDialog(1);
    wait(20ms);
    EXPECT_EQ(bonusBeside("25"), "+9.3");
    EXPECT_EQ(bonusBeside("100"), "+12.3");
    EXPECT_EQ(bonusBeside("31"), "+3.1");
    EXPECT_EQ(bonusBeside("42"), "+8.4");
    EXPECT_EQ(bonusBeside("53"), "+15.9");
    EXPECT_EQ(bonusBeside("64"), "+32");
    EXPECT_EQ(bonusBeside("55"), "+5.5");
}

}  // namespace
