/*
 * Checks how the city gate and its beasts change through server pushes and through replies to
 * requests. A test fills the runtime tables, sends a request or hands over a push, and reads the
 * same tables back. Callbacks run on success only, so counting them separates an accepted reply
 * from a refused one. The city's state also reaches upgrades, marches, guards and recruits, which
 * is why those tables are set up as well.
 */
#include <gmock/gmock.h>

#include "game/common/model/show.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/marchRecords.h"
#include "game/services/model/gateData.h"
#include "game/services/model/gateMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using testing::ElementsAre;

// Replaces two screen hooks with counters, so a test can tell whether a rule asked for the restore
// box or a redraw of the city.
class GateRules : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        show::offerRestore = [this] { ++restoresOffered; };
        show::refreshCity = [this] { ++refreshes; };
    }

    void TearDown() override {
        // The hooks hold lambdas that point into this fixture, so they must be wired anew before
        // it is destroyed.
        hookWiring::wireAll();
        RequestTest::TearDown();
    }

    int restoresOffered = 0;
    int refreshes = 0;
};

// The gate asks no ingots and no hall level, as it is there from the start; the beasts ask both.
// One item of the same kind serves for the repair of all three.
TEST_F(GateRules, TheGateAndItsTwoBeasts) {
    const struct {
        int id;
        const char* name;
        int durable, rebuildSeconds, ingots, hallLevel;
        ResVector rebuildCost;
    } rows[] = {{1, "城门", 3, 1800, 0, 0, {0, 0, 0, 0, 0}},
                {2, "祥狮守护兽", 10, 14400, 50, 5, {0, 0, 50000, 10000, 0}},
                {3, "麒麟守护兽", 15, 14400, 150, 10, {0, 0, 100000, 20000, 0}}};
    for (const auto& [id, name, durable, rebuildSeconds, ingots, hallLevel, rebuildCost] : rows) {
        SCOPED_TRACE(id);
        const auto row = gateMod::getBuildingCfg(id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Name, name);
        EXPECT_EQ(row->Durable, durable);
        EXPECT_EQ(row->ReBuildCD, rebuildSeconds);
        EXPECT_EQ(row->unlockIngots(), ingots);
        EXPECT_EQ(row->unlockHomeLevel(), hallLevel);
        EXPECT_EQ(row->ReBuildCost, rebuildCost);
        EXPECT_EQ(row->repairItem().Type, enums::goodsType::SPECIAL_ITEM);
        EXPECT_EQ(row->repairItem().Id, 4);
        EXPECT_EQ(row->repairItem().Count, 1);
    }
    EXPECT_FALSE(gateMod::getBuildingCfg(4));
}

// A push holds the new status with its time and the marches it touches. Running upgrades go from 1
// to -1, while buildings at 0 or -1 keep their value.
TEST_F(GateRules, ABrokenCityPausesItsUpgradesAndCallsBackOnlyItsGatherers) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "IsDoingUpgrade": 1},
                             {"Position": 107, "BuildingType": 2, "IsDoingUpgrade": -1},
                             {"Position": 103, "BuildingType": 15}])");
    load(TbResourceBuilding, R"([{"Position": 201, "BuildingType": 6, "IsDoingUpgrade": 1}])");
    TbFightRecord = {makeRow(FightRecord{.Id = Value("m1"), .Status = enums::fightStatus::COLLECT}),
                     makeRow(FightRecord{.Id = Value("m2"), .Status = enums::fightStatus::CALL_BACK})};
    gateMod::changeCityStatusPush(fromJson<gateMod::CityStatusPush>(R"({"BrokenGate": [1, "2024-03-10 13:00:00"],
        "FightRecords": [{"FightId": "m1", "Status": 6, "EndTime": "2024-03-10 12:05:00"},
                         {"FightId": "m2", "Status": 1, "EndTime": "2024-03-10 12:09:00"},
                         {"FightId": "m3", "Status": 6, "EndTime": "2024-03-10 12:09:00"}]})"));
    EXPECT_EQ(TbCityGate.BrokenGate.status, CityStatus::broken);
    EXPECT_EQ(TbCityGate.BrokenGate.time, "2024-03-10 13:00:00");
    // Only m1 was gathering, so it takes the call back and the pushed end time. The march m2 was
    // already returning and ignores its entry, and m3 is not in the table.
    EXPECT_EQ(TbFightRecord[0]->Status, enums::fightStatus::CALL_BACK);
    EXPECT_EQ(TbFightRecord[0]->EndTime, "2024-03-10 12:05:00");
    EXPECT_EQ(TbFightRecord[1]->Status, enums::fightStatus::CALL_BACK);
    EXPECT_EQ(TbFightRecord[1]->EndTime, "");
    std::vector<int> states;
    for (const auto& building : TbHomeBuilding) states.push_back(building->IsDoingUpgrade);
    states.push_back(TbResourceBuilding[0]->IsDoingUpgrade);
    EXPECT_THAT(states, ElementsAre(-1, -1, 0, -1));
    EXPECT_EQ(restoresOffered, 0);

    // A push without a gate entry means a normal city and clears the time. It does not resume the
    // upgrades: the first building stays at -1.
    gateMod::changeCityStatusPush(fromJson<gateMod::CityStatusPush>("{}"));
    EXPECT_EQ(TbCityGate.BrokenGate.status, CityStatus::normal);
    EXPECT_EQ(TbCityGate.BrokenGate.time, "");
    EXPECT_EQ(TbHomeBuilding[0]->IsDoingUpgrade, -1);
    gateMod::changeCityStatusPush(fromJson<gateMod::CityStatusPush>(R"({"BrokenGate": [2, "2024-03-11 12:00:00"]})"));
    gateMod::changeCityStatusPush(fromJson<gateMod::CityStatusPush>(R"({"BrokenGate": [3]})"));
    // Statuses 2 and 3 each offer the restore, the broken city before them did not. The last push
    // has no time and is accepted too.
    EXPECT_EQ(restoresOffered, 2);
    EXPECT_EQ(TbCityGate.BrokenGate.status, CityStatus::exile);
}

