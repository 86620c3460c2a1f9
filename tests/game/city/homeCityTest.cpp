/*
 * Checks the home city's rules on rows that each test loads for itself: what a farm yields, which
 * phase the online award is in, which state a building reports and how long a weather lasts. Rows
 * and times are put in place before the model is asked, the times as seconds from now through
 * in(). The fixture wraps ModelTest so that no weather is remembered from one test to the next.
 */
#include <gmock/gmock.h>

#include "game/city/model/buildingState.h"
#include "game/city/model/dailyAwards.h"
#include "game/city/model/harvest.h"
#include "game/common/weatherMod.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/techRecords.h"
#include "platform/shapes.h"
#include "tests/support/modelTest.h"

namespace {

using namespace buildingMod;
using namespace runtime::data;

/// The weather outlives a login, so each test starts it as a new run would.
class HomeCity : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        weatherMod::forget();
    }

    void TearDown() override {
        // Comes before the base is torn down, the reverse of the order in SetUp.
        weatherMod::forget();
        ModelTest::TearDown();
    }
};

TEST_F(HomeCity, AFifthOfAnHoursOutputIsWorthHarvesting) {
    table("TcBuildingLevel", R"({"6": [{"Output": [0, 0, 0, 700, 0], "Capacity": [0, 0, 0, 1000, 0]}]})");
    struct Case {
        int seconds, stored, upgrading;
        bool canHarvest;
        int amount;
    };
    // At 700 an hour, 720 seconds give 140, while 719 give 139.8, cut to 139. Two hours would give
    // 1400 but stop at the capacity of 1000. An upgrade value of 1 or -1 forbids the harvest yet
    // leaves the amount as it is. Only the first entry names Case, and the list takes its element
    // type from it.
    for (const auto& one : {Case{719, 0, 0, false, 139},
                            {720, 0, 0, true, 140},
                            {0, 140, 0, true, 140},
                            {7200, 0, 0, true, 1000},
                            {7200, 0, 1, false, 1000},
                            {7200, 0, -1, false, 1000}}) {
        load(TbResourceBuilding, R"([{"Position": 201, "BuildingType": 6, "Level": 1}])");
        Building& farm = *TbResourceBuilding.front();
        farm.LastGatherTime = in(-one.seconds);
        farm.ResNum = one.stored;
        farm.IsDoingUpgrade = one.upgrading;
        EXPECT_EQ(getCanHarvestPos().size(), one.canHarvest ? 1U : 0U) << one.seconds << " " << one.upgrading;
        EXPECT_EQ(getHarvestAmount(farm), one.amount) << one.seconds;
    }
}

TEST_F(HomeCity, TheOnlineAwardIsReadyOnlyAfterItsTime) {
    using enum OnlineAwardPhase;
    // At its exact time the award still counts down; it is ready one second later. 5400 seconds is
    // the longest wait that counts, and 5401 is already over for today.
    const std::vector<std::pair<std::string, OnlineAwardPhase>> cases{
        {"", none}, {"None", none}, {in(-1), ready}, {in(0), counting}, {in(5400), counting}, {in(5401), overForToday}};
    for (const auto& [time, phase] : cases) {
        role.NextOnlineAwardTime = time;
        EXPECT_EQ(getOnlineAwardState().phase, phase) << time;
    }
}

TEST_F(HomeCity, AnUpgradeComesBeforeTheBuildingsOwnWork) {
    load(TbHomeBuilding, R"([{"Position": 103}, {"Position": 105}, {"Position": 107}, {"Position": 114},
                             {"Position": 115, "IsDoingUpgrade": -1}])");
    load(TbDiscipleProduceQueue, R"({"114": [{"Id": "a"}], "115": [{"Id": "b"}]})");
    load(TbTechLevel, R"([{"TechId": 1, "IsDoingUpgrade": 1}])");
    TbDiscipleCureQueue.EndTime = in(60);
    using enum BuildingState;
    // Position 115 has a recruiting queue just as 114 has, but its upgrade value of -1 wins. 105
    // has a row without work and is idle, whereas 116 and 414 have no row and give none.
    for (const auto& [position, state] : {std::pair{103, curing},
                                          {105, idle},
                                          {107, researching},
                                          {114, recruiting},
                                          {115, upgrading},
                                          {116, none},
                                          {414, none}}) {
        EXPECT_EQ(getBuildingState(position), state) << position;
    }
}

TEST_F(HomeCity, AWeatherResumesOnlyWithinItsRemainingTime) {
    using weatherMod::Kind;
    const auto map = display::newGroup();
    display::newRect(map, {}, {3072, 2048});
    const weatherMod::Stage stage{map, display::newGroup(map), display::newGroup()};
    const auto play = [](int seconds) {
        for (int second = 0; second < seconds; ++second) engine::step(1s);
    };
    // Asks for drizzle on each return, so a different kind afterwards can only be the earlier
    // weather resumed.
    const auto comeBackAfter = [&](int seconds) {
        weatherMod::close();
        passSeconds(seconds);
        weatherMod::open(stage, Kind::rain_drizzle);
    };

    // The time away counts as well: 100 + 30 + 49 = 179 seconds still rain, and the 180th brings
    // the sun. After 220 + 80 = 300 seconds the sun has nothing left to resume, so the drizzle
    // asked for starts.
    weatherMod::open(stage, Kind::rain_heavy);
    play(100);
    comeBackAfter(30);
    play(49);
    EXPECT_EQ(weatherMod::current(), Kind::rain_heavy);
    play(1);
    EXPECT_EQ(weatherMod::current(), Kind::sun);
    play(220);
    comeBackAfter(80);
    EXPECT_EQ(weatherMod::current(), Kind::rain_drizzle);
    weatherMod::close();
    EXPECT_EQ(stage.screenGroup->numChildren(), 0);
}

}  // namespace
