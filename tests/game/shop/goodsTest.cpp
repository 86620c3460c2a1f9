/*
 * Exercises the bag, the texts of goods and the crediting of awards. Cases put rows into config
 * tables with `table`, change the bag or the role through award functions, count setters or the
 * reply to an item's use, and then read back role fields, `TbItem` or the item lists. The bag and
 * the role are shared by all calls of a case, so counts build up from line to line and the order
 * of steps matters.
 */
#include <gmock/gmock.h>

#include "game/alliance/model/allianceMod.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsAwards.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/itemUse.h"
#include "tests/support/modelTest.h"

namespace {

using namespace goodsMod;
using namespace runtime::data;
using enum enums::goodsType;
using logicMod::getItemInfo;
using testing::ElementsAre;

class Goods : public ModelTest {
protected:
    // Feeds `useItem` a reply that holds nothing but the given `UpdateFields`, written as JSON
    // text, so a case states exactly what the server would send.
    static void use(enums::goodsType type, int itemId, std::string_view fields) {
        ItemUseReply reply;
        reply.UpdateFields = json::decode(fields).value();
        useItem(reply, type, itemId);
    }

    // Keeps the order of the list, so comparing with `ElementsAre` checks the sorting as well as
    // the content.
    static std::vector<int> idsOf(const Rows<BagEntry>& items) {
        std::vector<int> ids;
        for (const auto& item : items) ids.push_back(item->ItemId);
        return ids;
    }
};

TEST_F(Goods, AreNamedAndDescribedByTheirKind) {
    // 1800 seconds fill `{hour}` as 0.5, and `{value}` is replaced at both of its places, which
    // gives "25%,0.5小时,25".
    table("TcItemResBuff", R"([{"ItemId": 1, "ItemName": "增产", "Comment": "{value}%,{hour}小时,{value}",
                                "BuffValue": 25, "BuffSecond": 1800}])");
    // The number is shortened for display: 1500 reads 1.5K.
    table("TcItemNumeric", R"([{"ItemId": 1, "Name": "木箱", "Desc": "得{value}", "ResNum": 1500}])");
    // Speed item 999 answers with a placeholder as both name and description, while disciple 9999
    // and `REAL_RES` answer with empty texts, so callers must expect both forms. Gold uses its
    // name as its description.
    const struct {
        Award goods;
        const char* name;
        const char* description;
    } cases[] = {
        {{GAME_GOLD}, "元宝", "元宝"},
        {{RES_BUFF_ITEM, 1}, "增产", "25%,0.5小时,25"},
        {{VALUE_ITEM, 1}, "木箱", "得1.5K"},
        {{FIGHT_BUFF_ITEM, 1}, "强效巨力丸", "使用后增加己方的伤害20%,持续12个小时"},
        {{SPEED_ITEM, 999}, "新版本道具", "新版本道具"},
        {{DISCIPLE, 9999}, "", ""},
        {{REAL_RES}, "", ""},
    };
    for (const auto& [goods, name, description] : cases) {
        EXPECT_EQ(getNewGoodsName(goods), name);
        EXPECT_EQ(getGoodsDesc(goods), description);
    }
    // No level and level 0 are different inputs: the first gives 1, the second 21.
    EXPECT_EQ(getItemColorWithItemLv({}), 1);
    EXPECT_EQ(getItemColorWithItemLv(3), 18);
    EXPECT_EQ(getItemColorWithItemLv(0), 21);
}

TEST_F(Goods, EverythingOnSaleHasItsTexts) {
    for (int tab = 1; tab <= 4; ++tab) {
        for (const auto& row : logicMod::getShopTabItemList(tab)) {
            const Award goods{row->ItemType, row->ItemId};
            EXPECT_TRUE(judgeBuyStatus(goods.Type, goods.Id));
            // The lookup has to end at an entry of its own, not at the default one.
            EXPECT_FALSE(getItemCfg(goods.Type, goods.Id).IsDefault);
            EXPECT_NE(getNewGoodsName(goods), "");
            // The pattern must match the whole text, so it fails on an empty description and on a
            // `{value}` or `{hour}` left unfilled.
            EXPECT_THAT(getGoodsDesc(goods), testing::MatchesRegex("[^{]+"));
        }
    }
}

