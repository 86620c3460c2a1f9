/*
 * Checks the table of report kinds and the global list of report entries. getReportKind() maps a
 * type to its title, icons and title image, while the insert, lookup and clean functions keep the
 * list together with its counters in runtime::report and the unread number in runtime::ui. Since
 * all of these outlive a test, the fixture cleans the list afterwards.
 */
#include <gmock/gmock.h>

#include "game/mail/model/reportKinds.h"
#include "game/mail/model/reportRecords.h"
#include "tests/support/modelTest.h"

namespace {

using enum enums::reportType;
using runtime::data::TbAllReport;

class ReportStore : public ModelTest {
protected:
    void TearDown() override {
        rtUtils::report::cleanAllReport();
        ModelTest::TearDown();
    }
};

TEST_F(ReportStore, EachKindHasItsTitleIconsAndViewerTitle) {
    const struct {
        enums::reportType type;
        const char* title;
        const char* unread;
        const char* read;
        const char* titleImage;
    } cases[] = {
        {BATTLE_REPORT, "战斗报告", "battle_unread", "battle_read", "text_title_battle_report"},
        {MONSTER_REPORT, "战斗报告", "battle_unread", "battle_read", "text_title_battle_report"},
        {SPY_REPORT, "侦察报告", "mail_unread", "mail_read", "text_title_spy_report"},
        {BE_SPY_REPORT, "被侦察报告", "mail_unread", "mail_read", "text_title_spied_report"},
        {SPY_DYN_MONSTER_REPORT, "侦察报告", "mail_unread", "mail_read", ""},
        {RETURN_REPORT, "返回报告", "mail_unread", "mail_read", "text_title_return_report"},
        {COLLECT_REPORT, "采集报告", "collect_unread", "collect_read", "text_title_collect_report"},
        {CURSE_REPORT, "诅咒报告", "mail_unread", "mail_read", "text_title_be_curse_report"},
        {TOWER_FIGHT_REPORT, "哨塔战斗报告", "mail_unread", "mail_read", "text_title_battle_report"},
        {WORLD_BOSS_CHALLENGE_REPORT, "挑战报告", "mail_unread", "mail_read", "text_title_challenge_report"},
    };
    // The kind is looked up by its type; icon() takes whether the report has been read.
    for (const auto& [type, title, unread, read, titleImage] : cases) {
        const auto& kind = getReportKind(type);
        EXPECT_EQ(kind.title, title) << title;
        EXPECT_EQ(kind.icon(false), unread) << title;
        EXPECT_EQ(kind.icon(true), read) << title;
        EXPECT_EQ(kind.titleImage, titleImage) << title;
    }
    // An unknown number still gives a usable icon, so a list can draw such an entry.
    EXPECT_EQ(getReportKind(enums::reportType{999}).icon(false), "mail_unread");
}

TEST_F(ReportStore, AListedEntryIsNotCountedTwice) {
    // Missing fields fall back to a battle report, defended and unread; the unknown field "Other"
    // is ignored.
    const auto entry = fromJson<ReportEntry>(R"({"Id": 4, "ReportId": 40, "Other": 1})");
    EXPECT_EQ(entry.ReportType, BATTLE_REPORT);
    EXPECT_EQ(entry.IsAttacker, 0);
    EXPECT_EQ(entry.HasRead, 0);
    rtUtils::report::insertNewAllReport(entry);
    rtUtils::report::insertNewAllReport({.Id = 5});
    // New entries go to the front, so 5 stands before 4.
    EXPECT_EQ(TbAllReport.front()->Id, 5);
    rtUtils::report::getItemAllReport(4)->HasRead = 1;
    // Id 4 is listed already, so this insert is dropped whole: the old row keeps its read mark and
    // its ReportId 40, and the counters stay at 2.
    rtUtils::report::insertNewAllReport({.Id = 4, .ReportId = 41});
    ASSERT_EQ(TbAllReport.size(), 2U);
    EXPECT_EQ(rtUtils::report::getItemAllReport(4)->HasRead, 1);
    EXPECT_EQ(rtUtils::report::getItemAllReport(4)->ReportId, 40);
    // Still 2, although entry 4 is marked read: writing HasRead straight into the row does not
    // move the counters.
    EXPECT_EQ(runtime::report.unreadNum, 2);
    EXPECT_EQ(runtime::report.reportNum, 2);
    EXPECT_EQ(runtime::ui.unreadReportNum, 2);
    EXPECT_EQ(rtUtils::report::getItemAllReport(9), nullptr);

    rtUtils::report::cleanAllReport();
    EXPECT_TRUE(TbAllReport.empty());
    EXPECT_EQ(runtime::report.unreadNum, 0);
    EXPECT_EQ(runtime::report.reportNum, 0);
    EXPECT_EQ(runtime::ui.unreadReportNum, 0);
    // The unread number shown by the interface is reset even when the list is empty already.
    runtime::ui.unreadReportNum = 3;
    rtUtils::report::cleanAllReport();
    EXPECT_EQ(runtime::ui.unreadReportNum, 0);
}

}  // namespace
