/*
 * Checks the welfare rules as plain functions, without a screen: splitting a comment from its
 * dates, choosing the tier a list opens at or moves to, the state of a recharge button,
 * shortfalls, glows, counters and the lookup of business items. Tier numbers count from 1, and an
 * empty optional means that the list stays where it is. Most ladders come from the tiers helper,
 * where 1 stands for claimable and 2 for claimed.
 */
#include "game/activities/model/welfareRules.h"

#include "tests/support/modelTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace welfareRules;

// The records fill the first tiers and the rest keep their default state, which the tests treat as
// not reached: {2, 1} with a count of 4 gives claimed, claimable and two unreached tiers. The
// count must be at least the number of records, since the index is not checked.
std::vector<WelfareTier> tiers(const std::vector<int>& records, int count) {
    std::vector<WelfareTier> made(static_cast<std::size_t>(count));
    std::size_t i = 0;
    for (const int record : records) made[i++].state = static_cast<ClaimState>(record);
    return made;
}

// Without a tilde between two dates nothing is split off, so a lone start date remains in the
// description. Text after the range is in neither part: 后 in the last case is dropped.
TEST(WelfareRules, ACommentEndsWithItsDatesWhenATildeLiesBetween) {
    struct Case {
        std::string comment;
        std::string description;
        std::string range;
    };
    const std::vector<Case> cases{
        {"冲级有礼06/01 00:00~06/07 23:59", "冲级有礼", "06/01 00:00~06/07 23:59"},
        {"06/01 00:00~06/07 23:59", "", "06/01 00:00~06/07 23:59"},
        {"没有日期的描述", "没有日期的描述", ""},
        {"只有起点06/01 00:00", "只有起点06/01 00:00", ""},
        {"前12/30 08:00~01/02 10:30后", "前", "12/30 08:00~01/02 10:30"},
    };
    for (const auto& [comment, description, range] : cases) {
        const auto parts = splitComment(comment);
        EXPECT_EQ(parts.description, description) << comment;
        EXPECT_EQ(parts.dateRange, range) << comment;
    }
}

// A claimable tier 1 settles the matter here: for {1, 1} of 3 the list stays at the top and does
// not go on to look for tier 3.
TEST(WelfareRules, TheListOpensAtTheFirstClaimOrTheNextTierButNeverScrollsForTierOne) {
    struct Case {
        std::vector<int> records;
        int count;
        std::optional<int> opening;
    };
    const std::vector<Case> cases{
        {{2, 1}, 4, 2},      // the first claimable
        {{2, 2, 1}, 3, 3},   // tiers 1 and 2 claimed, tier 3 reached
        {{}, 3, {}},         // nothing reached: the next is tier 1
        {{2, 2, 2}, 3, {}},  // all claimed
        {{2, 2}, 4, 3},      // the next to reach
        {{1, 1}, 3, {}},     // the first claimable is tier 1
    };
    for (const auto& [records, count, opening] : cases) {
        EXPECT_EQ(openingTier(tiers(records, count)), opening) << count;
    }
}

// A recharge ladder scrolls to its first claimable tier unless that is tier 1; otherwise, tier 1 claimable included,
// to the next tier to reach unless that is tier 1.
TEST(WelfareRules, ARechargeLadderOpensAtTheNextTierWhenTierOneIsTheClaimableOne) {
    // The second case is where this differs from openingTier: {1, 1} of 3 opens at 3 here and
    // gives nothing there. With {1, 2, 2} no tier is left to reach, so this list stays put as
    // well.
    struct Case {
        std::vector<int> records;
        int count;
        std::optional<int> opening;
    };
    const std::vector<Case> cases{
        {{2, 1}, 4, 2},      // the first claimable
        {{1, 1}, 3, 3},      // tier 1 claimable: the next to reach
        {{1}, 3, 2},         // the same with one tier reached
        {{1}, 1, {}},        // every tier reached
        {{1, 2, 2}, 3, {}},  // the same
        {{}, 3, {}},         // nothing reached: the next is tier 1
        {{2, 2}, 4, 3},      // the next to reach
        {{2, 2, 2}, 3, {}},  // all claimed
    };
    for (const auto& [records, count, opening] : cases) {
        EXPECT_EQ(rechargeOpeningTier(tiers(records, count)), opening) << count;
    }
}

// The tiers are passed as they stood before the claim, with the claimed tier's number second.
// Claiming tier 2 of {2, 1} leads to 3, but in {1, 1} tier 1 was the first claimable, so claiming
// tier 2 moves nothing.
TEST(WelfareRules, OnlyTheFirstClaimMovesTheListToTheNextTierNotClaimed) {
    EXPECT_EQ(tierAfterClaim(tiers({2, 1}, 4), 2), 3);
    EXPECT_EQ(tierAfterClaim(tiers({1, 1}, 3), 2), std::nullopt);
    auto after = tiers({1, 2}, 3);
    // Tier 2 is already claimed and is skipped, so the list goes from tier 1 straight to 3.
    EXPECT_EQ(tierAfterClaim(after, 1), 3);
    // Tier 3 is the last one, so there is nowhere to move.
    EXPECT_EQ(tierAfterClaim(tiers({2, 2, 1}, 3), 3), std::nullopt);
}

// Only the first unreached tier is the next one; those after it are later. On an untouched ladder
// that is tier 1.
TEST(WelfareRules, ARechargeTierIsClaimedClaimableNextOrLater) {
    const auto ladder = tiers({2, 1}, 4);
    EXPECT_EQ(rechargeButton(ladder, 1), TierButton::claimed);
    EXPECT_EQ(rechargeButton(ladder, 2), TierButton::claim);
    EXPECT_EQ(rechargeButton(ladder, 3), TierButton::next);
    EXPECT_EQ(rechargeButton(ladder, 4), TierButton::later);
    EXPECT_EQ(rechargeButton(tiers({}, 2), 1), TierButton::next);
}

