/*
 * Pins the rules for goods: how they are named and described, what the shop sells, how donations
 * are grouped, and where awards and the results of used items end up. Awards either raise figures
 * of the role and the alliance, go to a handler for another model, or become rows in the bag table
 * TbItem. Messages and gains leave through replaceable functions, which the fixture catches in two
 * lists. Tests that replace a further handler put it back themselves.
 */
#include <gmock/gmock.h>

#include "game/alliance/model/allianceMod.h"
#include "game/common/model/show.h"
#include "game/rules/runtimeLookups.h"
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

// Stands in for the two display functions during a test, so that what would be shown can be read
// from messages and gains.
class GoodsRules : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The present functions must be kept before they are replaced below, or TearDown would
        // have nothing to put back.
        wiredMessage_ = show::message;
        wiredGains_ = show::gains;
        show::message = [this](std::string text) { messages.push_back(std::move(text)); };
        show::gains = [this](Awards awards) { gains.push_back(std::move(awards)); };
    }

    // The replacements capture this fixture and outlive it unless they are taken out here; a later
    // call would then reach a destroyed object.
    void TearDown() override {
        show::message = wiredMessage_;
        show::gains = wiredGains_;
        ModelTest::TearDown();
    }

    // Passes the JSON text on as the reply's UpdateFields, as if the server had answered the use
    // of one item. The text must be valid JSON, since value() is called on the result unchecked.
    // With noEffect the gains are credited but not shown.
    static void use(enums::goodsType type, int itemId, std::string_view fields, bool noEffect = false) {
        ItemUseReply reply;
        reply.UpdateFields = json::decode(fields).value();
        useItem(reply, type, itemId, noEffect);
    }

    /// Every goods type that has items keeps them in one table whose rows hold every text column.
    static void oneTableForEveryType() {
        // The four text columns hold different words, so a result tells which column it was read
        // from. Row 1 serves most lookups; row 6 is the book that the pieces are combined into.
        std::string kinds = "[";
        for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 401, 501, 502, 504}) {
            if (kinds.size() > 1) kinds += ",";
            kinds += R"({"ItemType": )" + std::to_string(type) + R"(, "CfgTable": "TcPinItems", "KeyName": "ItemId"})";
        }
        table("TcItemType", kinds + "]");
        table("TcPinItems", R"([{"ItemId": 1, "Name": "短名", "ItemName": "全名", "Desc": "短述", "Comment": "全述"},
                               {"ItemId": 6, "Name": "短名", "ItemName": "全名", "Desc": "短述", "Comment": "全述"}])");
        // The buff kinds also need rows in their own tables, which have only the full columns.
        table("TcItemResBuff", R"([{"ItemId": 1, "ItemName": "全名", "Comment": "全述"}])");
        table("TcItemFightBuff", R"([{"ItemId": 1, "ItemName": "全名", "Comment": "全述"}])");
    }

    std::vector<std::string> messages;
    std::vector<Awards> gains;

private:
    decltype(show::message) wiredMessage_;
    decltype(show::gains) wiredGains_;
};

TEST_F(GoodsRules, CountersAreNamedAndDescribedByTheirOwnWords) {
    const struct {
        enums::goodsType type;
        const char* name;
    } cases[] = {
        {EXP, "经验值"},
        {VIP_EXP, "VIP经验"},
        {GAME_GOLD, "元宝"},
        {ROLE_POWER, "体力"},
        {CRYSTAL, "水晶"},
        {IRON, "铁矿"},
        {WOOD, "木材"},
        {FOOD, "粮食"},
        {MITHRIL, "秘银"},
        {ROLE_BILL, "银票"},
        {DONATE, "贡献"},
        {ALLIANCE_EXP, "联盟声望"},
        {ALLIANCE_BILL, "联盟银票"},
        {ESSENCE, "精华"},
        {ROLE_TRIALS_ATK_NUM, "试炼挑战次数"},
        {TIANDAO_EXP, "天道经验"},
        {REAL_RES, ""},
    };
    // The id of 7 must not matter: a counter has no row, and its name serves as its description
    // too. REAL_RES has no words at all.
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(getNewGoodsName({type, 7}), name) << static_cast<int>(type);
        EXPECT_EQ(getGoodsDesc({type, 7}), name) << static_cast<int>(type);
    }
}

