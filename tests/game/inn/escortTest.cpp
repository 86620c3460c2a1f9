/*
 * Tests how the escort state is read from an answer and mirrored in longmenCache, and how pushed
 * notices change the unread count. receiveState sends the state request and answers it with the
 * fields under test; the getters then show what was kept. The red point is tested without a
 * request, by writing the cache, the clock and the hall's record directly.
 */
#include "base/json.h"
#include "game/inn/model/innAction.h"
#include "game/rules/buildingRecords.h"
#include "tests/support/requestTest.h"

namespace {

using namespace expressMod;
using runtime::longmenCache;
using testing::ElementsAre;

class Escorts : public RequestTest {
protected:
    // longmenCache is global and some tests assign it directly, so without this its last value
    // would leak into the next test.
    void TearDown() override {
        longmenCache = {};
        RequestTest::TearDown();
    }

    // The fields are the inside of a JSON object without its braces. They follow a comma, so the
    // text must not be empty.
    void receiveState(const std::string& fields) {
        innAction::askEscortState();
        answer(R"({"actionId": 12101})", R"({"Stat": 0, )" + fields + "}");
    }
};

TEST_F(Escorts, TheRedPointNeedsOnlyTheCache) {
    const std::string past = "2024-03-10 07:00:00";
    const std::string future = "2024-03-11 07:00:00";
    // Free sends and a finished spy report light the point only in the open hours, from 08:00:00
    // to before 23:00:00. An unread notice or an arrived cart lights it at 23:00:00 too. A bandit
    // does so only while ChargeEndTime is still ahead, as the last two cases show.
    const std::tuple<const char*, runtime::LongmenCache, bool> cases[] = {
        {"08:00:00", {}, true},
        {"07:59:59", {}, false},
        {"23:00:00", {}, false},
        {"12:00:00", {.ChargeTimes = 4}, false},
        {"23:00:00", {.ChargeRemaindNum = 1}, true},
        {"12:00:00", {.LootEndTime = past, .ChargeEndTime = future}, true},
        {"23:00:00", {.LootEndTime = past, .ChargeEndTime = future}, false},
        {"23:00:00", {.ChargeEndTime = past}, true},
        {"23:00:00", {.ChargeEndTime = future, .ChargeBanditAppearTime = past}, true},
        {"23:00:00", {.ChargeBanditAppearTime = past}, false},
    };
    EXPECT_FALSE(checkOutTipsStasus()) << "without a main hall";
    load(runtime::data::TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 1}])");
    int number = 0;
    for (const auto& [time, cache, isLit] : cases) {
        runtime::SysTime = std::string("2024-03-10 ") + time;
        longmenCache = cache;
        EXPECT_EQ(checkOutTipsStasus(), isLit) << "case " << ++number;
    }
}

