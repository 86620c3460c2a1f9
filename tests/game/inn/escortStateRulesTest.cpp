/*
 * Checks the rules of the escort state: limits and hours, the red point, the saved line-up, and
 * what a reset, a send, a fight or a poll changes. Most tests feed a state with receiveState, call
 * innAction, let answer match the request and supply the reply, then read the result through the
 * expressMod getters. They share global data, namely longmenCache, runtime::SysTime, the building
 * records and the ConfigEnvSet table, so a test must set what it depends on before the call that
 * reads it.
 */
#include "base/json.h"
#include "game/inn/model/innAction.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/runtimeLookups.h"
#include "tests/game/inn/escortRequestTest.h"

namespace {

using namespace expressMod;
using enums::goodsType;
using runtime::longmenCache;
using testing::ElementsAre;

using EscortStateRules = EscortRequestTest;

// The colour ids do not rise with the level: level 4 has 23 but level 5 has 21. They have to be
// looked up, not computed.
TEST_F(EscortStateRules, EachCartLevelHasItsColourAndName) {
    const std::tuple<int, int, const char*> levels[] = {
        {1, 1, "白色"}, {2, 6, "绿色"}, {3, 18, "蓝色"}, {4, 23, "紫色"}, {5, 21, "黄金"},
    };
    for (const auto& [level, colour, name] : levels) {
        const auto look = getCarLevelColorName(level);
        EXPECT_EQ(look.colorId, colour) << "level " << level;
        EXPECT_EQ(look.name, name) << "level " << level;
    }
}

TEST_F(EscortStateRules, TheLimitsFallBackToTheirDefaultsWithoutSettings) {
    table("ConfigEnvSet", "{}");
    EXPECT_EQ(getTodayCanSendNum(), 10);
    EXPECT_EQ(getCarRobLimtNum(), 5);
    EXPECT_EQ(getRemainBanditNum(), 3);
    // What remains is the limit less what the state has used: 3 - 2 = 1 bandit and 10 - 4 = 6
    // sends.
    receiveState(R"("KillBanditNum": 2, "ChargeTimes": 4)");
    EXPECT_EQ(getRemainBanditNum(), 1);
    EXPECT_EQ(getTodayRemaindSendNum(), 6);

    const std::tuple<const char*, bool> hours[] = {
        {"07:59:59", false}, {"08:00:00", true}, {"22:59:59", true}, {"23:00:00", false}};
    for (const auto& [time, open] : hours) {
        runtime::SysTime = std::string("2024-03-10 ") + time;
        EXPECT_EQ(checkChargeOpenTime(), open) << time;
    }
}

TEST_F(EscortStateRules, TheOpenHoursAndTheHallLevelComeFromTheSettings) {
    // The two numbers of ChargeDartOpenTime are the opening and the closing hour, the closing one
    // excluded: [10, 12] covers 10:00:00 to 11:59:59.
    table("ConfigEnvSet", R"({"ChargeDartOpenTime": [10, 12], "ChargeDartMainBuildLev": 3, "ChargeTimesMax": 2})");
    const std::tuple<const char*, bool> hours[] = {
        {"09:59:59", false}, {"10:00:00", true}, {"11:59:59", true}, {"12:00:00", false}};
    for (const auto& [time, open] : hours) {
        runtime::SysTime = std::string("2024-03-10 ") + time;
        EXPECT_EQ(checkChargeOpenTime(), open) << time;
    }
    runtime::SysTime = "2024-03-10 11:00:00";
    // An unread notice is set and the clock stands inside the open hours, so that only the hall
    // can keep the point dark: level 2 fails the required 3, level 3 passes.
    longmenCache = {.ChargeRemaindNum = 1};
    load(runtime::data::TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 2}])");
    EXPECT_FALSE(checkOutTipsStasus()) << "a hall below the level lights nothing";
    load(runtime::data::TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 3}])");
    EXPECT_TRUE(checkOutTipsStasus());
    longmenCache = {.ChargeTimes = 1};
    EXPECT_TRUE(checkOutTipsStasus()) << "one send left of two";
    longmenCache = {.ChargeTimes = 2};
    EXPECT_FALSE(checkOutTipsStasus());
}

// A time lights the point only once it is earlier than the clock; an equal time is still waiting.
// The test sets no clock, so it relies on the fixture's standing at the value of now.
TEST_F(EscortStateRules, TheRedPointWaitsUntilItsTimesHavePassed) {
    load(runtime::data::TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 1}])");
    const std::string now = "2024-03-10 12:00:00";
    const std::string later = "2024-03-10 13:00:00";
    // ChargeEndTime is later in the cases that test something else, since a cart still on the road
    // keeps unused sends from lighting the point. The last case shows it: no send is used at noon,
    // yet the point stays dark.
    const std::tuple<const char*, runtime::LongmenCache, bool> cases[] = {
        {"a spy report due this second", {.LootEndTime = now, .ChargeEndTime = later}, false},
        {"a spy report due a second ago", {.LootEndTime = "2024-03-10 11:59:59", .ChargeEndTime = later}, true},
        {"a cart due this second", {.ChargeEndTime = now}, false},
        {"a bandit due this second", {.ChargeEndTime = later, .ChargeBanditAppearTime = now}, false},
        {"no notice unread", {.ChargeRemaindNum = 0, .ChargeEndTime = later}, false},
    };
    for (const auto& [line, cache, isLit] : cases) {
        longmenCache = cache;
        EXPECT_EQ(checkOutTipsStasus(), isLit) << line;
    }
}

