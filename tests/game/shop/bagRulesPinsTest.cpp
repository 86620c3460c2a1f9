/*
 * Pins how the bag plans the use of an item, when it asks before replacing a buff, and which kinds
 * show their own results. Each test fills the tables and role data that the rules read, then
 * compares the refusal, batch or flag for single items. The plans depend on the item's kind, id
 * and count, and on the tab that it is used from.
 */
#include <fmt/format.h>

#include "game/rules/roleBuffRtUtils.h"
#include "game/shop/model/bagRules.h"
#include "tests/support/modelTest.h"

namespace {

using enum enums::goodsType;
using bagRules::Batch;
using BagRules = ModelTest;

// TianDao experience books are held back at the lord's level, used singly when one is left, and otherwise offered up
// to what the next levels still need, with that many chosen.
TEST_F(BagRules, TianDaoBooksStopAtTheLordsLevel) {
    table("TcItemNumeric", R"([{"ItemId": 49, "Num": 100}, {"ItemId": 50, "Num": 30}, {"ItemId": 51, "Num": 30}])");
    table("TcTianDaoUpgrade", R"([{"Level": 1, "NeedExp": 200}, {"Level": 2, "NeedExp": 150}, {"Level": 3,
                                   "NeedExp": 999}])");
    role.RoleLevel = 3;
    role.TianDaoLevel = 3;
    const auto plan = [](int id, int count) {
        return bagRules::planUse({.ItemType = VALUE_ITEM, .ItemId = id, .Count = count}, 1);
    };
    EXPECT_EQ(plan(49, 5).refusal, "天道等级达到上限，请提升城主等级");
    EXPECT_EQ(plan(50, 5).refusal, "天道等级达到上限，请提升城主等级");
    // Item 51 brings 30 points like item 50, yet it is not refused, so the points alone do not
    // make an item such a book.
    EXPECT_EQ(plan(51, 5).refusal, "");

    // Levels 1 and 2 lie below the lord's level 3: 200 - 50 points are left of the first and 150
    // of the second, 300 in all. The 999 of level 3 do not count.
    role.TianDaoLevel = 1;
    role.TianDaoExp = 50;
    EXPECT_EQ(plan(49, 1).refusal, "");
    EXPECT_EQ(plan(49, 1).batch, std::nullopt);
    // 300 points are still needed: three books of 100, ten of 30.
    EXPECT_EQ(plan(49, 5).batch, (Batch{1, 3, 3}));
    // Ten books would be needed but only seven are held, so the count held is the limit.
    EXPECT_EQ(plan(50, 7).batch, (Batch{1, 7, 7}));
    // An ordinary item may be used up to its whole count, but starts with one chosen.
    EXPECT_EQ(plan(51, 5).batch, (Batch{1, 5, 1}));
}

TEST_F(BagRules, OnlyTheResourceTabOffersABatchOfPlainItems) {
    const struct {
        enums::goodsType type;
        int count;
        int tab;
        bool batch;
    } cases[] = {{VALUE_ITEM, 2, 1, true},
                 {VALUE_ITEM, 2, 2, false},
                 {BOX_ITEM, 9, 3, false},
                 {RES_BUFF_ITEM, 2, 1, true},
                 {RES_BUFF_ITEM, 1, 1, false}};
    for (const auto& [type, count, tab, batch] : cases) {
        EXPECT_EQ(bagRules::planUse({.ItemType = type, .ItemId = 1, .Count = count}, tab).batch.has_value(), batch)
            << static_cast<int>(type) << " x" << count << " on " << tab;
    }
}

// Each fight buff item names the buff that it would replace; only a buff still running asks first.
TEST_F(BagRules, AFightBuffAsksOnlyOverARunningBuffOfItsKind) {
    table("TcItemFightBuff", R"([{"ItemId": 1, "BuffType": "damage"}, {"ItemId": 2, "BuffType": "protect"},
                                 {"ItemId": 3, "BuffType": "homeprotect"}, {"ItemId": 4, "BuffType": "dodge"}])");
    const auto running = fmt::format(R"({{"20": "{}"}})", in(60));
    const auto ended = fmt::format(R"({{"20": "{}"}})", in(-60));
    // The dodge item does not ask even while DodgeImprove runs. WarProtectEndTime holds a bare
    // time, where the other fields hold a JSON object with the time under a key.
    const struct {
        const char* field;
        std::string value;
        int itemId;
        bool asks;
    } cases[] = {
        {"DamageImprove", running, 1, true},     {"DamageImprove", ended, 1, false},
        {"DamageImprove", running, 2, false},    {"ProtectImprove", running, 2, true},
        {"ProtectImprove", running, 3, false},   {"WarProtectEndTime", in(60), 3, true},
        {"WarProtectEndTime", in(-1), 3, false}, {"DodgeImprove", running, 4, false},
    };
    for (const auto& [field, value, itemId, asks] : cases) {
        // Without the reset, a running buff from an earlier case could make a later one ask.
        runtime::resetRoleData();
        rtUtils::roleBuff::setBuffInfo(field, value);
        EXPECT_EQ(bagRules::overwritesBuff({.ItemType = FIGHT_BUFF_ITEM, .ItemId = itemId, .Count = 1}), asks)
            << field << " " << itemId;
    }
}

TEST_F(BagRules, ItemsWhoseResultsShowThemselvesNeedNoMessage) {
    for (const auto type : {VALUE_ITEM, BOX_ITEM, TASK_ITEM, BUSINESS_ITEM, SKILL_PIECES, SKILL_BOOK}) {
        EXPECT_TRUE(bagRules::showsOwnEffect(type)) << static_cast<int>(type);
    }
    for (const auto type : {RES_BUFF_ITEM, FIGHT_BUFF_ITEM, SPECIAL_ITEM, VIP_ITEM, SPEED_ITEM}) {
        EXPECT_FALSE(bagRules::showsOwnEffect(type)) << static_cast<int>(type);
    }
}

}  // namespace
