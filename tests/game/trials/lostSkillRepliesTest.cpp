#include <gmock/gmock.h>

#include "game/rules/goodsRecords.h"
#include "game/trials/model/lostSkillRequests.h"
#include "tests/support/requestTest.h"

namespace {

using namespace lostSkillMod;
using namespace runtime::data;
using testing::ElementsAre;

using LostSkillReplies = RequestTest;

int heldOf(int pieceId) {
    return getCurPieces(pieceId);
}

// A decomposition of one fragment sends its id and takes the essence and the count left from the reply; the row goes
// when none is left. Decomposing everything sends no keys of its own and takes the essence.
TEST_F(LostSkillReplies, DecompositionsTakeTheEssenceAndCountsOfTheirReplies) {
    load(TbItem, R"([{"ItemType": 4, "ItemId": 6, "Count": 5}, {"ItemType": 4, "ItemId": 10, "Count": 1}])");
    Role.Essence = 50;
    int calls = 0;
    requestDecompose(6, [&](const SkillReply&) { ++calls; });
    answer(R"({"actionId": 13006, "PieceId": 6})", R"({"Stat": 0, "Essence": 53, "Count": 4})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(getEssenceNum(), 53);
    EXPECT_EQ(heldOf(6), 4);
    requestDecompose(10, {});
    answer(R"({"actionId": 13006, "PieceId": 10})", R"({"Stat": 0, "Essence": 56, "Count": 0})");
    EXPECT_EQ(heldOf(10), 0);
    EXPECT_THAT(getAllPiecesId(2), ElementsAre(6));

    // A refusal prompts its reason; nothing changes and the caller hears nothing.
    requestDecompose(6, [&](const SkillReply&) { ++calls; });
    answer(R"({"actionId": 13006})", R"({"Stat": 3, "Info": "残卷不足", "Essence": 0, "Count": 0})");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(prompts, ElementsAre("残卷不足"));
    EXPECT_EQ(getEssenceNum(), 56);
    EXPECT_EQ(heldOf(6), 4);

    requestDecomposeAll([&](const SkillReply&) { ++calls; });
    answer(R"({"actionId": 13007, "PieceId": null, "JobId": null})", R"({"Stat": 0, "Essence": 68})");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(getEssenceNum(), 68);
}

// A compose sends the slot's position and leaves the composed skill's fragments at the reply's count.
TEST_F(LostSkillReplies, AComposeLeavesItsFragmentsAtTheCountOfTheReply) {
    load(TbLostSkill, R"([{"JobId": 2, "Rank": 0, "Slot": [0, 0, 0, 0, 0, 0]}])");
    load(TbItem, R"([{"ItemType": 4, "ItemId": 30, "Count": 9}, {"ItemType": 4, "ItemId": 34, "Count": 2}])");
    requestCompose({.jobId = 2, .equipIndex = 2, .slotId = 30}, {});
    answer(R"({"actionId": 13002, "JobId": 2, "SlotId": 2})",
           R"({"Stat": 0, "Slot": [0, 30, 0, 0, 0, 0], "PiecesCount": 6, "Attribute": [1, 2, 3, 4], "Power": 12})");
    EXPECT_EQ(heldOf(30), 6);
    EXPECT_THAT(getRecord(2)->Attribute, ElementsAre(1, 2, 3, 4));
    requestCompose({.jobId = 2, .equipIndex = 3, .slotId = 34}, {});
    answer(R"({"actionId": 13002, "JobId": 2, "SlotId": 3})", R"({"Stat": 0, "PiecesCount": 0})");
    EXPECT_EQ(heldOf(34), 0);
    EXPECT_THAT(getAllPiecesId(2), ElementsAre(30));
}

// At the highest rank a class cannot rank up, and its mastered skills are no spare for a next rank there is none of.
TEST_F(LostSkillReplies, AClassAtTheHighestRankHasNoNextRankToCompare) {
    table("TcJobRank", R"([{"JobId": 3, "Rank": 7, "Quanlity": 4, "Slots": [3, 7, 11, 15, 19, 23]},
                           {"JobId": 3, "Rank": 8, "Quanlity": 4, "Slots": [27, 31, 35, 39, 43, 47]}])");
    table("TcLostSkillPieces", R"([{"PieceId": 3, "Quanlity": 4}, {"PieceId": 27, "Quanlity": 4}])");
    load(TbLostSkill, R"([{"JobId": 3, "Rank": 8, "Slot": [3, 7, 11, 15, 19, 23]}])");
    load(TbItem, R"([{"ItemType": 4, "ItemId": 3, "Count": 2}, {"ItemType": 4, "ItemId": 27, "Count": 1}])");
    EXPECT_FALSE(isLevelUp(*getRecord(3)));
    EXPECT_TRUE(getAllDecomPieceId().ids.empty());
    // One rank lower, slot 1's mastered skill 3 is replaced by 27 at the next rank: spare, at 10 essence each.
    getRecord(3)->Rank = 7;
    EXPECT_TRUE(isLevelUp(*getRecord(3)));
    const auto spare = getAllDecomPieceId();
    EXPECT_THAT(spare.ids, ElementsAre(3));
    EXPECT_EQ(spare.count, 2);
    EXPECT_EQ(spare.essence, 20);
}

}  // namespace