TEST_F(EscortStateRules, TheSavedLineUpFillsSixSlotsInOrder) {
    // Two entries claim pos 5. The first, type 4 with 30, keeps the slot and the later one is
    // dropped. Slots that no entry names come back as zero rows, so there are six rows however
    // short the list is.
    receiveState(R"("DiscipleList": [{"type": 4, "num": 30, "pos": 5}, {"type": 2, "num": 12, "pos": 2},
                                     {"type": 9, "num": 99, "pos": 5}])");
    EXPECT_TRUE(checkHasExpressFormation());
    const auto rows = getSetDialogFormation();
    ASSERT_EQ(rows.size(), 6u);
    const std::tuple<int, int> expected[] = {{0, 0}, {2, 12}, {0, 0}, {0, 0}, {4, 30}, {0, 0}};
    for (int slot = 1; slot <= 6; ++slot) {
        const auto& [type, num] = expected[slot - 1];
        EXPECT_EQ(rows[slot - 1].discipleType, type) << "slot " << slot;
        EXPECT_EQ(rows[slot - 1].discipleNum, num) << "slot " << slot;
        EXPECT_EQ(rows[slot - 1].foramtionPos, slot);
    }
    // An answer without DiscipleList empties the saved line-up rather than leaving the old one,
    // yet the six rows remain.
    receiveState(R"("ChargeStatus": 0)");
    EXPECT_FALSE(checkHasExpressFormation());
    EXPECT_EQ(getSetDialogFormation().size(), 6u);
}

TEST_F(EscortStateRules, AResetEndsTheRunButKeepsTheDaysCounts) {
    receiveState(R"("ChargeStatus": 2, "ChargeTimes": 2, "CurrentCarType": 4, "RecordId": "run-3",
                    "ChargeEndTime": "2024-03-10 11:00:00", "KillBanditNum": 2, "BanditList": [1, 2],
                    "BanditAppearTime": "2024-03-10 11:30:00", "LootEndTime": "2024-03-10 12:30:00",
                    "FreeReFreshNum": 1, "GoldReFreshNum": 2, "RemindNum": 1, "TaskFlag": 1,
                    "DiscipleList": [{"type": 1, "num": 5, "pos": 1}], "ChargerList": [{"Id": 1}])");
    resetExpressData();
    EXPECT_TRUE(getSendRecordId().empty());
    EXPECT_EQ(getChargeEndTime(), "");
    EXPECT_EQ(getBanditAppearTime(), "");
    EXPECT_EQ(longmenCache.ChargeBanditAppearTime, "");
    EXPECT_TRUE(getBanditList().empty());
    EXPECT_FALSE(getOtherCharger(1));
    EXPECT_EQ(getRemainBanditNum(), 3);
    EXPECT_EQ(getDartCarLevel(), 1);

    // From here on the checks are for what outlives the reset. Clearing ChargeTimes with the run,
    // for instance, would give back the sends already used that day.
    EXPECT_EQ(getChargeStatus(), EscortStatus::arrived);
    EXPECT_EQ(longmenCache.ChargeTimes, 2);
    EXPECT_EQ(getTodayFreeRefreshNum(), 1);
    EXPECT_EQ(getTodayCostRefreshNum(), 2);
    EXPECT_EQ(getLootEndTime(), "2024-03-10 12:30:00");
    EXPECT_EQ(longmenCache.LootEndTime, "2024-03-10 12:30:00");
    EXPECT_EQ(getChargeRemaindNum(), 1);
    EXPECT_TRUE(getExpressData().TaskFlag.isSet);
    EXPECT_TRUE(checkHasExpressFormation());
}

TEST_F(EscortStateRules, EveryRequestNamesTheRole) {
    runtime::data::Role.RoleGuid = "rid-77";
    receiveState(R"("RecordId": "run-2", "ChargeStatus": 1)");
    innAction::upgradeCart();
    answer(R"({"actionId": 12102, "Rid": "rid-77"})");
    // An empty line-up still goes out as the text of a list, not as a JSON list.
    innAction::saveEscortLineUp({});
    answer(R"({"actionId": 12105, "Rid": "rid-77", "ArmyInfo": "[]"})");
    innAction::sendCart();
    answer(R"({"actionId": 12106, "Rid": "rid-77"})", R"({"Stat": 0, "RecordId": "run-2"})");
    // The fight and the arrival poll take their RecordId from the stored state, not from the
    // caller.
    innAction::fightBandit(3);
    answer(R"({"actionId": 12107, "Rid": "rid-77", "RecordId": "run-2", "BanditId": 3})");
    innAction::askArrival();
    answer(R"({"actionId": 12109, "Rid": "rid-77", "RecordId": "run-2"})");
    innAction::askEnemies();
    answer(R"({"actionId": 12112, "Rid": "rid-77"})");
    innAction::askNotices({});
    answer(R"({"actionId": 12111, "Rid": "rid-77"})");
}