// Some kinds read the full columns of their rows and others the short ones; a buff item is named by its buff table.
TEST_F(GoodsRules, EachKindReadsItsOwnColumns) {
    oneTableForEveryType();
    // The two columns are chosen separately: a VIP item pairs the full name with the short
    // description, and a skill book does the reverse.
    const struct {
        enums::goodsType type;
        const char* name;
        const char* description;
    } cases[] = {
        {RES_BUFF_ITEM, "全名", "全述"}, {FIGHT_BUFF_ITEM, "全名", "全述"}, {BOX_ITEM, "全名", "全述"},
        {SPECIAL_ITEM, "全名", "全述"},  {SPEED_ITEM, "全名", "全述"},      {VIP_ITEM, "全名", "短述"},
        {TASK_ITEM, "全名", "全述"},     {CHARGE_FLAG, "全名", "全述"},     {BOOZE_ITEM, "全名", "全述"},
        {VALUE_ITEM, "短名", "短述"},    {PIECES, "短名", "短述"},          {PERSONALSKILL, "短名", "短述"},
        {SKILL_PIECES, "短名", "短述"},  {SKILL_BOOK, "短名", "全述"},      {PET_EXP_ITEM, "短名", "短述"},
        {PET_PELLET, "短名", "短述"},    {PET_PIECES, "短名", "短述"},
    };
    for (const auto& [type, name, description] : cases) {
        EXPECT_EQ(getNewGoodsName({type, 1}), name) << static_cast<int>(type);
        EXPECT_EQ(getGoodsDesc({type, 1}), description) << static_cast<int>(type);
    }
    // Two rows share id 3, and the first one gives the name.
    table("TcDisciple", R"([{"Id": 3, "Name": "刀客"}, {"Id": 3, "Name": "别名"}])");
    EXPECT_EQ(getNewGoodsName({DISCIPLE, 3}), "刀客");
    EXPECT_EQ(getGoodsDesc({DISCIPLE, 3}), "刀客");
}

TEST_F(GoodsRules, AnUnknownItemGetsAFreshPlaceholder) {
    table("TcItemType", R"([{"ItemType": 9, "CfgTable": "TcMissing", "KeyName": "ItemId"},
                           {"ItemType": 9, "CfgTable": "TcPinItems", "KeyName": "ItemId"}])");
    table("TcPinItems", R"([{"ItemId": 1, "ItemName": "加速"}])");
    // Only the first row of a type counts, and it names a table that is not there.
    auto first = getItemCfg(SPEED_ITEM, 1);
    EXPECT_TRUE(first.IsDefault);
    EXPECT_EQ(first.Name, "新版本道具");
    EXPECT_EQ(first.ItemName, "新版本道具");
    EXPECT_EQ(first.Desc, "更新新版本后可使用");
    EXPECT_EQ(first.Comment, "更新新版本后可使用");
    EXPECT_EQ(first.BuffValue, 0);
    EXPECT_EQ(first.BuffSecond, 0);
    EXPECT_EQ(first.ResNum, 0);
    // Changing the returned placeholder must not leak into the next lookup, so each caller needs
    // its own.
    first.ItemName = "changed";
    EXPECT_EQ(getItemCfg(BOX_ITEM, 999).ItemName, "新版本道具");
    EXPECT_EQ(getItemTypeCfg(SPEED_ITEM)->CfgTable, "TcMissing");
    EXPECT_EQ(getItemTypeCfg(REAL_RES), nullptr);
}