TEST_F(Goods, ABusinessItemKeepsItsTextsInTheBag) {
    // Thirty characters of two units are 60 units, the longest text that stays whole; the extra
    // "多" below is what abridges it.
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "礼";
    newAwardGoods({BUSINESS_ITEM, 4, 2, "礼包", thirty + "多"});
    // The second award brings no texts: it adds its 3 to the 2 in the bag and must leave the
    // stored name and comment alone.
    newAwardGoods({BUSINESS_ITEM, 4, 3});
    EXPECT_EQ(getItemInfo(BUSINESS_ITEM, 4)->Count, 5);
    EXPECT_EQ(getNewGoodsName({BUSINESS_ITEM, 4}), "礼包");
    EXPECT_EQ(getGoodsDesc({BUSINESS_ITEM, 4}), thirty + "...");
    // An award with a comment of its own is described from that comment.
    EXPECT_EQ(getGoodsDesc({.Type = BUSINESS_ITEM, .Comment = thirty}), thirty);
}

// A business item's comment is cut into pieces of 20 units, a letter one and any other character two; a piece closes
// at the character that brings it to 20 or more, and only a fourth piece abridges the text.
TEST_F(Goods, ABusinessCommentIsAbridgedByDisplayUnits) {
    const auto repeat = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    // In the last row the first piece takes 19 letters and one wide character, 21 units in all.
    // Ten wide characters fill each of the next two pieces, so 1 + 10 + 10 = 21 of them fit and
    // the 22nd opens the fourth piece. A leading "a" works alike: 1 + 10 * 2 = 21 closes the first
    // piece, and 30 wide characters fit.
    const struct {
        std::string comment;
        std::string description;
    } cases[] = {
        {repeat("a", 60), repeat("a", 60)},
        {repeat("a", 61), repeat("a", 60) + "..."},
        {"a" + repeat("礼", 30), "a" + repeat("礼", 30)},
        {"a" + repeat("礼", 31), "a" + repeat("礼", 30) + "..."},
        {repeat("a", 19) + repeat("礼", 21), repeat("a", 19) + repeat("礼", 21)},
        {repeat("a", 19) + repeat("礼", 22), repeat("a", 19) + repeat("礼", 21) + "..."},
    };
    for (const auto& [comment, description] : cases) {
        EXPECT_EQ(getGoodsDesc({.Type = BUSINESS_ITEM, .Comment = comment}), description) << comment;
    }
}

TEST_F(Goods, AwardTextsSplitIntoListsOfTexts) {
    using Pieces = std::vector<std::vector<std::string>>;
    EXPECT_EQ(parseRewardStrToTable(""), Pieces{});
    // The closing separator adds no empty list at the end.
    EXPECT_EQ(parseRewardStrToTable("103,0,50;"), (Pieces{{"103", "0", "50"}}));
    EXPECT_EQ(parseRewardStrToTable("103,0,50;9,2"), (Pieces{{"103", "0", "50"}, {"9", "2"}}));
    // With only a type and an id given, the count becomes 1.
    EXPECT_THAT(parseAwards("9,2"), ElementsAre(testing::Field(&Award::Count, 1)));
}

TEST_F(Goods, TheBagListsByIdAndDropsWhatIsUsedUp) {
    // The ids go in unsorted so that the tab list below can prove its sorting.
    for (const int id : {5, 2, 9, 7}) updateItemNum(SPEED_ITEM, id, 3);
    updateItemNum(SPEED_ITEM, 1, 0);
    updateItemNum(FIGHT_BUFF_ITEM, 6, 1);
    // Writing the count directly leaves an entry of zero in the bag, which the update functions
    // would not do.
    getItemInfo(SPEED_ITEM, 7)->Count = 0;
    // The ids rise only within a type: fight buff item 6 stands before speed item 2. Speed item 7
    // is left out because its count is zero.
    EXPECT_THAT(idsOf(getShowTabItemList(2)), ElementsAre(6, 2, 5, 9));
    reduceItem(SPEED_ITEM, 2, 5);
    // This list neither sorts nor filters: it keeps the order of insertion and still holds item 7
    // with its count of zero. Item 2 is gone, since 5 were taken from 3.
    EXPECT_THAT(idsOf(getItemListWithItemType(SPEED_ITEM)), ElementsAre(5, 9, 7));

    setSpecItemNum("accuseitem", 4);
    EXPECT_EQ(getSpecItemNum("AccuseItem"), 0);
    setSpecItemNum("AccuseItem", 4);
    EXPECT_EQ(getSpecItemNum("accuseitem"), 4);
}

