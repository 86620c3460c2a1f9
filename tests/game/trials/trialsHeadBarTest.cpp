#include "game/role/model/buffMod.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/trials/screens/trialsMainUi.h"
#include "tests/game/common/screenTest.h"

namespace {

using TrialsHeadBar = CommonScreenTest;

// The hospital's button calls for the wounded once they pass 15 % of the beds, the beds counted as the lord's bonus
// gives them: a level-1 hospital holds 760, and a bonus of 0.9 % makes 766.84 beds, whose 15 % is 115.026.
TEST_F(TrialsHeadBar, TheHospitalShowsOnceTheWoundedPassFifteenPercentOfTheBuffedBeds) {
    load(runtime::data::TbHomeBuilding, R"([{"Position": 103, "BuildingType": 15, "Level": 1}])");
    const struct {
        double fixed;
        double percent;
        std::int64_t wounded;
        bool hasButton;
    } cases[] = {
        {240, 0, 150, false},
        {240, 0, 151, true},  // 1000 beds
        {0, 0.9, 115, false},
        {0, 0.9, 116, true},  // 766.84 beds, which are not 766
    };
    for (const auto& [fixed, percent, wounded, hasButton] : cases) {
        SCOPED_TRACE(testing::Message() << fixed << " + " << percent << "%, " << wounded << " wounded");
        buffMod::updateBuffCache(
            {{buffMod::getRoleBuffCfg(buffType::hospitalCapacity)->EffectProp, {.AddValue = {fixed, percent}}}}, true);
        load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "RepairCount": )" + std::to_string(wounded) + "}]");
        const auto bar = display::make<TrialsMainUiObject>(globalGroup(), 1);
        wait(10ms);
        EXPECT_EQ(isShown("btn_hospital"), hasButton);
        bar->clean();
        bar->removeSelf();
    }
}

}  // namespace
