/*
 * Tests how harvest taps are gathered into one request and how its reply is applied. Taps go into
 * a list that a poll, driven by the engine's steps, sends once it has been quiet for long enough;
 * while a request is out, later taps wait. The list outlives a single test, so it is emptied after
 * each one.
 */
#include <gmock/gmock.h>

#include "game/city/model/harvest.h"
#include "platform/clock.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using testing::ElementsAre;

class HarvestBatches : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        // On a whole second, as the taps are counted.
        deviceClock::useVirtual(1'800'000'000);
    }

    void TearDown() override {
        buildingMod::cleanHarvestBatch();
        RequestTest::TearDown();
    }

    static void tap(int position) { buildingMod::addResPosInList(position, deviceClock::now()); }

    static void play(Millis span) {
        // Small steps let the poll run at its own moments; one long step would hide when a batch
        // leaves.
        for (Millis passed{}; passed < span; passed += 100ms) engine::step(100ms);
    }
};

TEST_F(HarvestBatches, TapsGoOutTogetherTwoSecondsAfterTheLastAndOneBatchAtATime) {
    load(TbResourceBuilding, R"([{"Position": 201, "BuildingType": 6, "Level": 1},
        {"Position": 202, "BuildingType": 6, "Level": 1}, {"Position": 203, "BuildingType": 6, "Level": 1}])");
    tap(203);
    play(1000ms);
    tap(201);
    play(1000ms);
    tap(202);
    // The poll looks once a second, so the batch leaves at the second poll at least two seconds after the last tap.
    play(1900ms);
    EXPECT_FALSE(hasSent());
    play(200ms);
    ASSERT_TRUE(hasSent());
    // The positions keep the order of the taps, not of their numbers.
    answer(R"({"actionId": 10110, "PosList": "[203,201,202]"})", R"({"Stat": 0, "ResourceValue": [1, 2, 3, 4, 5]})");
    EXPECT_EQ(role.Food, 5);

    // A tap while a batch is out waits for its reply.
    tap(201);
    play(3000ms);
    ASSERT_TRUE(hasSent());
    tap(202);
    play(4000ms);
    answer(R"({"PosList": "[201]"})", R"({"Stat": 0, "ResourceValue": [1, 2, 3, 4, 5]})");
    EXPECT_FALSE(hasSent());
    // 202 has already waited its two seconds during the first batch, so it leaves at the next poll
    // after the reply.
    play(1100ms);
    answer(R"({"PosList": "[202]"})", R"({"Stat": 0, "ResourceValue": [1, 2, 3, 4, 5]})");
}

TEST_F(HarvestBatches, TheCallbackSeesTheOldAmountsAndTheBuildingsAreEmptiedAfter) {
    role.Wood = 10;
    load(TbResourceBuilding, R"([{"Position": 204, "BuildingType": 5, "Level": 1, "ResNum": 70}])");
    TbResourceBuilding[0]->LastGatherTime = in(-600);
    std::vector<double> seen;
    buildingMod::getHarvest({204}, [&](const HarvestReply&) {
        seen = {static_cast<double>(role.Wood), TbResourceBuilding[0]->ResNum};
    });
    answer(R"({"actionId": 10110, "PosList": "[204]"})", R"({"Stat": 0, "ResourceValue": [0, 0, 99, 0, 0]})");
    EXPECT_THAT(seen, ElementsAre(10, 70));
    // The replied value replaces the wood: 10 becomes 99, not 109.
    EXPECT_EQ(role.Wood, 99);
    EXPECT_EQ(TbResourceBuilding[0]->ResNum, 0);
    EXPECT_EQ(TbResourceBuilding[0]->LastGatherTime, in(0));
}

}  // namespace