TEST_F(Goods, DonationGroupsStartAtTheirThresholds) {
    table("ConfigEnvSet", R"({"AllianceItemDonateLv": [0, 1000, 5000]})");
    // The needs lie on both sides of the bounds: 999 stays in the first group, 1000 already opens
    // the second, and 70000 falls into the last, which has no upper end.
    table("TcItemAccelerate", R"([{"ItemId": 1, "NeedDonate": 999}, {"ItemId": 2, "NeedDonate": 1000},
                                  {"ItemId": 3, "NeedDonate": 70000}])");
    for (const int id : {3, 2, 1}) updateItemNum(SPEED_ITEM, id, 1);
    const auto groups = classifyItem(TbItem);
    ASSERT_EQ(groups.size(), 3U);
    for (const int id : {1, 2, 3}) EXPECT_THAT(idsOf(groups[id - 1]), ElementsAre(id));
}

TEST_F(Goods, AwardsGoWhereTheirTypeBelongs) {
    awardAllGoods({{GAME_GOLD, 0, 50},
                   {IRON, 0, 1000},
                   {FOOD, 0, 4},
                   {ROLE_POWER, 0, 2},
                   {DONATE, 0, 5},
                   {ALLIANCE_BILL, 0, 6},
                   {DISCIPLE, 3, 7},
                   {SPEED_ITEM, 1, 0},
                   {REAL_RES, 0, 9}});
    EXPECT_EQ(role.GameGold, 50);
    // Iron is the second number and food the fourth.
    EXPECT_EQ(logicMod::getResValue(), (ResVector{0, 1000, 0, 4, 0}));
    // Awarded iron lands in `SafeRes`, and `getResValue` counts it there.
    EXPECT_EQ(role.SafeRes.Iron, 1000);
    EXPECT_EQ(role.CurrentPower, 2);
    EXPECT_EQ(TbAllianceMember.TotalDonate, 5);
    EXPECT_EQ(TbAlliance.Bill, 6);
    EXPECT_EQ(logicMod::getDiscipleInfo(3)->Total, 7);
    // The speed item came with a count of 0 and `REAL_RES` is not kept, so neither leaves an
    // entry.
    EXPECT_TRUE(TbItem.empty());

    // With the flag set, gold becomes a bag entry and the balance stays at the 50 of the earlier
    // award.
    newAwardGoods({GAME_GOLD, 0, 50}, true);
    EXPECT_EQ(role.GameGold, 50);
    EXPECT_EQ(getItemInfo(GAME_GOLD, 0)->Count, 50);
}

TEST_F(Goods, BagCountsAreSetAsTheRepliesSayAndNeverKeptAtNothing) {
    newAwardGoods({.Type = SPEED_ITEM, .Id = 1, .Count = 2, .ItemName = "加速", .ItemLv = 3});
    // Only the count is added; the name given by the first award wins over "other".
    newAwardGoods({.Type = SPEED_ITEM, .Id = 1, .Count = 3, .ItemName = "other"});
    EXPECT_EQ(getItemInfo(SPEED_ITEM, 1)->Count, 5);
    EXPECT_EQ(getItemInfo(SPEED_ITEM, 1)->ItemName, "加速");

    // Nothing of an item that is not in the bag adds no entry.
    newAwardGoods({SPEED_ITEM, 2, 0});
    updateItemNum(SPEED_ITEM, 3, 0);
    reduceItem(SPEED_ITEM, 4, 1);
    EXPECT_EQ(TbItem.size(), 1U);

    updateItemNum(BOX_ITEM, 1, 3);
    // Taking 5 from 3 removes the entry instead of leaving a negative count.
    reduceItem(BOX_ITEM, 1, 5);
    EXPECT_EQ(getItemInfo(BOX_ITEM, 1), nullptr);

    // The key is found in any case while an entry exists, and only as written when one is to be made.
    setSpecItemNum("highmovebaseitem", 2);
    EXPECT_EQ(getSpecItemNum("HighMoveBaseItem"), 0);
    setSpecItemNum("HighMoveBaseItem", 2);
    setSpecItemNum("HIGHMOVEBASEITEM", 4);
    EXPECT_EQ(getItemInfo(SPECIAL_ITEM, 2)->Count, 4);
    // Called without a number, the setter clears the item and its entry disappears.
    setSpecItemNum("HighMoveBaseItem");
    EXPECT_EQ(getItemInfo(SPECIAL_ITEM, 2), nullptr);
}