// The threshold itself counts: a standing of 100 lists a tier shown from 100, and 99 does not.
TEST(WelfareRules, ATierShowsFromItsValue) {
    EXPECT_TRUE(isListed({.showFrom = 0}, 0));
    EXPECT_TRUE(isListed({.showFrom = 100}, 100));
    EXPECT_FALSE(isListed({.showFrom = 100}, 99));
}

// Progress beyond the amount gives a negative result. Where the true difference does not fit in 64
// bits, the result stops at the nearest end of the range: the maximum less -1 stays the maximum,
// and the minimum less 1 stays the minimum.
TEST(WelfareRules, TheShortfallIsTheAmountLessTheProgressEvenAtTheEndsOfTheRange) {
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(shortfall(100, 30), 70);
    EXPECT_EQ(shortfall(30, 100), -70);
    EXPECT_EQ(shortfall(most, -1), most);
    EXPECT_EQ(shortfall(100, least), most);
    EXPECT_EQ(shortfall(least, 1), least);
}

// A technique glows even at level 1, while other goods need level 4. A business item takes its
// level from the row with its id; goods for which no row is found count as level 1.
TEST(WelfareRules, TheGlowIsForLevelFourAndUpAndForEveryTechnique) {
    EXPECT_TRUE(glows(enums::goodsType::PERSONALSKILL, 1));
    EXPECT_TRUE(glows(enums::goodsType::BOX_ITEM, 4));
    EXPECT_FALSE(glows(enums::goodsType::BOX_ITEM, 3));
    const std::vector<BusinessRow> business{{.ItemId = 7, .ItemLv = 4}};
    EXPECT_EQ(goodsLevel({.Type = enums::goodsType::BUSINESS_ITEM, .Id = 7}, business), 4);
    EXPECT_EQ(goodsLevel({.Type = enums::goodsType::BUSINESS_ITEM, .Id = 8}, business), 1);
    EXPECT_EQ(goodsLevel({.Type = enums::goodsType::VALUE_ITEM, .Id = 999999}, business), 1);
}

// A missing Record becomes -1 and not 0, so it is not taken for a gift still waiting for a
// recharge. An unfamiliar number such as 5 is kept as it came.
TEST(WelfareRules, AFirstRechargeWithoutItsNumberIsInNoneOfTheStates) {
    const std::vector<std::pair<std::string, int>> cases{
        {R"("Record": 0)", 0}, {R"("Record": 1)", 1}, {R"("Record": 2)", 2}, {R"("Record": 5)", 5}, {"", -1}};
    for (const auto& [field, state] : cases) {
        // The comma is added only together with a field, so the text stays valid JSON when Record
        // is left out.
        const auto text = R"({"Type": 1, "AwardList": [[7, 1, 1]])" + (field.empty() ? "" : ", " + field) + "}";
        const auto row = record::read<WelfareRow>(json::decode(text).value());
        ASSERT_EQ(row.tiers.size(), 1U) << field;
        EXPECT_EQ(static_cast<int>(row.tiers.front().state), state) << field;
    }
}

// The counter adds up what the rows say, an unopened row as one.
TEST(WelfareRules, ARowAddsItsAttentionToTheCounterAndAnUnopenedOneOne) {
    // Only -1 marks an unopened row and counts as one; another negative value such as -2 goes into
    // the sum unchanged.
    for (const auto& [attention, counted] : std::vector<std::pair<int, int>>{{-1, 1}, {0, 0}, {3, 3}, {-2, -2}}) {
        EXPECT_EQ(attentionCount({.Attention = attention}), counted) << attention;
    }
}

using WelfareGlow = ModelTest;

// A kind of goods whose rows give their level as a quality glows by it; one that gives neither is of level 1.
TEST_F(WelfareGlow, TheLevelIsTheItemLevelElseTheQualityElseOne) {
    // The key is spelt Quanlity in the table and has to match. Piece 2 has both values, and its
    // item level 2 wins over the quality 5; piece 3 has neither and falls back to 1.
    table("TcLostSkillPieces", R"([{"PieceId": 1, "Quanlity": 5}, {"PieceId": 2, "Quanlity": 5, "ItemLv": 2},
                                   {"PieceId": 3}])");
    EXPECT_EQ(goodsLevel({.Type = enums::goodsType::PIECES, .Id = 1}, {}), 5);
    EXPECT_EQ(goodsLevel({.Type = enums::goodsType::PIECES, .Id = 2}, {}), 2);
    EXPECT_EQ(goodsLevel({.Type = enums::goodsType::PIECES, .Id = 3}, {}), 1);
}

// When two rows share an id, the first one is taken. An unknown id or an empty list gives an empty
// result, which a caller must test before reading the name.
TEST(WelfareRules, ABusinessItemIsFoundByItsIdOrNotAtAll) {
    const std::vector<BusinessRow> business{{.ItemId = 3, .ItemName = "福袋"}, {.ItemId = 3, .ItemName = "另一个"}};
    EXPECT_EQ(findBussiness(business, 3)->ItemName, "福袋");
    EXPECT_FALSE(findBussiness(business, 4));
    EXPECT_FALSE(findBussiness({}, 3));
    EXPECT_EQ(toAward({.Type = enums::goodsType::BUSINESS_ITEM, .Id = 3, .Count = 2}, business).ItemName, "福袋");
}

}  // namespace