TEST_F(GoodsRules, BuffDescriptionsFillEveryField) {
    // A field may occur more than once, and each occurrence is filled. 43200 s give 12 hours.
    table("TcItemFightBuff", R"([{"ItemId": 2, "ItemName": "力", "Comment": "{hour}时{value}%{hour}",
                                  "BuffValue": 15, "BuffSecond": 43200}])");
    table("TcItemNumeric", R"([{"ItemId": 2, "Name": "箱", "Desc": "{value}与{value}", "ResNum": 2500000},
                               {"ItemId": 3, "Name": "小箱", "Desc": "{value}", "ResNum": 999}])");
    EXPECT_EQ(getGoodsDesc({FIGHT_BUFF_ITEM, 2}), "12时15%12");
    // 2500000 is shortened to 2.5M, while 999 in the next check stays as it is.
    EXPECT_EQ(getGoodsDesc({VALUE_ITEM, 2}), "2.5M与2.5M");
    EXPECT_EQ(getGoodsDesc({VALUE_ITEM, 3}), "999");
}

TEST_F(GoodsRules, LevelsHaveTheirColours) {
    // An item without a level is coloured like level 1. Levels outside 1 to 4, here 0, 5 and 6,
    // share colour 21.
    const std::pair<std::optional<int>, int> cases[] = {{std::nullopt, 1}, {1, 1},  {2, 6},  {3, 18},
                                                        {4, 23},           {5, 21}, {0, 21}, {6, 21}};
    for (const auto& [level, colour] : cases) EXPECT_EQ(getItemColorWithItemLv(level), colour) << level.value_or(-99);
}

TEST_F(GoodsRules, TheShopSellsOnlyWhatItShows) {
    table("TcShopGoods", R"([{"ItemType": 9, "ItemId": 1, "IsShow": 1}, {"ItemType": 9, "ItemId": 2, "IsShow": 0},
                            {"ItemType": 8, "ItemId": 3, "IsShow": 1}])");
    EXPECT_TRUE(judgeBuyStatus(SPEED_ITEM, 1));
    EXPECT_FALSE(judgeBuyStatus(SPEED_ITEM, 2));
    // Id 3 is shown, but under another type: type and id must match in the same row.
    EXPECT_FALSE(judgeBuyStatus(SPEED_ITEM, 3));
    EXPECT_FALSE(judgeBuyStatus(FIGHT_BUFF_ITEM, 1));
}

TEST_F(GoodsRules, DonationGroupsTakeWhatFallsOutsideTheirThresholds) {
    table("ConfigEnvSet", R"({"AllianceItemDonateLv": [100, 1000]})");
    table("TcItemAccelerate", R"([{"ItemId": 1, "NeedDonate": 50}, {"ItemId": 2, "NeedDonate": 999},
                                  {"ItemId": 3, "NeedDonate": 1000}, {"ItemId": 4, "NeedDonate": 0}])");
    // Adding the ids downwards makes the order within a group visible: 4, 2, 1 is the order of the
    // bag, not of the ids or of the donations needed.
    for (const int id : {4, 3, 2, 1}) updateItemNum(SPEED_ITEM, id, 1);
    const auto groups = classifyItem(TbItem);
    ASSERT_EQ(groups.size(), 2U);
    // Items needing 0 and 50 lie below the lowest threshold of 100 and still join the first group,
    // along with 999. Only item 3, at exactly 1000, reaches the second.
    std::vector<int> first;
    for (const auto& item : groups[0]) first.push_back(item->ItemId);
    EXPECT_THAT(first, ElementsAre(4, 2, 1));
    EXPECT_EQ(groups[1].size(), 1U);

    // There is one group per threshold, so without thresholds there are no groups, even with items
    // in the bag.
    table("ConfigEnvSet", R"({"AllianceItemDonateLv": []})");
    EXPECT_TRUE(classifyItem(TbItem).empty());
}

