/*
 * Checks the lost-skill rules and requests against settings and records written as JSON. `table`
 * sets the configuration and `load` the role's records; a test that sets no table reads the
 * shipped one. Each request is followed by its `answer`, which holds the keys expected in the
 * request and the reply to give, and the results are then read back through the model's getters or
 * the caller's callback.
 */
#include <limits>

#include "game/rules/goodsRecords.h"
#include "game/trials/model/lostSkillRequests.h"
#include "tests/support/requestTest.h"

namespace {

using namespace lostSkillMod;
using namespace runtime::data;
using testing::ElementsAre;

using LostSkillRules = RequestTest;

// The list runs by class id from 1 to 4, whatever the order of the rows: class 2 has no row and
// reads 0 in its own place.
TEST_F(LostSkillRules, AMissingClassDoesNotShiftTheOthers) {
    load(TbLostSkill, R"([{"JobId": 4, "Rank": 7}, {"JobId": 1, "Rank": 2}, {"JobId": 3, "Rank": 5}])");
    EXPECT_THAT(getSelfStarRankList(), ElementsAre(2, 0, 5, 7));
}

TEST_F(LostSkillRules, AttributesReadAsPercentages) {
    // The readings for `b` fit 100 * value / (value + 2400) to one decimal: 1000 gives 100000 /
    // 3400 = 29.4, and 2400 gives 50.
    for (const auto& [value, a, b] :
         {std::array<double, 3>{0, 0, 0}, {100, 3.8, 4}, {1000, 30.3, 29.4}, {2400, 55.2, 50}}) {
        EXPECT_EQ(getAtrAdd(value, Bonus::a), a);
        EXPECT_EQ(getAtrAdd(value, Bonus::b), b);
    }
    // The server's attribute values are divided into: where the divisor would be nothing or less, the reading is 0.
    EXPECT_EQ(getAtrAdd(-2400, Bonus::b), 0);
    EXPECT_EQ(getAtrAdd(-3400, Bonus::a), 0);
    // Here the divisor would be -2600, and the two minus signs would turn a negative attribute
    // into a gain of 192.3.
    EXPECT_EQ(getAtrAdd(-5000, Bonus::b), 0);
    // Infinity divided by infinity is NaN, and NaN fails every ordered comparison, so a check of
    // the divisor's sign alone does not settle these two.
    EXPECT_EQ(getAtrAdd(std::numeric_limits<double>::infinity(), Bonus::a), 0);
    EXPECT_EQ(getAtrAdd(std::numeric_limits<double>::quiet_NaN(), Bonus::b), 0);
}

TEST_F(LostSkillRules, TheRedPointShowsWhatCanBeComposedOrRaised) {
    table("TcJobRank", R"([{"JobId": 1, "Rank": 0, "Slots": [1, 5, 9, 0, 0, 0]}])");
    // Skill 1 needs 0 fragments and raises no point even with nine held; skill 9 raises one only
    // at 3.
    table("TcLostSkill", R"([{"Id": 1, "UnlockCond": {"Num": 0}}, {"Id": 9, "UnlockCond": {"Num": 3}}])");
    // Class 2 has every slot filled but stands at the highest rank, so it must not raise the point
    // either.
    load(TbLostSkill, R"([{"JobId": 1}, {"JobId": 2, "Rank": 8, "Slot": [2, 2, 2, 2, 2, 2]}])");
    load(TbItem, R"([{"ItemType": 4, "ItemId": 9, "Count": 2}, {"ItemType": 4, "ItemId": 8, "Count": 1},
                     {"ItemType": 4, "ItemId": 1, "Count": 9}])");
    // A fragment's class follows from its id modulo 4: 1 and 9 leave 1, while 8 leaves 0 and
    // belongs to class 4.
    EXPECT_THAT(getAllPiecesId(1), ElementsAre(1, 9));
    EXPECT_THAT(getAllPiecesId(4), ElementsAre(8));
    EXPECT_FALSE(isExistRedPoint());
    // The first row loaded is skill 9's; this takes it from 2 to the 3 it needs.
    TbItem[0]->Count = 3;
    EXPECT_TRUE(isExistRedPoint());