TEST_F(Goods, ABoxCreditsAllThatItShows) {
    // The second entry has its numbers as strings and no `AddCount`, which counts as 1. The third
    // has no `ItemId` and is credited as gold.
    use(BOX_ITEM, 1, R"({"AddResData": [0, 500, 0, 0, 0], "ItemDataList": [
        {"ItemType": 9, "ItemId": 3, "AddCount": 2}, {"ItemType": "7", "ItemId": "11"}, {"ItemType": 103, "AddCount": 8}]})");
    // Resources from a box go to the plain `Iron`, not to `SafeRes` as awarded iron does.
    EXPECT_EQ(role.Iron, 500);
    EXPECT_EQ(role.SafeRes.Iron, 0);
    EXPECT_EQ(getItemInfo(SPEED_ITEM, 3)->Count, 2);
    EXPECT_EQ(getItemInfo(VALUE_ITEM, 11)->Count, 1);
    EXPECT_EQ(role.GameGold, 8);
}

// A task item and a business item both credit the awards that their reply lists.
TEST_F(Goods, TaskAndBusinessItemsCreditTheirAwards) {
    use(TASK_ITEM, 1, R"({"AwardsList": [{"Type": 9, "Id": 3, "Count": 2}, {"Type": 103, "Id": 0, "Count": 8}]})");
    EXPECT_EQ(getItemInfo(SPEED_ITEM, 3)->Count, 2);
    EXPECT_EQ(role.GameGold, 8);
    use(BUSINESS_ITEM, 1, R"({"AwardsList": [{"Type": 9, "Id": 3, "Count": 1}]})");
    EXPECT_EQ(getItemInfo(SPEED_ITEM, 3)->Count, 3);
}

TEST_F(Goods, AShieldHidesTheOtherBuffsOfItsReply) {
    using rtUtils::roleBuff::getBuffIofo;
    // Of these two records only the one with status 2 may take a new `EndTime`. The reply below
    // also names id 3, which has no record and is passed over.
    load(TbFightRecord, R"([{"Id": 1, "Status": 2}, {"Id": 2, "Status": 5}])");
    use(FIGHT_BUFF_ITEM, 5, R"({"WarProtectEndTime": "soon", "DamageImprove": "more"})");
    EXPECT_EQ(getBuffIofo("WarProtectEndTime"), "soon");
    // The reply did carry `DamageImprove`, but beside `WarProtectEndTime` it is not stored, so the
    // buff still reads as empty.
    EXPECT_EQ(getBuffIofo("DamageImprove"), "{}");
    use(RES_BUFF_ITEM, 1, R"({"CollectImprove": "more", "CollectReturnTime": [
        {"Id": 1, "EndTime": "sooner"}, {"Id": 2, "EndTime": "sooner"}, {"Id": 3, "EndTime": "sooner"}]})");
    EXPECT_EQ(getBuffIofo("CollectImprove"), "more");
    EXPECT_EQ(TbFightRecord[0]->EndTime, "sooner");
    EXPECT_EQ(TbFightRecord[1]->EndTime, "");
}

TEST_F(Goods, OtherItemsChangeOnlyWhatTheirReplyNames) {
    for (const auto type : {VALUE_ITEM, SPECIAL_ITEM, VIP_ITEM, TASK_ITEM, SKILL_PIECES, SKILL_BOOK})
        use(type, 1, "{}");
    // Comparing the whole written record catches a change to any field that is written.
    EXPECT_EQ(record::write(role), record::write(RoleRecord{}));
    EXPECT_TRUE(TbItem.empty());

    runtime::worldMap.curX = 4;
    use(SPECIAL_ITEM, 1, R"({"X": 30, "Y": 40})");
    // Coordinates in the reply for special item 2 are ignored: `Y` stays at the 40 that item 1
    // brought.
    use(SPECIAL_ITEM, 2, R"({"X": 1, "Y": 1})");
    use(VALUE_ITEM, 1, R"({"AddType": 203, "AddNum": 70})");
    // Pieces are answered with finished books, which enter the bag as `SKILL_BOOK`.
    use(SKILL_PIECES, 1, R"({"BookId": 1, "BookCount": 2})");
    EXPECT_EQ(role.Y, 40);
    EXPECT_EQ(runtime::worldMap.curX, -1);
    EXPECT_EQ(role.Wood, 70);
    EXPECT_EQ(getItemInfo(SKILL_BOOK, 1)->Count, 2);
}

}  // namespace
