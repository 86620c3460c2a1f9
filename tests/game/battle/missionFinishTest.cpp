// Finishing a march or a way home for ingots: which order goes out, which answers are outcomes and which refusals,
// and the ingots set to the reply's balance.
#include <fmt/format.h>

#include "game/battle/model/missionOrders.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/marchRecords.h"
#include "tests/support/requestTest.h"

namespace {

using enums::fightStatus;

class MissionFinish : public RequestTest {
protected:
    Row<FightRecord> march(fightStatus status) {
        load(runtime::data::TbFightRecord,
             fmt::format(R"([{{"Id": "raid", "Status": {}, "TargetX": 12, "TargetY": 34, "EndTime": "{}",
                              "ArmyTypeList": [1,0,0,0,0,0], "ArmyNumList": [10,0,0,0,0,0]}}])",
                         static_cast<int>(status), in(600)));
        role.GameGold = 100;
        role.BadaoLevel = 1;
        role.BadaoExp = 5;
        return runtime::data::TbFightRecord.front();
    }

    int done = 0;
};

TEST_F(MissionFinish, AMarchIsSettledWonOrLostAndOtherAnswersAreRefusals) {
    struct Case {
        int stat;
        bool settles;
    };
    for (const auto& [stat, settles] : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(stat);
        done = 0;
        prompts.clear();
        const auto raid = march(fightStatus::MARCH);
        missionOrders::finishForIngots(raid, fightStatus::MARCH, [this] { ++done; });
        answer(R"({"FightId": "raid"})",
               fmt::format(R"({{"Stat": {}, "Info": "不行", "GameGold": 40, "BadaoLevel": 3, "BadaoExp": 77,
                               "BattleShortReport": {{"Id": {}, "IsWinner": {}}}}})",
                           stat, 100 + stat, stat == 0 ? 0 : 1));
        EXPECT_EQ(done, settles ? 1 : 0);
        EXPECT_EQ(role.GameGold, settles ? 40 : 100);
        EXPECT_EQ(role.BadaoLevel, settles ? 3 : 1);
        EXPECT_EQ(role.BadaoExp, settles ? 77 : 5);
        EXPECT_EQ(prompts.empty(), settles);
        // The report is marked won for 0 and lost for 1, whatever it said.
        if (settles) {
            ASSERT_FALSE(runtime::data::TbAllReport.empty());
            EXPECT_EQ(runtime::data::TbAllReport.front()->Id, 100 + stat);
            EXPECT_EQ(runtime::data::TbAllReport.front()->IsWinner, stat == 0 ? 1 : 0);
        }
    }
}

// A way home is finished by its own order; a lost answer is a refusal there.
TEST_F(MissionFinish, AWayHomeTakesItsOwnOrderAndOnlyStatZero) {
    for (const auto& [stat, settles] : {std::pair{0, true}, {1, false}}) {
        SCOPED_TRACE(stat);
        done = 0;
        const auto home = march(fightStatus::RETURN);
        missionOrders::finishForIngots(home, fightStatus::RETURN, [this] { ++done; });
        answer(R"({"FightId": "raid"})", fmt::format(R"({{"Stat": {}, "Info": "不行", "GameGold": 60}})", stat));
        EXPECT_EQ(done, settles ? 1 : 0);
        EXPECT_EQ(role.GameGold, settles ? 60 : 100);
    }
    // A march quoted as it was but changed since, and a status that is neither, send nothing.
    const auto changed = march(fightStatus::RETURN);
    missionOrders::finishForIngots(changed, fightStatus::MARCH, [this] { ++done; });
    EXPECT_FALSE(hasSent());
    const auto garrison = march(fightStatus::STAND_BY);
    missionOrders::finishForIngots(garrison, fightStatus::STAND_BY, [this] { ++done; });
    EXPECT_FALSE(hasSent());
}

}  // namespace