TEST_F(Escorts, EveryBanditIsKeptAsAListOrItsText) {
    std::string many;
    for (int id = 1; id <= 8; ++id) many += (many.empty() ? "" : ",") + std::to_string(id);
    receiveState(R"("BanditList": "[)" + many + R"(]")");
    EXPECT_THAT(getBanditList(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    receiveState(R"("BanditList": [)" + many + "]");
    EXPECT_THAT(getBanditList(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    receiveState(R"("BanditList": [1003, 4])");
    EXPECT_THAT(getBanditList(), ElementsAre(1003, 4));
}

TEST_F(Escorts, CartsKeepTheirPlacesAndEveryAwardIsKept) {
    std::string awards;
    for (int id = 1; id <= 5000; ++id) {
        awards +=
            std::string(awards.empty() ? "" : ",") + R"({"Type": 3, "Id": )" + std::to_string(id) + R"(, "Count": 1})";
    }
    const std::string loot = "[" + awards + "]";
    // Places 1 to 7, each once: a place outside them, or named again, stands for no cart.
    receiveState(R"("ChargerList": [{"Id": 3, "AwardList": )" + loot + R"(}, {"Id": 0}, {"Id": 8}, {"Id": -2},
                 {"Id": 3, "NickName": "again"}, {"Id": 7}, {"Id": 1}, {"Id": 2}, {"Id": 4}, {"Id": 5}, {"Id": 6},
                 {"Id": 6}])");
    // Of the twelve entries, 0, 8 and -2 lie outside the places, and the second 3 and the second 6
    // are repeats: 12 - 3 - 2 = 7.
    const auto& carts = getExpressData().ChargerList;
    ASSERT_EQ(carts.size(), 7u);
    std::vector<int> places;
    for (const auto& cart : carts) places.push_back(cart.Id);
    EXPECT_THAT(places, ElementsAre(3, 7, 1, 2, 4, 5, 6));
    // The empty name shows that the first entry for place 3 stayed, not the later one that carries
    // a name.
    EXPECT_EQ(carts.front().NickName, "");
    std::vector<int> kept;
    for (const auto& award : carts.front().AwardList) kept.push_back(award.Id);
    EXPECT_EQ(kept.size(), 2000u);  // as many as an answer keeps of any list

    // The bound of 2000 belongs to the answer, not to the records: the same 5000 awards read
    // straight from decoded JSON all stay.
    const auto notice = record::read<EscortNotice>(json::decode(R"({"AwardList": )" + loot + "}").value());
    EXPECT_EQ(notice.AwardList.size(), 5000u);
    const auto event = record::read<EscortEvent>(json::decode(R"({"AwardList": )" + loot + "}").value());
    EXPECT_EQ(event.AwardList.size(), 5000u);
    const auto robbed = record::read<escortActions::RobReply>(json::decode(R"({"AwardList": )" + loot + "}").value());
    EXPECT_EQ(robbed.AwardList->size(), 5000u);

    // A page of records, notices or enemies draws a row for each.
    Value rows = Value::list();
    for (int row = 0; row < 150; ++row) rows.push({{"NickName", "n" + std::to_string(row)}});
    EXPECT_EQ(record::read<escortActions::RecordsReply>({{"ChargeEvents", rows}}).ChargeEvents.size(), 150u);
    EXPECT_EQ(record::read<escortActions::NoticesReply>({{"DataList", rows}}).DataList.size(), 150u);
    const auto enemies = record::read<escortActions::EnemiesReply>({{"ChargeEnemy", rows}}).ChargeEnemy;
    ASSERT_EQ(enemies.size(), 150u);
    EXPECT_EQ(enemies.back().NickName, "n149");
}

TEST_F(Escorts, TheCacheFollowsTheStateAndOutlivesIt) {
    // A leftover time must go when a state arrives without LootEndTime; otherwise it would light
    // the red point once it had passed.
    longmenCache.LootEndTime = in(5);
    receiveState(R"("ChargeTimes": 2, "RemindNum": 1, "RecordId": 8, "ChargeEndTime": "2024-03-10 13:00:00",
                    "CurrentCarType": 4, "BanditList": "[3,1001]", "TaskFlag": 0)");
    EXPECT_EQ(longmenCache.LootEndTime, "");
    EXPECT_EQ(longmenCache.ChargeEndTime, in(3600));
    EXPECT_THAT(getBanditList(), ElementsAre(3, 1001));
    // A TaskFlag of 0 counts as set, whereas false does not, as the next test shows.
    EXPECT_TRUE(getSendTaskFlag());

    resetExpressData();
    EXPECT_EQ(longmenCache.ChargeEndTime, "");
    EXPECT_EQ(getDartCarLevel(), 1);
    // After cleanData the cache still holds the unread count and the sends used, so one send is
    // still reported as left.
    cleanData();
    EXPECT_EQ(longmenCache.ChargeRemaindNum, 1);
    EXPECT_EQ(getTodayRemaindSendNum(), 1);
}

TEST_F(Escorts, ACartLevelOutsideTheFiveIsTheFirst) {
    // Level 6 is out of range and the first cart's CarType is no number; both are read as level 1.
    receiveState(R"("CurrentCarType": 6, "TaskFlag": false,
                    "ChargerList": [{"Id": 1, "CarType": "../x"}, {"Id": 2, "CarType": 5}])");
    EXPECT_EQ(getDartCarLevel(), 1);
    EXPECT_EQ(getCarLevelColorName(getOtherCharger(1)->CarType).name, "白色");
    EXPECT_EQ(getCarLevelColorName(getOtherCharger(2)->CarType).name, "黄金");
    EXPECT_FALSE(getSendTaskFlag());
    EXPECT_EQ(getQualityFlagItemId(1), 1);
    EXPECT_EQ(getQualityFlagItemId(5), 4);
}

TEST_F(Escorts, ACartLevelsFlagIsTheLastOfItsRowsInTheTableThatTheItemTypesNameForFlags) {
    table("TcItemType", R"([{"ItemType": 5, "CfgTable": "TcFlagsOfTheLogin", "KeyName": "ItemId"}])");
    // CarType 3 has two rows and the later, 9, wins. Level 5 has none and gets 1; the row without
    // a CarType does not serve it.
    table("TcFlagsOfTheLogin", R"([{"ItemId": 7, "CarType": 3}, {"ItemId": 9, "CarType": 3}, {"ItemId": 8}])");
    EXPECT_EQ(getQualityFlagItemId(3), 9);
    EXPECT_EQ(getQualityFlagItemId(5), 1);
}

TEST_F(Escorts, EveryNoticeReachesTheListenersButOnlyARobberyOfTheOwnCartIsUnread) {
    receiveState(R"("RecordId": 8)");
    addNewNoticePushListener("strip", [this](const EscortNotice& notice) { heard.push_back(notice.Cid.text()); });
    // A second listener under the same key is ignored: FAIL would run if it replaced the first or
    // were added to it.
    addNewNoticePushListener("strip", [](const EscortNotice&) { FAIL(); });
    // The unread count rises only for NoticeType 1 with a Cid equal to the own RecordId. The first
    // notice has another type, the second another Cid, and the third meets both, the number 8
    // matching the text.
    handleNoticePush({.NoticeType = 2, .Cid = "8"});
    handleNoticePush({.NoticeType = 1, .Cid = "9"});
    EXPECT_EQ(getChargeRemaindNum(), 0);
    handleNoticePush({.NoticeType = 1, .Cid = "8"});
    EXPECT_EQ(longmenCache.ChargeRemaindNum, 1);
    EXPECT_THAT(heard, ElementsAre("8", "9", "8"));
}

}  // namespace
