/*
 * Drives the escort actions of innAction against scripted server replies, without any screen. A
 * test usually sets the state with receiveState, calls an action, and uses answer to check the
 * request and hand back a reply. The effects are then read from expressMod, from the longmenCache
 * copy, from the bag and from the prompts. The state carries over between the steps of a test, so
 * a later step often relies on the run id or the counts that an earlier reply left behind.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/inn/model/innAction.h"
#include "game/rules/runtimeLookups.h"
#include "tests/game/inn/escortRequestTest.h"

namespace {

using namespace expressMod;
using enums::goodsType;
using runtime::longmenCache;
using testing::ElementsAre;

using EscortActions = EscortRequestTest;

// No state has been received, so there is no run to name in a request; the actions end quietly,
// without calling back.
TEST_F(EscortActions, TheRunsOwnActionsSendNothingWithoutACartOut) {
    int calls = 0;
    innAction::fightBandit(1, [&](const auto&) { ++calls; });
    innAction::askArrival([&](const auto&) { ++calls; });
    innAction::collectAward([&](const auto&) { ++calls; });
    EXPECT_FALSE(hasSent());
    EXPECT_EQ(calls, 0);
}

// Takes one run through its whole course: sent, on the road, arrived, claimed.
TEST_F(EscortActions, SendingPutsTheCartOnTheRoadAndMirrorsItsTimes) {
    receiveState(R"("ChargeTimes": 0)");
    innAction::sendCart();
    answer(R"({"actionId": 12106})", R"({"Stat": 0, "RecordId": "run-4", "EndTime": "2024-03-10 14:00:00",
        "BanditList": "[2, 1003]", "BanditAppearTime": "2024-03-10 12:10:00", "ChargeTimes": 1,
        "ChargerList": [{"Id": 3, "CarType": 2, "NickName": "燕归南"}]})");
    EXPECT_EQ(getChargeStatus(), EscortStatus::onTheRoad);
    EXPECT_EQ(getSendRecordId(), "run-4");
    // The bandits arrive as text holding a list, "[2, 1003]", and are read out as numbers.
    EXPECT_THAT(getBanditList(), ElementsAre(2, 1003));
    EXPECT_EQ(longmenCache.ChargeEndTime, "2024-03-10 14:00:00");
    EXPECT_EQ(longmenCache.ChargeBanditAppearTime, "2024-03-10 12:10:00");
    EXPECT_EQ(longmenCache.ChargeTimes, 1);
    EXPECT_EQ(getOtherCharger(3)->NickName, "燕归南");

    innAction::askArrival();
    // RecordStatus 2 has no meaning here and leaves the cart on the road; the 1 in the next reply
    // marks it as arrived.
    answer(R"({"actionId": 12109, "RecordId": "run-4"})", R"({"Stat": 0, "RecordStatus": 2})");
    EXPECT_EQ(getChargeStatus(), EscortStatus::onTheRoad) << "an unknown status changes nothing";
    innAction::askArrival();
    answer(R"({"actionId": 12109})", R"({"Stat": 0, "RecordStatus": 1})");
    EXPECT_EQ(getChargeStatus(), EscortStatus::arrived);

    innAction::collectAward();
    answer(R"({"actionId": 12110, "RecordId": "run-4"})",
           R"({"Stat": 0, "AwardList": [{"Type": 7, "Id": 3, "Count": 5}], "TaskFlag": 0})");
    // The award's Type 7 is the bag's VALUE_ITEM, so the 5 pieces are added to the bag as the
    // reply comes in.
    EXPECT_EQ(bagCount(goodsType::VALUE_ITEM, 3), 5);
    EXPECT_TRUE(getSendRecordId().empty());
    EXPECT_EQ(longmenCache.ChargeEndTime, "");
    EXPECT_TRUE(getExpressData().ChargerList.empty());
    // The reply's TaskFlag is 0, yet it counts as set: a flag that was sent as zero is told apart
    // from one that was never sent.
    EXPECT_TRUE(getExpressData().TaskFlag.isSet);
    EXPECT_EQ(getChargeStatus(), EscortStatus::arrived) << "until the next state";
}

// The second callback is the one for failure; the success callback is left empty. Each refusal
// calls it once and shows the server's Info as a prompt.
TEST_F(EscortActions, ARefusedPollOrClaimLetsTheCallerClearItsMark) {
    receiveState(R"("RecordId": "run-1", "ChargeStatus": 2)");
    int failures = 0;
    innAction::askArrival({}, [&] { ++failures; });
    answer(R"({"actionId": 12109})", R"({"Stat": 1, "Info": "稍后再试"})");
    innAction::collectAward({}, [&] { ++failures; });
    answer(R"({"actionId": 12110})", R"({"Stat": 1, "Info": "镖车还在路上"})");
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(prompts, ElementsAre("稍后再试", "镖车还在路上"));
    EXPECT_EQ(getSendRecordId(), "run-1") << "a refusal changes nothing";
    EXPECT_EQ(getChargeStatus(), EscortStatus::arrived);
}

// The cases share one bag with a single token, so their order matters. The spy leaves it at 1, the
// roadside robbery takes it to 0, and the named one is still sent and leaves the count at 0.
TEST_F(EscortActions, OnlyANamedOrRoadsideRobberySpendsAToken) {
    load(runtime::data::TbItem, R"([{"ItemType": 3, "ItemId": 10, "Count": 1}])");
    receiveState(R"("RecordId": "run-1", "ChargerList": [{"Id": 2, "CarType": 1, "LootNum": 0}])");
    const struct {
        escortActions::RobRequest target;
        const char* sent;
        std::int64_t tokensLeft;
    } cases[] = {
        {{.LootType = escortActions::Loot::spy}, R"({"LootType": 0})", 1},
        {{.LootType = escortActions::Loot::roadside, .Id = 2}, R"({"LootType": 2, "Id": 2})", 0},
        {{.LootType = escortActions::Loot::named, .TargetRid = "rid-9"}, R"({"LootType": 1, "TargetRid": "rid-9"})", 0},
    };
    for (const auto& [target, sent, tokensLeft] : cases) {
        innAction::rob(target);
        answer(sent, R"({"Stat": 0, "LootFlag": 1, "ChangeCharger": {"Id": 2, "CarType": 1, "LootNum": 1},
                         "LootEndTime": "2024-03-10 12:30:00"})");
        EXPECT_EQ(bagCount(goodsType::SPECIAL_ITEM, 10), tokensLeft) << sent;
    }
    // ChangeCharger updates the cart with the same Id in the list already held, here from LootNum
    // 0 to 1.
    EXPECT_EQ(getOtherCharger(2)->LootNum, 1);
    EXPECT_EQ(longmenCache.LootEndTime, "2024-03-10 12:30:00");

    innAction::rob({.LootType = escortActions::Loot::roadside, .Id = 2});
    answer(R"({"LootType": 2})", R"({"Stat": 1, "Info": "你已经劫过这辆镖车了"})");
    EXPECT_EQ(bagCount(goodsType::SPECIAL_ITEM, 10), 0);
    EXPECT_THAT(prompts, ElementsAre("你已经劫过这辆镖车了"));
}

// The new level is taken from the reply and not worked out from the request: changing with flag 2
// gives level 4 here because the server says so.
TEST_F(EscortActions, CartLevelsComeFromTheRepliesAndFlagsFromTheBag) {
    load(runtime::data::TbItem, R"([{"ItemType": 5, "ItemId": 2, "Count": 2}])");
    runtime::data::Role.GameGold = 100;
    receiveState(R"("CurrentCarType": 1, "GoldReFreshNum": 0)");
    innAction::upgradeCart();
    answer(R"({"actionId": 12102})", R"({"Stat": 0, "CurrentCarType": 2, "GoldReFreshNum": 1})");
    EXPECT_EQ(getDartCarLevel(), 2);
    EXPECT_EQ(getTodayCostRefreshNum(), 1);
    EXPECT_EQ(runtime::data::Role.GameGold, 100) << "without GameGold the ingots stay";
    innAction::upgradeCart();
    answer(R"({"actionId": 12102})", R"({"Stat": 0, "CurrentCarType": 3, "GoldReFreshNum": 2, "GameGold": 60})");
    EXPECT_EQ(runtime::data::Role.GameGold, 60);

    innAction::changeCart(2);
    answer(R"({"actionId": 12104, "ItemType": 5, "ItemId": 2})", R"({"Stat": 0, "CurrentCarType": 4})");
    EXPECT_EQ(getDartCarLevel(), 4);
    // One of the two flags with ItemId 2 is used up.
    EXPECT_EQ(bagCount(goodsType::CHARGE_FLAG, 2), 1);
    innAction::changeCart(3);
    answer(R"({"ItemId": 3})", R"({"Stat": 0, "CurrentCarType": 5})");
    EXPECT_EQ(bagCount(goodsType::CHARGE_FLAG, 3), 0) << "no entry, nothing taken";
}

// The unread count is held in expressMod and mirrored in longmenCache; the reply's EventNum has to
// reach both.
TEST_F(EscortActions, ReadingTheRecordsMarksTheNoticesRead) {
    receiveState(R"("RemindNum": 1)");
    innAction::askRecords("");
    answer(R"({"actionId": 12103})", R"({"Stat": 0, "EventNum": 0})");
    EXPECT_EQ(getChargeRemaindNum(), 0);
    EXPECT_EQ(longmenCache.ChargeRemaindNum, 0);
    innAction::askRecords("event-7");
    answer(R"({"actionId": 12103, "Id": "event-7"})");
}

// ArmyInfo is a string that itself holds JSON, hence the escaped quotes. Positions count from 1
// and the list from 0, so pos 5 is found at index 4.
TEST_F(EscortActions, TheLineUpTravelsAsTextAndIsKeptAsAList) {
    innAction::saveEscortLineUp({{.type = 3, .num = 500, .pos = 5}});
    answer(R"({"actionId": 12105, "ArmyInfo": "[{\"num\":500,\"pos\":5,\"type\":3}]"})");
    EXPECT_TRUE(checkHasExpressFormation());
    EXPECT_EQ(getSetDialogFormation()[4].discipleNum, 500);
}

// The server may send an id as a number or as text, and a request has to repeat the same form: 41
// goes back without quotes, "run-9" with them.
TEST_F(EscortActions, IdsGoBackInTheFormTheyCameIn) {
    receiveState(R"("RecordId": 41, "ChargeStatus": 1)");
    innAction::askArrival();
    answer(R"({"actionId": 12109, "RecordId": 41})", R"({"Stat": 0, "RecordStatus": 0})");
    innAction::fightBandit(2);
    answer(R"({"actionId": 12107, "RecordId": 41, "BanditId": 2})");
    // The push names the run as text while the state held the number 41; they compare as equal, so
    // the notice is counted.
    handleNoticePush({.NoticeType = 0, .Cid = "41"});
    EXPECT_EQ(getChargeRemaindNum(), 1) << "7 and \"7\" name one run";

    innAction::sendCart();
    answer(R"({"actionId": 12106})", R"({"Stat": 0, "RecordId": "run-9", "EndTime": "2024-03-10 14:00:00"})");
    innAction::collectAward();
    answer(R"({"actionId": 12110, "RecordId": "run-9"})");

    innAction::askRecords(WireId(Value(17)));
    answer(R"({"actionId": 12103, "Id": 17})");
    innAction::askNotices({.Id = WireId(Value(5)), .Num = 1});
    answer(R"({"actionId": 12111, "Id": 5, "Num": 1})");
    innAction::askNotices({});
    answer(R"({"actionId": 12111})");
}

// Enemies and cart owners come from different replies, but either id can be handed on to a
// robbery, and its form has to survive that trip.
TEST_F(EscortActions, ARobbedRoleGoesBackInTheFormItCame) {
    struct Case {
        const char* line;
        int action;
        const char* reply;
        const char* target;
    };
    // The target is pasted into the expected request as raw JSON, so an id that is text carries
    // its own quotes.
    const Case cases[] = {
        {"an enemy numbered", 12112, R"({"Stat": 0, "ChargeEnemy": [{"EnemyRid": 41}]})", "41"},
        {"an enemy named", 12112, R"({"Stat": 0, "ChargeEnemy": [{"EnemyRid": "r-41"}]})", R"("r-41")"},
        {"a cart's owner numbered", 12111, R"({"Stat": 0, "DataList": [{"ChargerRid": 52}]})", "52"},
        {"a cart's owner named", 12111, R"({"Stat": 0, "DataList": [{"ChargerRid": "r-52"}]})", R"("r-52")"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.line);
        // Stays empty unless the callback has run, which the assertion after the reply checks
        // before the id is used.
        std::optional<WireId> role;
        if (row.action == 12112) {
            innAction::askEnemies(
                [&](const escortActions::EnemiesReply& reply) { role = reply.ChargeEnemy.at(0).EnemyRid; });
        } else {
            innAction::askNotices(
                {}, [&](const escortActions::NoticesReply& reply) { role = reply.DataList.at(0).ChargerRid; }, {});
        }
        // Doubled braces are how fmt writes a literal brace; the single pair takes the action
        // number.
        answer(fmt::format(R"({{"actionId": {}}})", row.action), row.reply);
        ASSERT_TRUE(role);
        innAction::rob({.LootType = escortActions::Loot::named, .TargetRid = role});
        answer(fmt::format(R"({{"actionId": 12108, "LootType": 1, "TargetRid": {}}})", row.target));
    }
}

}  // namespace
