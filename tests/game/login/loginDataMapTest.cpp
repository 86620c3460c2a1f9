/*
 * Feeds two login replies for one role through loginMod::handleLogin and compares the global
 * tables after each. The first reply fills the tables; the second carries little more than the
 * role's id, so what is left shows which tables survive a missing field and which are reset. No
 * logout stands between the two, so the differences come from the second login alone. The state is
 * global, hence the logout before the first reply and the cleanup after the test.
 */
#include "game/activities/model/activityMod.h"
#include "game/inn/model/escortRecords.h"
#include "game/login/model/loginMod.h"
#include "game/mail/model/mailRecords.h"
#include "game/role/model/buffRecords.h"
#include "game/role/model/roleSkillMod.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/tasks/model/achievementRecords.h"
#include "tests/core/coreTest.h"

namespace {

using namespace runtime::data;

class LoginDataMap : public CoreTest {
protected:
    // The logout comes first, but it leaves some flags of runtime::ui as they are, such as
    // isSignInToday, so the struct is reset separately before the base class tears down.
    void TearDown() override {
        loginMod::handleLogout();
        runtime::ui = {};
        CoreTest::TearDown();
    }

    static void logIn(std::string_view reply) { loginMod::handleLogin(parse(reply)); }
};

// A first login of the role with every field, and a second whose data lacks them: the tables taken "when present"
// keep what the first gave, the others fall back to their defaults.
TEST_F(LoginDataMap, FieldsThatAReplyLacksKeepTheirTablesOrTakeTheirDefaults) {
    loginMod::handleLogout();
    // The sign-in flag and the new title are set by hand after the logout, so that finding them
    // cleared below proves that the login itself did it.
    runtime::ui.hasOpenSignInBox = true;
    NewTitle = {3};
    logIn(R"({"Rid": "r1", "Sid": "s1", "RoleData": {
        "TbRole": {"NickName": "甲"}, "SequenceLoginDay": 4, "TodayFirstLogin": 1,
        "TbRoleSkill": [{"SkillId": 7, "Level": 2}], "NumericBuffCache": {"5": {"AddValue": 10}},
        "StatusCache": {"9": 1}, "AddVipExp": 30, "IsVipLvUp": 1,
        "TbHomeBuilding": [{"Position": 101, "Level": 3}], "TbItemData": [{"Id": "i", "CfgItemId": 2, "Num": 1}],
        "IsSignInAlliance": 1, "ActivityNum": 5, "CanWorship": 1, "BeWorshipName": "乙", "BeWorshipRegion": 2,
        "EnemyFightList": [{"Id": "e"}], "UnreadMailNum": 6, "IsSignInToday": 0, "TbRoleBuff": {"3": "x"},
        "TbAllianceMember": {"AllianceId": "a", "Bill": 40},
        "TbAchievement": {"2": {"GetAward": 1, "Get": 0, "Schedule": "{\"Num\": 12}"}},
        "RecentCompeteTime": "2024-05-15 09:00:00", "IsTargetActivity": 1, "CurrentTitleId": 8,
        "ChargeRemindNum": 2, "ChargeTimes": 3, "UnverifyOrderNum": 1}})");

    EXPECT_EQ(runtime::sessionId, "s1");
    EXPECT_TRUE(runtime::alreadyLogin);
    EXPECT_TRUE(runtime::ui.hasLoadPlayerData);
    EXPECT_EQ(Role.RoleGuid, "r1");
    EXPECT_EQ(SequenceLoginDay, 4);
    EXPECT_EQ(TodayFirstLogin, 1);
    ASSERT_EQ(runtime::tbRoleSkill.size(), 1U);
    EXPECT_EQ(runtime::tbRoleSkill[0].SkillId, 7);
    EXPECT_EQ(runtime::tBuffCache.size(), 1U);
    EXPECT_EQ(runtime::tStatusCache.size(), 1U);
    EXPECT_EQ(AddVipExp, 30);
    EXPECT_EQ(IsVipLvUp, 1);
    EXPECT_EQ(TbHomeBuilding.size(), 1U);
    EXPECT_EQ(TbItem.size(), 1U);
    EXPECT_EQ(IsSignInAlliance, 1);
    EXPECT_EQ(activityMod::getActivityNum(), 5);
    EXPECT_EQ(CanWorship, 1);
    EXPECT_EQ(BeWorshipName, "乙");
    EXPECT_EQ(BeWorshipRegion, 2);
    EXPECT_EQ(TbEnemyFight.size(), 1U);
    EXPECT_EQ(runtime::mail.unreadNum, 6);
    EXPECT_EQ(runtime::ui.isSignInToday, 0);
    EXPECT_FALSE(runtime::ui.hasOpenSignInBox);
    EXPECT_EQ(TbRoleBuff.at("3"), "x");
    EXPECT_EQ(TbAllianceMember.Bill, 40);
    // Schedule arrives as JSON text inside the JSON reply and is parsed a second time; the text
    // key "2" becomes the number 2.
    EXPECT_EQ(TbAchievement[2].Schedule.Num, 12);
    EXPECT_EQ(runtime::ui.recentCompeteTime, "2024-05-15 09:00:00");
    EXPECT_EQ(runtime::ui.IsTargetActivity, 1);
    EXPECT_EQ(CurrentTitleId, 8);
    EXPECT_TRUE(NewTitle.empty());
    EXPECT_EQ(runtime::longmenCache.ChargeRemaindNum, 2);
    EXPECT_EQ(runtime::longmenCache.ChargeTimes, 3);

    // Raised again because the first login cleared it; the second has to clear it too, though its
    // reply says nothing of signing in.
    runtime::ui.hasOpenSignInBox = true;
    // Without a Sid the session stays "s1". TbAllianceMember is present but has no Bill, so the
    // record is replaced whole and Bill drops from 40 to 0 instead of being merged.
    logIn(R"({"Rid": "r1", "RoleData": {"TbAllianceMember": {"AllianceId": "a"}}})");
    EXPECT_EQ(runtime::sessionId, "s1");
    EXPECT_EQ(Role.NickName, "甲");
    EXPECT_EQ(SequenceLoginDay, 0);
    EXPECT_TRUE(runtime::tbRoleSkill.empty());
    EXPECT_TRUE(runtime::tBuffCache.empty());
    EXPECT_TRUE(runtime::tStatusCache.empty());
    // Kept from the first reply, while SequenceLoginDay, missing in the same way, went back to 0.
    EXPECT_EQ(AddVipExp, 30);
    EXPECT_EQ(TbHomeBuilding.size(), 1U);
    EXPECT_EQ(TbItem.size(), 1U);
    EXPECT_EQ(IsSignInAlliance, 0);
    EXPECT_EQ(activityMod::getActivityNum(), 0);
    EXPECT_EQ(CanWorship, 0);
    EXPECT_EQ(TbEnemyFight.size(), 1U);
    EXPECT_EQ(runtime::mail.unreadNum, 6);
    EXPECT_EQ(runtime::ui.isSignInToday, 0);
    EXPECT_FALSE(runtime::ui.hasOpenSignInBox);
    EXPECT_EQ(TbRoleBuff.at("3"), "x");
    EXPECT_EQ(TbAllianceMember.Bill, 0);
    EXPECT_EQ(TbAchievement[2].Schedule.Num, 12);
    EXPECT_EQ(runtime::ui.recentCompeteTime, "2024-05-15 09:00:00");
    EXPECT_FALSE(CurrentTitleId);
    EXPECT_FALSE(runtime::longmenCache.ChargeRemaindNum);
    EXPECT_EQ(UnverifyOrderNum, 0);
}

}  // namespace