    requestCompose({.jobId = 1, .equipIndex = 3, .slotId = 9});
    // No slot is left at 0, which lets the class rank up, and a count of 0 removes skill 9 from
    // the fragments held.
    answer(R"({"actionId": 13002, "SlotId": 3})", R"({"Stat": 0, "Slot": [1, 5, 9, 1, 1, 1], "PiecesCount": 0})");
    EXPECT_THAT(getAllPiecesId(1), ElementsAre(1));
    EXPECT_TRUE(isLevelUp(*getRecord(1)));
    requestLvUp(1);
    // The star-up empties the slots, and the table has no row for rank 1, so nothing remains to
    // compose or raise.
    answer(R"({"actionId": 13003})", R"({"Stat": 0, "Rank": 1, "Slots": [0, 0, 0, 0, 0, 0], "Power": 70})");
    EXPECT_EQ(getRank(1), 1);
    EXPECT_FALSE(isExistRedPoint());
}

// Skill 1 is called for by the lower-quality rank 0, so its fragments are spare even while slots 5 and 6 lack it.
TEST_F(LostSkillRules, FragmentsOfLowerQualityOrOfReplacedSkillsAreSpare) {
    table("TcJobRank", R"([{"JobId": 1, "Rank": 0, "Quanlity": 1, "Slots": [1, 1, 1, 1, 1, 1]},
                           {"JobId": 1, "Rank": 1, "Quanlity": 2, "Slots": [5, 9, 13, 1, 1, 1]},
                           {"JobId": 1, "Rank": 2, "Quanlity": 2, "Slots": [17, 9, 21, 25, 1, 1]}])");
    table("TcLostSkillPieces", R"([{"PieceId": 1, "Quanlity": 1}, {"PieceId": 5, "Quanlity": 4}])");
    load(TbLostSkill, R"([{"JobId": 1, "Rank": 1, "Slot": [5, 9, 0, 1, 0, 0]}])");
    load(TbItem, R"([{"ItemType": 4, "ItemId": 5, "Count": 1}, {"ItemType": 4, "ItemId": 9, "Count": 7},
                     {"ItemType": 4, "ItemId": 13, "Count": 7}, {"ItemType": 4, "ItemId": 1, "Count": 2}])");
    const auto spare = getAllDecomPieceId();
    // Skill 5 is mastered in slot 1 and gives way to 17 at the next rank. Skill 9 is mastered too,
    // but slot 2 calls for it again at rank 2, and 13 is still missing from slot 3, so both stay.
    EXPECT_THAT(spare.ids, ElementsAre(5, 1));
    EXPECT_EQ(spare.count, 3);
    // One fragment of quality 4 at 10 essence and two of quality 1 at 3 each: 10 + 6 = 16.
    EXPECT_EQ(spare.essence, 16);

    // Mastered in slot 1, whose skill the next rank replaces: spare, though slots 2 to 6 still call for it.
    load(TbLostSkill, R"([{"JobId": 1, "Rank": 0, "Slot": [1, 0, 0, 0, 0, 0]}])");
    // Skills 5, 9 and 13 are still held but not spare: they belong to rank 1, which the class has
    // yet to reach.
    EXPECT_THAT(getAllDecomPieceId().ids, ElementsAre(1));
}

