// Calling an army home: the order carries the role and the march, a success turns the march home by the reply's
// time and drops the enemy marches aimed at its tile, and a refusal shows its reason and changes nothing.
#include "game/battle/model/missionOrders.h"
#include "game/rules/marchRecords.h"
#include "tests/support/requestTest.h"

namespace {

class MissionHome : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        role.RoleGuid = "role-7";
        load(runtime::data::TbFightRecord, R"([{"Id": "camp", "Status": 3, "TargetX": 12, "TargetY": 34,
                                               "EndTime": "2024-03-11 12:00:00"}])");
        load(runtime::data::TbEnemyFight, R"([{"Id": "e1", "EX": 12, "EY": 34}, {"Id": "e2", "EX": 12, "EY": 35},
                                               {"Id": "e3", "EX": 12, "EY": 34}])");
    }

    static std::vector<std::string> enemies() {
        std::vector<std::string> ids;
        for (const auto& march : runtime::data::TbEnemyFight) ids.push_back(march->Id);
        return ids;
    }

    int done = 0;
};

TEST_F(MissionHome, ASuccessTurnsTheMarchHomeAndDropsTheMarchesAtItsTile) {
    const auto march = runtime::data::TbFightRecord.front();
    missionOrders::sendHome(march, [this] { ++done; });
    answer(R"({"Rid": "role-7", "FightId": "camp"})", R"({"Stat": 0, "EndTime": "2024-03-10 12:05:00"})");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(march->Status, enums::fightStatus::RETURN);
    EXPECT_EQ(march->EndTime, "2024-03-10 12:05:00");
    EXPECT_EQ(enemies(), (std::vector<std::string>{"e2"}));
}

TEST_F(MissionHome, ARefusalShowsItsReasonAndChangesNothing) {
    const auto march = runtime::data::TbFightRecord.front();
    missionOrders::sendHome(march, [this] { ++done; });
    answer(R"({"FightId": "camp"})", R"({"Stat": 3, "Info": "部队不在驻地"})");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(march->Status, enums::fightStatus::STAND_BY);
    EXPECT_EQ(march->EndTime, "2024-03-11 12:00:00");
    EXPECT_EQ(enemies().size(), 3U);
    EXPECT_EQ(prompts, (std::vector<std::string>{"部队不在驻地"}));
}

}  // namespace