TEST_F(EscortStateRules, ABanditsKillAndARobberyBringTheirAwardsAndTheRoadsNews) {
    receiveState(R"("RecordId": "run-5", "ChargeStatus": 1, "KillBanditNum": 0, "BanditList": [4, 1001],
                    "BanditAppearTime": "2024-03-10 11:00:00")");
    int calls = 0;
    innAction::fightBandit(4, [&](const escortActions::BanditReply&) {
        ++calls;
        EXPECT_THAT(getBanditList(), ElementsAre(1001)) << "the state is changed before the caller hears";
    });
    // BanditList arrives here as text, while the state above gave a list; both are read alike. The
    // new list replaces the old one, which leaves 1001.
    answer(R"({"actionId": 12107, "BanditId": 4})",
           R"({"Stat": 0, "Award": [{"Type": 7, "Id": 2, "Count": 3}], "BanditList": "[1001]", "KillBanditNum": 1,
               "BanditAppearTime": "2024-03-10 12:20:00"})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bagCount(goodsType::VALUE_ITEM, 2), 3);
    EXPECT_EQ(getRemainBanditNum(), 3 - 1);
    EXPECT_EQ(longmenCache.ChargeBanditAppearTime, "2024-03-10 12:20:00");

    innAction::rob({.LootType = escortActions::Loot::spy});
    answer(R"({"actionId": 12108, "LootType": 0})",
           R"({"Stat": 0, "LootFlag": 1, "AwardList": [{"Type": 7, "Id": 2, "Count": 4}]})");
    EXPECT_EQ(bagCount(goodsType::VALUE_ITEM, 2), 7);

    // With Stat 1 the reply's Info is prompted, the callback stays silent, so calls is still 1,
    // and the bandit stays on the list.
    innAction::fightBandit(1001, [&](const auto&) { ++calls; });
    answer(R"({"actionId": 12107, "BanditId": 1001})", R"({"Stat": 1, "Info": "强盗已经离开"})");
    EXPECT_EQ(calls, 1) << "a refusal never calls back";
    EXPECT_THAT(prompts, ElementsAre("强盗已经离开"));
    EXPECT_THAT(getBanditList(), ElementsAre(1001));
}

TEST_F(EscortStateRules, ASendSetsEveryFieldOfTheRunAndAStillRunningPollPutsTheCartBackOnTheRoad) {
    // The state begins as arrived with three bandits killed, so the send has to overwrite both.
    // Its EndTime is stored as the run's ChargeEndTime.
    receiveState(R"("ChargeStatus": 2, "KillBanditNum": 3)");
    innAction::sendCart();
    answer(R"({"actionId": 12106})", R"({"Stat": 0, "RecordId": "run-8", "KillBanditNum": 0, "ChargeTimes": 3,
                                         "EndTime": "2024-03-10 13:00:00"})");
    EXPECT_EQ(getChargeStatus(), EscortStatus::onTheRoad);
    EXPECT_EQ(getRemainBanditNum(), 3);
    EXPECT_EQ(getChargeEndTime(), "2024-03-10 13:00:00");

    // The state says arrived again, but the poll's RecordStatus of 0 wins and returns the cart to
    // the road.
    receiveState(R"("RecordId": "run-8", "ChargeStatus": 2)");
    innAction::askArrival();
    answer(R"({"actionId": 12109})", R"({"Stat": 0, "RecordStatus": 0})");
    EXPECT_EQ(getChargeStatus(), EscortStatus::onTheRoad);
}

TEST_F(EscortStateRules, ACartRecordIsReplacedOnlyByItsNamesakeAndRemovedByItsPlace) {
    receiveState(R"("ChargerList": [{"Id": 2, "NickName": "燕归南", "LootNum": 0}, {"Id": 5, "NickName": "柳如烟"}])");
    updateCharger(record::read<OtherCart>(json::decode(R"({"Id": 3, "NickName": "铁无双"})").value()));
    EXPECT_FALSE(getOtherCharger(3)) << "a record without a namesake is not added";
    updateCharger(record::read<OtherCart>(json::decode(R"({"Id": 2, "NickName": "燕归南", "LootNum": 1})").value()));
    EXPECT_EQ(getOtherCharger(2)->LootNum, 1);
    // Neither an empty record nor place 7, where no cart stands, changes the list, so both carts
    // remain until place 2 is removed.
    updateCharger(std::nullopt);
    deleteChargerCar(7);
    EXPECT_EQ(getExpressData().ChargerList.size(), 2u);
    deleteChargerCar(2);
    EXPECT_FALSE(getOtherCharger(2));
    EXPECT_EQ(getOtherCharger(5)->NickName, "柳如烟");
}

}  // namespace
