/*
 * Checks the alliance notices that a system mail shows when its Extra names a new level, a new
 * stage or a won election. SetUp fills small tables for levels, stages and skills, open turns a
 * piece of Extra into a mail and shows it, and the tests look for the lines that must or must not
 * appear. The view is removed between mails, so that a line from one cannot answer for the next.
 */
#include <fmt/format.h>

#include "game/mail/model/actions.h"
#include "game/mail/screens/mailDialog.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

class SystemMailView : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        // The rows are chosen so that neighbours differ in some columns only: MemberNum stays at
        // 25 from level 2 to 3, and nothing grows from level 4 to 5.
        table("TcAllianceLevel", R"([{"Level": 1, "MemberNum": 20, "GetDailyTaskLevel": 3, "UpgradeNeedStage": 1},
                                     {"Level": 2, "MemberNum": 25, "GetDailyTaskLevel": 5, "UpgradeNeedStage": 1},
                                     {"Level": 3, "MemberNum": 25, "GetDailyTaskLevel": 7, "UpgradeNeedStage": 2},
                                     {"Level": 4, "MemberNum": 30, "GetDailyTaskLevel": 9, "UpgradeNeedStage": 2},
                                     {"Level": 5, "MemberNum": 30, "GetDailyTaskLevel": 9, "UpgradeNeedStage": 2}])");
        // Stage 3 has no name, which makes the view use its fallback, 中立盟.
        table("TcAllianceStage", R"([{"Stage": 1, "Name": "江湖盟", "UpgradeNeedLevel": 3},
                                     {"Stage": 2, "Name": "武林盟", "UpgradeNeedLevel": 6},
                                     {"Stage": 3, "UpgradeNeedLevel": 9}])");
        // The skill ids match the stages whose notices show them, 2 and 3.
        table("TcAllianceSkill",
              R"([{"Id": 2, "IconId": 1, "Name": "同仇敌忾"}, {"Id": 3, "IconId": 1, "Name": "众志成城"}])");
    }

    /// Opens a notice mail with this `Extra` and lets it slide in.
    static void open(std::string_view extra, std::string_view attachment = "[]") {
        // Both arguments are pasted in as raw JSON values, so extra must be a whole object and
        // attachment a whole array.
        auto detail = std::make_shared<SystemMailDetail>(fromJson<SystemMailDetail>(fmt::format(
            R"({{"Name": "联盟通知", "Content": "正文", "IsAttachmentOpend": 1, "Extra": {}, "Attachment": {}}})",
            extra, attachment)));
        mailDialog::createMailSystemView({.systemData = detail});
        wait(400ms);
    }
};

// A level's notice lines up only what grew, the task level not for level 2, and the stage that the level opens.
TEST_F(SystemMailView, ALevelNoticeListsWhatGrewAndTheStageItOpens) {
    // Each notice compares a level with the one before it. Level 3 shows the tasks, 5 → 7, but no
    // line for the members, since 25 → 25 is no growth. Level 2 leaves out its task line although
    // 3 → 5 did grow. Level 5 has only its title line to show.
    const struct {
        int level;
        std::vector<std::string> shownLines;
        std::vector<std::string> goneLines;
    } cases[] = {
        {2, {"LV1 → LV2", "联盟人数 : 20 → 25"}, {"议事厅任务最高等级 : 3 → 5"}},
        {3, {"LV2 → LV3", "议事厅任务最高等级 : 5 → 7", "开启武林盟的进阶"}, {"联盟人数 : 25 → 25"}},
        {4, {"LV3 → LV4", "联盟人数 : 25 → 30", "议事厅任务最高等级 : 7 → 9"}, {"开启武林盟的进阶"}},
        {5, {"LV4 → LV5"}, {"联盟人数 : 30 → 30", "议事厅任务最高等级 : 9 → 9"}},
    };
    for (const auto& [level, shownLines, goneLines] : cases) {
        open(fmt::format(R"({{"AllianceLevel": {}}})", level));
        for (const auto& text : shownLines) EXPECT_TRUE(isShown(text)) << level << ": " << text;
        for (const auto& text : goneLines) EXPECT_FALSE(isShown(text)) << level << ": " << text;
        // Without this the stage line of level 3 would still be on screen when level 4 expects it
        // gone.
        globalGroup()->removeChildren();
    }
}

TEST_F(SystemMailView, AStageNoticeNamesItsSkillAndWhatItUnlocks) {
    open(R"({"AllianceStage": 2})");
    EXPECT_TRUE(isShown("武林盟"));
    EXPECT_TRUE(isShown("同仇敌忾"));
    EXPECT_TRUE(isShown("新增功能 : "));
    EXPECT_TRUE(isShown("解锁联盟总部"));
    globalGroup()->removeChildren();

    // A real attachment is passed here so that the missing award heading means something; with the
    // default empty list it would be absent anyway.
    open(R"({"AllianceStage": 3})", R"([{"Type": 101, "Id": 0, "Count": 300}])");
    EXPECT_TRUE(isShown("中立盟")) << "a stage without a name";
    EXPECT_TRUE(isShown("众志成城"));
    EXPECT_FALSE(isShown("解锁联盟总部"));
    EXPECT_FALSE(isShown("奖  励")) << "a notice never shows its attachments";
}

TEST_F(SystemMailView, AnElectionNoticeListsTheSameSixRightsForBothTitles) {
    for (const int which : {1, 2}) {
        open(fmt::format(R"({{"WinElection": {}}})", which));
        EXPECT_TRUE(isShown(which == 2 ? "副盟主权限" : "盟主权限")) << which;
        // This works in both directions: the deputy's title must appear for 2 and must be absent
        // for 1.
        EXPECT_EQ(isShown("副盟主权限"), which == 2) << which;
        for (const char* right : {"1、可进行成员管理", "2、可对联盟进行进阶", "3、可设立联盟总部",
                                  "4、可重新设置联盟名称&简称", "5、可修改联盟设置(旗帜、公告)", "6、可审核入盟"}) {
            EXPECT_TRUE(isShown(right)) << which << ": " << right;
        }
        globalGroup()->removeChildren();
    }
}

}  // namespace