TEST_F(GoodsRules, ResourcesGoToTheirOwnPlaceAndAreKeptSafe) {
    // The kinds do not match the field names: CRYSTAL is kept in Gold, FOOD in Stone and MITHRIL
    // in Food. The different counts from 1 to 5 would reveal a swap.
    awardAllGoods({{CRYSTAL, 0, 1}, {IRON, 0, 2}, {WOOD, 0, 3}, {FOOD, 0, 4}, {MITHRIL, 0, 5}});
    EXPECT_EQ(role.Gold, 1);
    EXPECT_EQ(role.Iron, 2);
    EXPECT_EQ(role.Wood, 3);
    EXPECT_EQ(role.Stone, 4);
    EXPECT_EQ(role.Food, 5);
    EXPECT_EQ(role.SafeRes.Gold, 1);
    EXPECT_EQ(role.SafeRes.Iron, 2);
    EXPECT_EQ(role.SafeRes.Wood, 3);
    EXPECT_EQ(role.SafeRes.Stone, 4);
    EXPECT_EQ(role.SafeRes.Food, 5);
}

TEST_F(GoodsRules, FiguresOfTheRoleAndTheAllianceAreRaised) {
    std::vector<int> attacks;
    // The handler is global and the replacement refers to a local list, so it has to be put back
    // before the test ends.
    const auto wired = creditTrialsAttacks;
    creditTrialsAttacks = [&](int number) { attacks.push_back(number); };
    awardAllGoods({{ESSENCE, 0, 12},
                   {ROLE_BILL, 0, 3},
                   {ALLIANCE_EXP, 0, 40},
                   {ROLE_TRIALS_ATK_NUM, 0, 2},
                   {ROLE_POWER, 0, 6},
                   {GAME_GOLD, 0, 8}});
    creditTrialsAttacks = wired;
    EXPECT_EQ(role.Essence, 12);
    // Two figures leave the role: ROLE_BILL is kept in the alliance member's record and
    // ALLIANCE_EXP in the alliance's own.
    EXPECT_EQ(TbAllianceMember.Bill, 3);
    EXPECT_EQ(TbAlliance.Exp, 40);
    EXPECT_EQ(role.CurrentPower, 6);
    EXPECT_EQ(role.GameGold, 8);
    EXPECT_THAT(attacks, ElementsAre(2));
    // None of these awards may leave a row in the bag.
    EXPECT_TRUE(TbItem.empty());
}

// Guards count the fight power again; pets go to the pets' model with the whole award.
TEST_F(GoodsRules, GuardsAndPetsAreHandedOn) {
    int recounts = 0;
    std::vector<Award> pets;
    const auto wiredRecount = recountFightPower;
    const auto wiredPets = creditPets;
    recountFightPower = [&] { ++recounts; };
    creditPets = [&](const Award& award) { pets.push_back(award); };
    awardAllGoods({{DISCIPLE, 2, 5}, {PET, 7, 1, "灵狐"}});
    recountFightPower = wiredRecount;
    creditPets = wiredPets;
    EXPECT_EQ(recounts, 1);
    EXPECT_EQ(logicMod::getDiscipleInfo(2)->Total, 5);
    // Stops the test here if no pet arrived, since the next checks read the first entry.
    ASSERT_EQ(pets.size(), 1U);
    EXPECT_EQ(pets[0].Id, 7);
    EXPECT_EQ(pets[0].ItemName, "灵狐");
    EXPECT_TRUE(TbItem.empty());

    // The triple form of an opened box goes to the bag with the flag, whatever the kind.
    awardGoods({.Type = GAME_GOLD, .Id = 0, .Count = 9}, true);
    // The 9 ingots become a bag row, and the role's balance stays at 0.
    EXPECT_EQ(getItemInfo(GAME_GOLD, 0)->Count, 9);
    EXPECT_EQ(role.GameGold, 0);
}