TEST_F(LostSkillRules, EachShippedSkillBelongsToOneClassSlotAndQuality) {
    std::map<int, int> slotOfSkill;
    // Four classes with nine ranks each, 0 to 8.
    EXPECT_EQ(getSetting::TcJobRank.size(), 36);
    for (const auto& row : getSetting::TcJobRank) {
        for (int slot = 1; slot <= 6; ++slot) {
            const int id = getSlotId(row.JobId, row.Rank, slot);
            // Both sides are reduced because the ids of class 4 leave a remainder of 0.
            EXPECT_EQ(id % 4, row.JobId % 4);
            EXPECT_EQ(getQuanlity(id), row.Quanlity);
            // `try_emplace` keeps the slot first seen for an id, so a skill that comes back at
            // another rank or slot is compared with that one.
            EXPECT_EQ(slotOfSkill.try_emplace(id, slot).first->second, slot);
            EXPECT_FALSE(getLostSkillCfg(id)->StageId.empty());
        }
        for (const int potency : row.PotencyList) EXPECT_TRUE(getCost(row.JobId, potency, row.MaxPotencyLv));
    }
}

TEST_F(LostSkillRules, APotencyIsBoughtWithEssenceAndAddsUpItsLevels) {
    table("TcPotencyLevel", R"([{"JobId": 2, "PotencyId": 5, "Lv": 1, "Cost": 10, "Effect": [{"Value": 3}]},
                                {"JobId": 2, "PotencyId": 5, "Lv": 2, "Cost": 25, "Effect": [{"Value": 4}]},
                                {"JobId": 2, "PotencyId": 6, "Lv": 1, "Cost": 10, "Effect": [{"Value": 9}]}])");
    // The cost is that of the level asked for alone, 25 and not 10 + 25, while the effects add up
    // from level 1: 3 + 4 = 7. Level 3 has no row and so no cost.
    EXPECT_EQ(getCost(2, 5, 2), 25);
    EXPECT_EQ(getCost(2, 5, 3), std::nullopt);
    EXPECT_EQ(getTotalAtr(2, 5, 0), 0);
    EXPECT_EQ(getTotalAtr(2, 5, 2), 7);

    load(runtime::data::TbLostSkill, R"([{"JobId": 2, "Rank": 3, "Power": 100}])");
    requestUpPotency(2, 5, {});
    answer(R"({"actionId": 13005, "JobId": 2, "PotencyId": 5})",
           R"({"Stat": 0, "Level": 2, "Attribute": [7, 0, 0, 0], "Power": 140, "Essence": 15})");
    EXPECT_EQ(getRecord(2)->Power, 140);
    EXPECT_EQ(getRank(2), 3);
    // The reply's essence is the new balance, not an amount to subtract.
    EXPECT_EQ(getEssenceNum(), 15);
}

// A compose changes its class's slots and gains and a potency its gains, whatever else their replies carry; the rank
// moves by a star-up alone.
TEST_F(LostSkillRules, EachReplyChangesOnlyWhatItsActionChanges) {
    load(runtime::data::TbLostSkill, R"([{"JobId": 1, "Rank": 2, "Slot": [0, 0, 0, 0, 0, 0], "Power": 10}])");
    requestCompose({.jobId = 1, .equipIndex = 3, .slotId = 9}, {});
    answer(R"({"actionId": 13002, "JobId": 1, "SlotId": 3})",
           R"({"Stat": 0, "Rank": 5, "Slot": [0, 0, 9, 0, 0, 0], "Power": 20, "PiecesCount": 0})");
    EXPECT_EQ(getRank(1), 2);
    EXPECT_THAT(getRecord(1)->Slot, ElementsAre(0, 0, 9, 0, 0, 0));
    EXPECT_EQ(getRecord(1)->Power, 20);

    requestUpPotency(1, 2, {});
    answer(R"({"actionId": 13005, "JobId": 1, "PotencyId": 2})",
           R"({"Stat": 0, "Level": 1, "Rank": 6, "Slot": [1, 1, 1, 1, 1, 1], "Power": 30, "Essence": 4})");
    EXPECT_EQ(getRank(1), 2);
    EXPECT_THAT(getRecord(1)->Slot, ElementsAre(0, 0, 9, 0, 0, 0));
    EXPECT_EQ(getRecord(1)->Power, 30);

    requestLvUp(1, {});
    answer(R"({"actionId": 13003, "JobId": 1})", R"({"Stat": 0, "Rank": 3, "Slots": [4, 5, 6, 7, 8, 9], "Power": 40})");
    EXPECT_EQ(getRank(1), 3);
    EXPECT_THAT(getRecord(1)->Slot, ElementsAre(4, 5, 6, 7, 8, 9));

    // A star-up names its slots `Slots` and a compose `Slot`: the other's name is not read.
    requestLvUp(1, {});
    answer(R"({"actionId": 13003, "JobId": 1})", R"({"Stat": 0, "Rank": 4, "Slot": [1, 1, 1, 1, 1, 1]})");
    // A list that is not read counts as absent, and an absent list leaves the slots as they were
    // instead of clearing them.
    EXPECT_THAT(getRecord(1)->Slot, ElementsAre(4, 5, 6, 7, 8, 9));
    requestCompose({.jobId = 1, .equipIndex = 1, .slotId = 4}, {});
    answer(R"({"actionId": 13002, "JobId": 1})", R"({"Stat": 0, "Slots": [2, 2, 2, 2, 2, 2]})");
    EXPECT_THAT(getRecord(1)->Slot, ElementsAre(4, 5, 6, 7, 8, 9));
}

}  // namespace

