/*
 * Checks the buttons under a report: their labels and styles, and what pressing them does. A test
 * builds a button with newReportBtn(), may release it by hand, and then reads the names of the
 * visible items through seen() or checks the request that was sent. The role, report list and
 * detail cache are global, so the fixture sets the role's id up front and empties the stage and
 * both stores afterwards.
 */
#include <gmock/gmock.h>

#include "game/mail/model/reportRecords.h"
#include "game/mail/screens/reportDialog.h"
#include "game/rules/roleBuffRtUtils.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using reportDialog::ReportBtn;

class ReportActions : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        runtime::data::Role.RoleGuid = "me";
    }

    void TearDown() override {
        display::stage()->removeChildren();
        rtUtils::report::cleanAllReport();
        runtime::data::TbBattleReport.clear();
        RequestTest::TearDown();
    }

    // Runs ten frames of 50 ms, half a second, before reading, so that what a press opens has time
    // to appear. The names hold both texts and image paths. Each call moves the clock on.
    static std::vector<std::string> seen() {
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        return names;
    }
};

TEST_F(ReportActions, EachButtonHasItsLabelAndTheDeleteItsRedStyle) {
    const std::pair<ReportBtn, const char*> kinds[] = {{ReportBtn::replay, "播   放"},
                                                       {ReportBtn::attack, "进   攻"},
                                                       {ReportBtn::write, "写邮件"},
                                                       {ReportBtn::delete_, "删   除"},
                                                       {ReportBtn::send, "转   发"}};
    for (const auto& [kind, label] : kinds) {
        const auto parent = display::newGroup();
        reportDialog::newReportBtn({.parent = parent, .btnType = kind});
        EXPECT_THAT(seen(), testing::Contains(label)) << label;
        const bool isRed = std::ranges::count(seen(), std::string("assets/unpack/button/btn_red_2.png")) > 0;
        EXPECT_EQ(isRed, kind == ReportBtn::delete_) << label;
        // Without this the red delete button would still be visible when the send button is
        // checked next.
        display::remove(parent);
    }
    // A grey delete button is drawn in the normal style.
    const auto parent = display::newGroup();
    reportDialog::newReportBtn({.parent = parent, .btnType = ReportBtn::delete_, .canTouch = false});
    EXPECT_THAT(seen(), testing::Not(testing::Contains("assets/unpack/button/btn_red_2.png")));
}

TEST_F(ReportActions, AnAttackUnderProtectionWarnsInItsOwnWords) {
    // The protection must still be running, here for 60 more seconds, or the attack would not
    // warn.
    rtUtils::roleBuff::setBuffInfo("WarProtectEndTime", in(60));
    const auto parent = display::newGroup();
    reportDialog::newReportBtn(
        {.parent = parent,
         .btnType = ReportBtn::attack,
         .listenerParams = {.id = "7", .type = enums::worldPointType::PLAYER, .x = 1, .y = 2, .name = "苏小小"}})
        ->onRelease();
    // The warning is wrapped over several lines and each is an item of its own, so a changed width
    // or font size can break this expectation.
    EXPECT_THAT(seen(), testing::IsSupersetOf(
                            {"继 续 攻 打", "当前主城高挂免战牌,攻", "打其它主城会降下免战", "牌,是否继续攻打?"}));
}

// Deleted from a viewer that no list opened, the entry leaves the list and the count, and its detail the cache.
TEST_F(ReportActions, ADeleteWithoutAListDropsTheEntryAndItsDetail) {
    // The entry has two keys: Id 3 in the list and ReportId 30 for its detail. The button is given
    // both, since one finds the list row and the other the cached detail.
    rtUtils::report::insertNewAllReport({.Id = 3, .ReportId = 30});
    runtime::data::TbBattleReport.push_back(makeRow<BattleReport>({.ReportId = 30}));
    const auto parent = display::newGroup();
    reportDialog::newReportBtn(
        {.parent = parent, .btnType = ReportBtn::delete_, .listenerParams = {.reportId = 30, .allReportId = 3}})
        ->onRelease();
    // The field named ReportId carries the list's Id, 3, and not the detail's 30.
    answer(R"({"actionId": 10751, "Rid": "me", "ReportId": 3})");
    EXPECT_TRUE(runtime::data::TbAllReport.empty());
    EXPECT_TRUE(runtime::data::TbBattleReport.empty());
    EXPECT_EQ(runtime::report.reportNum, 0);
    EXPECT_EQ(runtime::report.unreadNum, 1);
}

// Releasing the button first opens a choice between the world and the alliance channel.
TEST_F(ReportActions, AForwardAsksForItsChannel) {
    const auto parent = display::newGroup();
    reportDialog::newReportBtn({.parent = parent,
                                .btnType = ReportBtn::send,
                                .listenerParams = {.reportId = 30, .reportType = enums::reportType::BATTLE_REPORT}})
        ->onRelease();
    EXPECT_THAT(seen(), testing::IsSupersetOf({"转发信息", "请选择转发至哪个频道？", "世界频道", "联盟频道"}));
}

}  // namespace
