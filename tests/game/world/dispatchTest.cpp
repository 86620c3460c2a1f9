/*
 * Sends troops to map points through worldMapAtk and checks both ends of the exchange: the request
 * that goes out, and what the reply does to the march records, the troop counts, the stamina and
 * the protection. Each test starts from the role and troops of SetUp, calls send, then answer, and
 * only then looks at the tables. The reply's Stat decides the outcome: with 0 the march is
 * recorded, with 1 nothing changes and the Info is shown as a prompt.
 */
#include "game/rules/discipleRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/world/model/atkFuncMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using enums::worldPointType;
using enum enums::fightStatus;

class Dispatch : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        Role.RoleGuid = "me";
        Role.CurrentPower = 50;
        // The order of the rows matters, as the tests read TbDisciple[0] as type 3 and
        // TbDisciple[1] as type 7.
        load(TbDisciple, R"([{"DiscipleType": 3, "Count": 500}, {"DiscipleType": 7, "Count": 90}])");
    }

    /// Sends troops of two kinds from the slots 2 and 5 to a point of that kind.
    void send(worldPointType type, int isDefend = 0) {
        atkFuncMod::worldMapAtk({.embattle = {{.type = 3, .num = 100, .pos = 2}, {.type = 7, .num = 40, .pos = 5}},
                                 .isDefend = isDefend,
                                 .positionData = {.id = "p", .x = 210, .y = 211, .type = type}});
    }
};

TEST_F(Dispatch, AMarchIsRecordedWithItsSlotsTargetAndTimes) {
    send(worldPointType::DYN_MONSTER);
    // The troops travel as a JSON text inside the JSON body, hence the escaped quotes.
    answer(R"({"Rid": "me", "X": 210, "Y": 211, "TargetId": "p", "TargetType": 5, "IsDefend": 0,
               "ArmyEmbattle": "[{\"num\":100,\"pos\":2,\"type\":3},{\"num\":40,\"pos\":5,\"type\":7}]"})",
           R"({"Stat": 0, "FightId": "f1", "EndTime": "2024-03-10 12:05:00", "TargetName": "贼"})");
    ASSERT_EQ(TbFightRecord.size(), 1U);
    const FightRecord& march = *TbFightRecord[0];
    EXPECT_EQ(march.Id.text(), "f1");
    EXPECT_EQ(march.Status, MARCH);
    EXPECT_EQ(march.TargetId, "p");
    EXPECT_EQ(march.TargetX, 210);
    EXPECT_EQ(march.TargetY, 211);
    EXPECT_EQ(march.TargetType, enums::atkTargetType::DYN_MONSTER);
    // The reply carries no start time, so this one is set on the client's side.
    EXPECT_EQ(march.StartTime, "2024-03-10 12:00:00");
    EXPECT_EQ(march.EndTime, "2024-03-10 12:05:00");
    EXPECT_EQ(march.TargetName, "贼");
    // This reply names no TargetLv, which leaves the level at 0; the next test sends a 4 and
    // expects it.
    EXPECT_EQ(march.TargetLv, 0);
    // Both lists have one entry for each of six slots, counted from 1, with 0 for an empty one:
    // slot 2 fills index 1 and slot 5 fills index 4.
    EXPECT_EQ(march.ArmyTypeList, (std::vector<int>{0, 3, 0, 0, 7, 0}));
    EXPECT_EQ(march.ArmyNumList, (std::vector<std::int64_t>{0, 100, 0, 0, 40, 0}));
    EXPECT_EQ(march.IsUseQueue, 1);
    // What marches off leaves the stock: 500 - 100 = 400 and 90 - 40 = 50.
    EXPECT_EQ(TbDisciple[0]->Count, 400);
    EXPECT_EQ(TbDisciple[1]->Count, 50);
}

// A stamina is spent on an attack on a city or on a monster; a garrison, a gathering or an attack on a tower costs
// none. An attack on a city or a tower ends the lord's protection ten seconds ago; a garrison keeps it.
TEST_F(Dispatch, StaminaAndProtectionGoOnlyWithTheirAttacks) {
    const struct {
        worldPointType type;
        int isDefend;
        enums::fightStatus status;
        enums::atkTargetType target;
        int stamina;
        bool endsProtection;
    } cases[] = {
        {worldPointType::PLAYER, 0, MARCH, enums::atkTargetType::ROLE, 1, true},
        {worldPointType::PLAYER, 1, GO_DEFEND, enums::atkTargetType::ROLE, 0, false},
        {worldPointType::MONSTER, 0, MARCH, enums::atkTargetType::MONSTER, 1, false},
        {worldPointType::DYN_MONSTER, 0, MARCH, enums::atkTargetType::DYN_MONSTER, 1, false},
        {worldPointType::WATCH_TOWER, 0, MARCH, enums::atkTargetType::WATCH_TOWER, 0, true},
        {worldPointType::WOOD, 0, MARCH, enums::atkTargetType::RESOURCE, 0, false},
    };
    for (const auto& [type, isDefend, status, target, stamina, endsProtection] : cases) {
        // Since isDefend is 0 or 1, the number tells the cases apart, even the two that share the
        // type PLAYER.
        SCOPED_TRACE(static_cast<int>(type) * 10 + isDefend);
        // Records, stamina and protection are set anew for each case, so that entry 0 and the
        // differences below belong to this case alone.
        TbFightRecord.clear();
        Role.CurrentPower = 50;
        rtUtils::roleBuff::setBuffInfo(rtUtils::roleBuff::warProtect, in(3600));
        send(type, isDefend);
        // The expected request names only IsDefend; the other fields are covered by the first
        // test.
        answer(R"({"IsDefend": )" + std::to_string(isDefend) + "}",
               R"({"Stat": 0, "FightId": "f", "EndTime": "2024-03-10 12:05:00", "TargetLv": 4})");
        ASSERT_EQ(TbFightRecord.size(), 1U);
        EXPECT_EQ(TbFightRecord[0]->Status, status);
        EXPECT_EQ(TbFightRecord[0]->TargetType, target);
        EXPECT_EQ(TbFightRecord[0]->TargetLv, 4);
        EXPECT_EQ(Role.CurrentPower, 50 - stamina);
        // in(3600) is called once when the protection is set and again here, so the comparison
        // needs both calls to give the same time.
        EXPECT_EQ(rtUtils::roleBuff::getBuffLatestTime(rtUtils::roleBuff::warProtect),
                  endsProtection ? in(-10) : in(3600));
    }
}

// A refusal records nothing and takes nothing.
TEST_F(Dispatch, ARefusalChangesNothing) {
    send(worldPointType::MONSTER);
    answer("{}", R"({"Stat": 1, "Info": "体力不足"})");
    EXPECT_TRUE(TbFightRecord.empty());
    EXPECT_EQ(Role.CurrentPower, 50);
    EXPECT_EQ(TbDisciple[0]->Count, 500);
    EXPECT_THAT(prompts, testing::ElementsAre("体力不足"));
}

}  // namespace
