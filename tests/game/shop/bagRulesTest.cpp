/*
 * Checks the plan for using a bag item, whether the item has a use button, and how alliance
 * technologies are compared before and after a donation. The bag tests load small setting tables
 * and run cases of kind, id, count and tab through the rules. The donation tests need alliance
 * records and the clock for the refusal, and plain lists for the comparison.
 */
#include "game/shop/model/bagRules.h"

#include "game/alliance/model/allianceMod.h"
#include "game/shop/model/techDonation.h"
#include "tests/support/modelTest.h"

namespace {

using enum enums::goodsType;
using bagRules::Batch;
using Bag = ModelTest;

TEST_F(Bag, OffersABatchOnlyWhereItemsComeInBatches) {
    table("TcItemChip", R"([{"Id": 1, "ItemId": 1, "MixCount": 10}])");
    table("TcItemTask", R"([{"Id": 30, "ItemId": 30, "CanUse": 1}, {"Id": 31, "ItemId": 31, "CanUse": 2}])");
    table("TcItemSpecial", R"([{"Id": 20, "ItemId": 20, "BatchUse": 1}, {"Id": 21, "ItemId": 21}])");
    // A batch reads as items per step, most steps, steps chosen. With 25 pieces at 10 a book it is
    // {10, 2, 1}, the 5 left over being ignored; 250 of special item 20 are capped at 100. Special
    // item 20, the skill book and task item 30 offer a batch even for a single item, while a value
    // item needs more than one.
    const struct {
        enums::goodsType type;
        int id;
        int count;
        int tab;
        std::optional<Batch> batch;
    } cases[] = {
        {VALUE_ITEM, 4, 7, 1, Batch{1, 7, 1}},    {VALUE_ITEM, 4, 1, 1, {}},
        {FIGHT_BUFF_ITEM, 1, 7, 2, {}},           {SKILL_PIECES, 1, 25, 4, Batch{10, 2, 1}},
        {SPECIAL_ITEM, 20, 1, 4, Batch{1, 1, 1}}, {SPECIAL_ITEM, 20, 250, 4, Batch{1, 100, 1}},
        {SPECIAL_ITEM, 21, 250, 4, {}},           {SKILL_BOOK, 1, 1, 4, Batch{1, 1, 1}},
        {TASK_ITEM, 30, 1, 3, Batch{1, 1, 1}},    {TASK_ITEM, 31, 1, 3, {}},
    };
    for (const auto& [type, id, count, tab, batch] : cases) {
        EXPECT_EQ(bagRules::planUse({.ItemType = type, .ItemId = id, .Count = count}, tab).batch, batch) << id;
    }
    // Nine pieces fall one short of the ten for a book, and special item 999 has no row in the
    // table.
    EXPECT_FALSE(bagRules::hasUseButton({.ItemType = SKILL_PIECES, .ItemId = 1, .Count = 9}));
    EXPECT_FALSE(bagRules::hasUseButton({.ItemType = SPECIAL_ITEM, .ItemId = 999, .Count = 1}));
}

// The use button stands unless the item cannot be used, is a speed-up, a piece, a flag or wine, falls short of a
// whole book, or is unknown to this version (a business item aside, whose texts come with it).
TEST_F(Bag, LeavesOutTheUseButtonOnlyWhereTheItemCannotBeUsedHere) {
    table("TcItemChip", R"([{"Id": 1, "ItemId": 1, "MixCount": 10}])");
    // Item 4 has no CanUse column and still gets its button: only an explicit 0 takes it away.
    table("TcItemSpecial", R"([{"ItemId": 2, "CanUse": 0}, {"ItemId": 3, "CanUse": 1}, {"ItemId": 4}])");
    // CanUse is 1 here and the button is still missing, because a speed-up is left out by its
    // kind.
    table("TcItemAccelerate", R"([{"ItemId": 5, "CanUse": 1}])");
    table("TcLostSkillPieces", R"([{"PieceId": 6}])");
    table("TcItemChargeFlag", R"([{"ItemId": 7}])");
    table("TcItemBooze", R"([{"ItemId": 8}])");
    table("TcItemBox", R"([{"ItemId": 9}])");
    const struct {
        enums::goodsType type;
        int id;
        int count;
        bool button;
    } cases[] = {
        {SPECIAL_ITEM, 2, 1, false},  {SPECIAL_ITEM, 3, 1, true},  {SPECIAL_ITEM, 4, 1, true},
        {SPEED_ITEM, 5, 1, false},    {PIECES, 6, 1, false},       {CHARGE_FLAG, 7, 1, false},
        {BOOZE_ITEM, 8, 1, false},    {BOX_ITEM, 9, 1, true},      {SKILL_PIECES, 1, 9, false},
        {SKILL_PIECES, 1, 10, true},  {SKILL_PIECES, 1, 25, true}, {BOX_ITEM, 99, 1, false},
        {BUSINESS_ITEM, 99, 1, true},
    };
    for (const auto& [type, id, count, button] : cases) {
        EXPECT_EQ(bagRules::hasUseButton({.ItemType = type, .ItemId = id, .Count = count}), button)
            << static_cast<int>(type) << " " << id << " x" << count;
    }
}

TEST_F(Bag, TakesDonationsOnlyFromMembersOfMoreThanTwelveHours) {
    const auto refusal = [] {
        return bagRules::planUse({.ItemType = SPECIAL_ITEM, .ItemId = 9, .Count = 1}, 4).refusal;
    };
    EXPECT_EQ(refusal(), "暂未加入联盟，请城主先行加盟！");
    load(runtime::data::TbAlliance, R"({"Id": "a", "AllianceId": "a"})");
    load(runtime::data::TbAllianceMember, R"({"AllianceId": "a"})");
    // 43200 s are exactly twelve hours, which is still refused; one second more lets the donation
    // through.
    runtime::data::TbAllianceMember.JoinTime = in(-43200);
    EXPECT_EQ(refusal(), "入盟超过12小时后才可捐献");
    passSeconds(1);
    EXPECT_EQ(refusal(), "");
}

// Both lists go in the order of their ids and are paired place by place, whatever the ids of a pair.
TEST_F(Bag, PairsDonatedTechnologiesByTheirPlacesInTheOrderOfTheirIds) {
    // Sorted, the old ids are 1, 3 and the new ones 1, 2, 3. The first pair is equal and drops
    // out, the second sets old tech 3 with 10 points against new tech 2 with 30, and the third has
    // no old partner.
    const auto risen = techDonation::risenTechs(
        {.OldAllianceTech = {{3, 2, 10}, {1, 1, 50}}, .NewAllianceTech = {{1, 1, 50}, {2, 2, 30}, {3, 2, 40}}});
    ASSERT_EQ(risen.size(), 2u);
    EXPECT_EQ(risen[0].before.TechId, 3) << "the old list's second place";
    EXPECT_EQ(risen[0].after.TechId, 2);
    EXPECT_EQ(techDonation::expGained(risen[0]), 20);
    EXPECT_EQ(risen[1].after.TechId, 3) << "beyond the old list: from nothing";
    EXPECT_EQ(risen[1].before.TechLv, 0);
    EXPECT_EQ(risen[1].before.TechExp, 0);

    // At the same level, 9 points against 50 are no rise, and the old list's second entry has
    // nothing to meet.
    EXPECT_TRUE(
        techDonation::risenTechs({.OldAllianceTech = {{1, 1, 50}, {2, 1, 5}}, .NewAllianceTech = {{2, 1, 9}}}).empty())
        << "tech 2 in the first place meets tech 1's level and experience";
}

}  // namespace