namespace {

// One star is drawn for each rank, so a rank out of 0 to 8 from the server must not reach the screens; the role's
// power adds up the records' powers.
TEST_F(LostSkillRules, AStarRankOutsideZeroToEightIsHeldToIt) {
    // The power given is the largest signed 64-bit value; adding any other record's power to it
    // would overflow, hence the upper bound.
    load(TbLostSkill, R"([{"JobId": 1, "Rank": 2000000000, "Power": 9223372036854775807},
        {"JobId": 2, "Rank": -5, "Power": -9}, {"JobId": 3, "Rank": 8}])");
    EXPECT_THAT(getSelfStarRankList(), ElementsAre(8, 0, 8, 0));
    EXPECT_EQ(getRecord(1)->Power, mostLostSkillPower);
    EXPECT_EQ(getRecord(2)->Power, 0);

    int shown = -1;
    requestLvUp(2, [&](const SkillReply& reply) { shown = reply.Rank.value_or(-1); });
    answer(R"({"actionId": 13003, "JobId": 2})",
           R"({"Stat": 0, "Rank": 99999, "Status": 1, "Power": 9223372036854775807})");
    // The callback receives the bounded rank as well, not the 99999 of the reply.
    EXPECT_EQ(shown, 8);
    EXPECT_EQ(getRank(2), 8);
    EXPECT_EQ(getRecord(2)->Power, mostLostSkillPower);
}

// The screen looks up the cost of the level after each potency's.
TEST_F(LostSkillRules, APotencyLevelOutsideTheTablesIsHeldSoThatTheNextCanBeLookedUp) {
    std::vector<int> levels;
    requestPotency(1, [&](const PotencyReply& reply) {
        for (const auto& potency : reply.PotencyList) levels.push_back(potency.Lv);
    });
    // 2147483647 is the largest 32-bit int, so looking up the next level from it unbounded would
    // overflow. From `mostPotencyLevel` the next level is an ordinary number with no row, which
    // gives no cost.
    answer(R"({"actionId": 13004, "JobId": 1})", R"({"Stat": 0, "PotencyList": [{"PotencyId": 1, "Lv": 2147483647},
        {"PotencyId": 2, "Lv": -7}, {"PotencyId": 3, "Lv": 4}]})");
    EXPECT_THAT(levels, ElementsAre(mostPotencyLevel, 0, 4));
    EXPECT_EQ(getCost(1, 1, levels[0] + 1), std::nullopt);

    int raised = -1;
    requestUpPotency(1, 1, [&](const SkillReply& reply) { raised = reply.Level; });
    answer(R"({"actionId": 13005})", R"({"Stat": 0, "Level": 2147483647})");
    // The single level in the reply to a raise is held to the same bound as the levels in the
    // list.
    EXPECT_EQ(raised, mostPotencyLevel);
}

}  // namespace
