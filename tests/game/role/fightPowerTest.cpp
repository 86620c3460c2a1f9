/*
 * Checks the lord's fight power: how the total is summed from the runtime tables, how a line-up is
 * rated, and when the remembered total is counted again. Loading a table does not move the
 * remembered figure; updateFightPower does so, and only for certain action numbers. The top bar's
 * callback is the witness for that, as it records the figure at each notice.
 */
#include <fmt/format.h>

#include "game/pets/model/petMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/trials/model/lostSkillRecords.h"
#include "tests/support/modelTest.h"

namespace {

using namespace fightPowerMod;
using namespace runtime::data;

class FightPower : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        table("TcDisciple", R"([{"DiscipleType": 1, "FightPower": 1}, {"DiscipleType": 2, "FightPower": 1},
                                {"DiscipleType": 3, "FightPower": 10}, {"DiscipleType": 4, "FightPower": 3}])");
    }
};

TEST_F(FightPower, SumsSixParts) {
    table("TcBuildingLevel", R"({"1": [{"FightPower": 1}, {"FightPower": 20}], "5": [{"FightPower": 300}]})");
    table("TcRoleUpgrade", R"([{"Level": 1, "FightPower": 1}])");
    table("TcWudaoUpgrade", R"([{"Level": 0, "FightPower": 2}])");
    table("TcBadaoUpgrade", R"([{"Level": 0, "FightPower": 4}])");
    table("TcTianDaoUpgrade", R"([{"Level": 0, "FightPower": 8}])");
    table("TcRoleSkill", R"([{"SkillId": 1, "FightPowerList": [5, 16]}, {"SkillId": 2, "FightPowerList": [99]}])");
    table("TcTechLevel", R"({"7": [{"FightPower": 50}]})");
    role.RoleLevel = 1;
    // Skill 1 at level 2 takes the second entry of its list, 16; skill 2 at level 0 adds nothing.
    // With 1 + 2 + 4 + 8 from the four upgrade tables the lord's own part is 31.
    runtime::tbRoleSkill = {{1, 2}, {2, 0}};
    load(TbHomeBuilding, R"([{"BuildingType": 1, "Level": 2}])");
    // A building of level 0 adds nothing, so the buildings give 20 + 300 = 320.
    load(TbResourceBuilding, R"([{"BuildingType": 5, "Level": 1}, {"BuildingType": 5, "Level": 0}])");
    // The 90 under repair are left out, while the 3 guards in the fight record below still count:
    // 3 + 3 = 6.
    load(TbDisciple, R"([{"DiscipleType": 1, "Count": 3, "RepairCount": 90}, {"DiscipleType": 2}])");
    load(TbFightRecord, R"([{"ArmyTypeList": [2], "ArmyNumList": [3]}])");
    // Tech 8 has no row in the level table and adds nothing.
    load(TbTechLevel, R"([{"TechId": 7, "TechLevel": 1}, {"TechId": 8, "TechLevel": 1}])");
    load(TbLostSkill, R"([{"JobId": 1, "Power": 1000}])");
    // The beast in seat 0 is left out of the total.
    load(TbSpiritBeast, R"([{"Seat": 2, "Power": 20000}, {"Seat": 0, "Power": 77}])");

    EXPECT_EQ(getDiscipleFightPower(), 6);
    EXPECT_EQ(getRoleFightPower(), 31);
    EXPECT_EQ(getTotalFightPower(), 320 + 6 + 31 + 50 + 1000 + 20000);
}

TEST_F(FightPower, RatesALineUpSlotBySlot) {
    // The figures fit power times count to the power 0.75, rounded up: 10 * 100^0.75 = 316.2 gives
    // 317, and 3 * 16^0.75 gives 24. Type 0 and a negative count add nothing.
    EXPECT_EQ(getBattleArrayFightPower({{3, 100, 1}, {4, 16, 2}, {0, 50, 3}, {3, -4, 4}}), 317 + 24);
}

TEST_F(FightPower, TheTopBarHearsOnlyOfListedActionsAndHoldBacks) {
    const auto topBar = display::newGroup();
    std::vector<std::int64_t> shown;
    init();
    const auto start = getCurrentFightPower();
    setTopBar(topBar, [&] { shown.push_back(getCurrentFightPower() - start); });
    load(TbLostSkill, R"([{"JobId": 1, "Power": 5000}])");
    // This action is not a recomputing one, so the bar hears nothing although the table has
    // changed; the next action brings the 5000.
    updateFightPower(10050);
    updateFightPower(10306);
    // A hold-back lowers the shown figure to 4880 without a recount, and the call without an
    // amount lifts it again.
    setReudceFightPower(120);
    setReudceFightPower();
    load(TbLostSkill, R"([{"JobId": 1, "Power": 6000}])");
    updateFightPower(10409);  // buying and using at once is not among the recomputing actions
    EXPECT_EQ(getCurrentFightPower() - start, 5000);
    updateFightPower(10407);
    // Once the bar has left its parent, the callback is no longer called, so no fifth entry
    // appears.
    topBar->removeSelf();
    updateTxtFightPower();
    EXPECT_EQ(shown, (std::vector<std::int64_t>{5000, 4880, 5000, 6000}));
}

TEST_F(FightPower, EveryActionThatChangesAPartRecountsAndTheLostSkillOnesDoNot) {
    init();
    std::int64_t power = 0;
    for (const int action : {10103, 10120, 10105, 10106, 10305, 10306, 10311, 10312, 10313, 10314, 10320,
                             10321, 10708, 10713, 10020, 10021, 10205, 10210, 10204, 10407, 12708}) {
        // The power differs for each action, so an action that did not recount would leave the
        // previous figure and fail.
        load(TbLostSkill, fmt::format(R"([{{"JobId": 1, "Power": {}}}])", ++power));
        updateFightPower(action);
        EXPECT_EQ(getCurrentFightPower(), power) << action;
    }
    load(TbLostSkill, R"([{"JobId": 1, "Power": 900}])");
    for (int action = 13002; action <= 13007; ++action) updateFightPower(action);
    EXPECT_EQ(getCurrentFightPower(), power);
}

}  // namespace