TEST_F(GoodsRules, AnAwardedItemKeepsTheTextsOfItsAward) {
    newAwardGoods(
        {.Type = BOX_ITEM, .Id = 4, .Count = 2, .ItemName = "宝箱", .Comment = "开", .ItemLv = 3, .ImgId = 77});
    const auto item = getItemInfo(BOX_ITEM, 4);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemName, "宝箱");
    EXPECT_EQ(item->Comment, "开");
    EXPECT_EQ(item->ItemLv, 3);
    EXPECT_EQ(item->ImgId, 77);
    // Two were awarded and two removals follow; no row with a count of zero may remain.
    removeItem(BOX_ITEM, 4);
    removeItem(BOX_ITEM, 4);
    EXPECT_TRUE(TbItem.empty());
    // A negative count for an item that is not held must not create a row.
    newAwardGoods({BOX_ITEM, 4, -1});
    EXPECT_TRUE(TbItem.empty());
    updateItemNum(SPEED_ITEM, 5, 2);
    EXPECT_EQ(getItemInfo(SPEED_ITEM, 5)->RoleGuid, role.RoleGuid);
}

TEST_F(GoodsRules, UsedItemsShowWhatTheyBrought) {
    oneTableForEveryType();
    // The places of AddResData stand for the resources from CRYSTAL to MITHRIL. Zeros are skipped,
    // so 7 and 9 give two awards.
    use(BOX_ITEM, 1,
        R"({"AddResData": [7, 0, 0, 0, 9], "ItemDataList": [{"ItemType": 2, "ItemId": 3, "AddCount": 2}]})");
    // Resources and items are shown in separate calls, the resources first.
    ASSERT_EQ(gains.size(), 2U);
    EXPECT_EQ(gains[0].size(), 2U);
    EXPECT_EQ(gains[0][0].Type, CRYSTAL);
    EXPECT_EQ(gains[0][0].Count, 7);
    EXPECT_EQ(gains[0][1].Type, MITHRIL);
    EXPECT_EQ(gains[0][1].Count, 9);
    EXPECT_EQ(gains[1][0].Type, BOX_ITEM);
    EXPECT_EQ(gains[1][0].Id, 3);
    EXPECT_EQ(gains[1][0].Count, 2);
    EXPECT_EQ(role.Gold, 7);
    EXPECT_EQ(role.Food, 9);

    gains.clear();
    // The resource is credited although nothing is shown. Type 204 comes back as FOOD below, and
    // so raises Stone.
    use(VALUE_ITEM, 1, R"({"AddType": 204, "AddNum": 30})", true);
    EXPECT_TRUE(gains.empty());
    EXPECT_EQ(role.Stone, 30);
    use(VALUE_ITEM, 1, R"({"AddType": 204, "AddNum": 30})");
    ASSERT_EQ(gains.size(), 1U);
    EXPECT_EQ(gains[0][0].Type, FOOD);
    EXPECT_EQ(gains[0][0].Count, 30);

    gains.clear();
    use(TASK_ITEM, 1, R"({"AwardsList": [{"Type": 103, "Id": 0, "Count": 5}, {"Type": 104, "Id": 0, "Count": 1}]})");
    // A list of awards is shown in one call, not one call per award.
    ASSERT_EQ(gains.size(), 1U);
    EXPECT_EQ(gains[0].size(), 2U);

    use(SKILL_PIECES, 1, R"({"BookId": 6, "BookCount": 3})");
    // The message takes the book's short name from row 6, and the three books are in the bag as
    // well.
    EXPECT_THAT(messages, ElementsAre("合成了3本短名!"));
    EXPECT_EQ(getItemInfo(SKILL_BOOK, 6)->Count, 3);

    use(VIP_ITEM, 1, R"({"VipEndTime": "2024-04-01 00:00:00"})");
    // The end time is taken over from the reply as it stands, not worked out from the item.
    EXPECT_EQ(role.VipEndTime, "2024-04-01 00:00:00");
}

}  // namespace
