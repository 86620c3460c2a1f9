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
    EXPECT_FALSE(bagRules::hasUseButton({.ItemType = SKILL_PIECES, .ItemId = 1, .Count = 9}));
    EXPECT_FALSE(bagRules::hasUseButton({.ItemType = SPECIAL_ITEM, .ItemId = 999, .Count = 1}));
}

TEST_F(Bag, TakesDonationsOnlyFromMembersOfMoreThanTwelveHours) {
    const auto refusal = [] {
        return bagRules::planUse({.ItemType = SPECIAL_ITEM, .ItemId = 9, .Count = 1}, 4).refusal;
    };
    EXPECT_EQ(refusal(), "暂未加入联盟，请城主先行加盟！");
    load(runtime::data::TbAlliance, R"({"Id": "a", "AllianceId": "a"})");
    load(runtime::data::TbAllianceMember, R"({"AllianceId": "a"})");
    runtime::data::TbAllianceMember.JoinTime = in(-43200);
    EXPECT_EQ(refusal(), "入盟超过12小时后才可捐献");
    passSeconds(1);
    EXPECT_EQ(refusal(), "");
}

// Both lists go in the order of their ids and are paired place by place, whatever the ids of a pair.
TEST_F(Bag, PairsDonatedTechnologiesByTheirPlacesInTheOrderOfTheirIds) {
    const auto risen = techDonation::risenTechs(
        {.OldAllianceTech = {{3, 2, 10}, {1, 1, 50}}, .NewAllianceTech = {{1, 1, 50}, {2, 2, 30}, {3, 2, 40}}});
    ASSERT_EQ(risen.size(), 2u);
    EXPECT_EQ(risen[0].before.TechId, 3) << "the old list's second place";
    EXPECT_EQ(risen[0].after.TechId, 2);
    EXPECT_EQ(techDonation::expGained(risen[0]), 20);
    EXPECT_EQ(risen[1].after.TechId, 3) << "beyond the old list: from nothing";
    EXPECT_EQ(risen[1].before.TechLv, 0);
    EXPECT_EQ(risen[1].before.TechExp, 0);

    EXPECT_TRUE(
        techDonation::risenTechs({.OldAllianceTech = {{1, 1, 50}, {2, 1, 5}}, .NewAllianceTech = {{2, 1, 9}}}).empty())
        << "tech 2 in the first place meets tech 1's level and experience";
}

}  // namespace
