/*
 * Checks how the global tables behave over a whole session: login, another login of the same or a
 * different role, and logout. The fixture's logIn sends a reply's RoleData through
 * loginMod::handleLogin, always after a logout, so whatever is still there afterwards outlived
 * that logout and the login after it. A callback registered for the last login step records what
 * it sees, which shows the order of the steps. The play time test stands apart and works with
 * stamps and a device clock moved by hand.
 */
#include "game/account/model/sdkConfClass.h"
#include "game/activities/model/activityMod.h"
#include "game/common/model/loginData.h"
#include "game/dungeon/model/dungeonRecords.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/playTimeMod.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/favoriteRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/marchRecords.h"
#include "game/tasks/model/taskRecords.h"
#include "tests/core/coreTest.h"

namespace {

using namespace runtime::data;

// The last step of reading a login sees the role and every record of the same reply.
std::vector<std::string> seenByLastStep;
// Registered when the program starts, so it runs at the logins of other tests too; the test that
// reads the list therefore clears it first. The list is defined above because it has to exist
// before the callback can use it.
const loginMod::ReadsLoginData readsLast{
    loginMod::LoginStep::derived,
    [](const Value&) { seenByLastStep.push_back(std::to_string(Role.Wood) + " " + std::to_string(TbItem.size())); }};

class LoginSession : public CoreTest {
protected:
    void TearDown() override {
        loginMod::handleLogout();
        CoreTest::TearDown();
    }

    static void logIn(const char* roleId, std::string_view roleData) {
        loginMod::handleLogout();
        loginMod::handleLogin({{"Rid", roleId}, {"RoleData", parse(roleData)}});
    }
};

TEST_F(LoginSession, OnlyTheSameRoleKeepsTablesThatAReplyLacks) {
    logIn("a", R"({"TbRole": {"Wood": 1, "Iron": 2}, "TbRoleDynamicData": {"Wood": 3}, "TbItemData": [{"Id": "i"}],
                   "UnreadReportNum": 4, "UnverifyOrderNum": 5})");
    // Both records carry Wood, and the dynamic data wins over TbRole: 3, not 1. Iron appears only
    // in TbRole and stays 2.
    EXPECT_EQ(Role.Wood, 3);
    EXPECT_EQ(Role.Iron, 2);

    // A table sent as false counts as missing, so the item is kept, while a count of 0 is a real
    // value and replaces the 4.
    logIn("a", R"({"TbItemData": false, "UnreadReportNum": 0})");
    EXPECT_EQ(TbItem.size(), 1u);
    EXPECT_EQ(runtime::ui.unreadReportNum, 0);
    EXPECT_EQ(UnverifyOrderNum, 0);

    logIn("b", R"({"TbRole": {"Wood": 9}})");
    EXPECT_EQ(Role.RoleGuid, "b");
    EXPECT_EQ(Role.Iron, 0);
    EXPECT_TRUE(TbItem.empty());
}

TEST_F(LoginSession, FieldsThatAReplyLacksKeepTheirTableOrTakeTheirDefault) {
    logIn("a", R"({"DungeonList": [{"CfgId": 1}], "TbRoleCompleteTask": {"DTAwardStat": [0, 0, 0, 0]},
                   "ApplyNum": 2, "CanHelpNum": 3, "WelfareFlag": 0})");
    // The number 0 still raises the attention count to 1; the false in the next reply does not.
    EXPECT_EQ(activityMod::getActivityAttentionNum(), 1);

    logIn("a", R"({"WelfareFlag": false})");
    EXPECT_EQ(DungeonList.size(), 1u);
    // The first reply sent zeros, so the ones can only be the defaults.
    EXPECT_THAT(TbRoleCompleteTask.DTAwardStat, testing::ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(TbAllianceApply.ApplyNum, 0);
    EXPECT_EQ(TbAllianceHelp.CanHelpNum, 0);
    EXPECT_EQ(activityMod::getActivityAttentionNum(), 0);
}

TEST_F(LoginSession, SpiesJoinTheMarchesOnce) {
    for (int login = 0; login < 2; ++login)
        logIn("a", R"({"TbSpyRecord": [{"Id": "s", "X": 3, "Y": 4, "Status": 7}]})");
    ASSERT_EQ(TbFightRecord.size(), 1u);
    EXPECT_EQ(TbFightRecord[0]->TargetY, 4);
    EXPECT_EQ(TbFightRecord[0]->Status, enums::fightStatus::GO_SPY);
}

TEST_F(LoginSession, WhatIsWorkedOutLastSeesTheRoleAndTheRecords) {
    seenByLastStep.clear();
    logIn("a", R"({"TbRole": {"Wood": 7}, "TbItemData": [{"Id": "i"}, {"Id": "j"}]})");
    EXPECT_THAT(seenByLastStep, testing::ElementsAre("7 2"));
}

TEST_F(LoginSession, ALogoutEmptiesTheCachesOfEveryFeature) {
    logIn("a", R"({"LootEndTime": "2024-03-10 13:00:00"})");
    EXPECT_EQ(runtime::longmenCache.LootEndTime, "2024-03-10 13:00:00");
    TbFavorite.push_back(makeRow<Favorite>({.Id = "f"}));
    TbAllMail.push_back(makeRow<MailAbstract>({.Id = "m"}));
    TbAllReport.push_back(makeRow<ReportEntry>({}));
    runtime::mail.mailNum = 3;
    runtime::report.reportNum = 4;
    runtime::worldMap.curX = 5;

    loginMod::handleLogout();
    EXPECT_TRUE(runtime::longmenCache.LootEndTime.empty());
    EXPECT_TRUE(TbFavorite.empty());
    EXPECT_TRUE(TbAllMail.empty());
    EXPECT_TRUE(TbAllReport.empty());
    EXPECT_EQ(runtime::mail.mailNum, 0);
    EXPECT_EQ(runtime::report.reportNum, 0);
    EXPECT_EQ(runtime::worldMap.curX, -1);
}

TEST_F(LoginSession, PlayTimeIsTheLastEndedStretchOfTheAccount) {
    using namespace playTimeMod;
    create();
    sdkConfClass::setSID("1");
    sdkConfClass::setUID("first");
    savePlayTime(Stamp::beginning);
    deviceClock::skip(90s);
    sdkConfClass::setUID("second");
    // The end is stamped while "second" is the current account, yet the 90 s are credited to
    // "first", whose beginning was stamped.
    savePlayTime(Stamp::end, true);
    EXPECT_EQ(getPlayTime(), 0);
    sdkConfClass::setUID("first");
    EXPECT_EQ(getPlayTime(), 90);

    deviceClock::skip(10s);
    savePlayTime(Stamp::beginning);
    // A new beginning discards the finished stretch, so the 90 s are gone before the next end.
    EXPECT_EQ(getPlayTime(), 0);
    sdkConfClass::setUID("");
}

}  // namespace