TEST_F(GateRules, EachGateRequestNamesItsGateAndAReplyCarriesTheIngotsAndThePause) {
    // Gates are found by place, so the entries belong to ids 1, 2 and 3. Each holds a durability
    // and, where one runs, an end time; -1 marks a beast in need of a rebuild.
    TbCityGate.GateList = {{1, in(300)}, {4}, {-1}};
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "IsDoingUpgrade": -1}])");
    TbHomeBuilding[0]->UpgradeEndTime = in(100);
    Role.GameGold = 500;
    int calls = 0;
    const auto count = [&calls] { ++calls; };

    gateData::unlockBeast(2, count);
    answer(R"({"actionId": 10130, "GateId": 2})", R"({"Stat": 4, "Info": "元宝不足"})");
    // A refused request shows the server's text and does not run the callback.
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(prompts, ElementsAre("元宝不足"));

    gateData::repair(2, 3, count);
    answer(R"({"actionId": 10131, "Durable": 3, "GateId": 2})", R"({"Stat": 0, "GameGold": 480})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Role.GameGold, 480);
    // The 3 repaired points are added to the 4 it had. The reply has no pause, so the city is not
    // redrawn.
    EXPECT_EQ(gateMod::getGateData(2)->durability, 7);
    EXPECT_EQ(refreshes, 0);

    gateData::rebuildBeast(3, count);
    answer(R"({"actionId": 10132, "GateId": 3})", R"({"Stat": 0, "PauseTime": 600})");
    EXPECT_EQ(gateMod::getGateData(3)->durability, -1);
    // The durability stays at -1 during the rebuild, and the end lies 14400 seconds ahead, the
    // beast's own rebuild time.
    EXPECT_EQ(gateMod::getGateData(3)->time, in(14400));
    EXPECT_EQ(Role.GameGold, 480);
    // The pause is added to the end time, 100 + 600 = 700 seconds from now, and the upgrade runs
    // again. This reply names no ingots, so the 480 are kept.
    EXPECT_EQ(TbHomeBuilding[0]->UpgradeEndTime, in(700));
    EXPECT_EQ(TbHomeBuilding[0]->IsDoingUpgrade, 1);
    EXPECT_EQ(refreshes, 1);

    gateData::finishBeastWithIngots(3, count);
    answer(R"({"actionId": 10133, "GateId": 3})");
    EXPECT_EQ(gateMod::getGateData(3)->durability, 15);

    gateMod::setMainCityStatus(CityStatus::broken, in(60));
    gateData::repairBrokenGate(false, count);
    // This shares its action with the beast's rebuild; the gate id of 1 tells them apart. Success
    // restores the full 3 points and ends the broken state.
    answer(R"({"actionId": 10132, "GateId": 1})");
    EXPECT_EQ(gateMod::getGateData(1)->durability, 3);
    EXPECT_EQ(gateMod::getGateData(1)->time, "");
    EXPECT_EQ(TbCityGate.BrokenGate.status, CityStatus::normal);
    // Four of the five requests succeeded; the refused unlock added nothing.
    EXPECT_EQ(calls, 4);
}

// The three ways to rebuild differ in what they leave alone. In the same place the guards and the
// recruits stay, even when the reply lists wounded.
TEST_F(GateRules, ARebuildInPlaceKeepsTheGuardsAndOneElsewhereSendsTheRecruitsAway) {
    load(TbDisciple, R"([{"DiscipleType": 1, "Count": 9, "RepairCount": 2, "Total": 11}])");
    TbDiscipleProduceQueue[114] = {makeRow(RecruitBatch{.ProduceNum = 5})};
    gateData::rebuildRuins(gateData::Place::same, [] {});
    answer(R"({"actionId": 10134, "Flag": 1})", R"({"Stat": 0, "HurtStat": {"1": 3}})");
    EXPECT_EQ(TbDisciple[0]->Count, 9);
    EXPECT_EQ(TbDiscipleProduceQueue[114].size(), 1U);

    gateData::rebuildRuins(gateData::Place::elsewhere, [] {});
    answer(R"({"actionId": 10134, "Flag": 0})", R"({"Stat": 0})");
    EXPECT_EQ(TbDisciple[0]->Count, 9);
    // Moving elsewhere empties the recruits' queue, while the guards stay as they were.
    EXPECT_TRUE(TbDiscipleProduceQueue[114].empty());

    TbDiscipleProduceQueue[115] = {makeRow(RecruitBatch{.ProduceNum = 5})};
    gateData::rebuildAfterExile([] {});
    answer(R"({"actionId": 10135})", R"({"Stat": 0, "HurtStat": {"1": 3}})");
    // After an exile the reply's list is applied: no guard is left fit, and the 3 wounded replace
    // the earlier 2 instead of being added to them.
    EXPECT_EQ(TbDisciple[0]->Count, 0);
    EXPECT_EQ(TbDisciple[0]->RepairCount, 3);
    EXPECT_TRUE(TbDiscipleProduceQueue[115].empty());
}

}  // namespace
