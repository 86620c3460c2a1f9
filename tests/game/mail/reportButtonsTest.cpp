/*
 * Checks what the attack button of a report does for a city and for a mine. The end of the role's
 * own war protection is set relative to now, the button is released, and after some frames the
 * visible items tell whether a warning or a stamina message came up.
 */
#include "game/mail/screens/reportDialog.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/roleBuffRtUtils.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"

namespace {

using ReportButtons = RequestTest;

// Gives the dialog half a second to open, then looks for its confirm button, whose label stands
// for the whole warning.
bool asksFirst() {
    for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "继 续 攻 打") return true;
    }
    return false;
}

// A city is attacked only after a warning while the own protection lasts, up to its last second; a mine never asks.
TEST_F(ReportButtons, AnAttackOnACityUnderProtectionAsksFirstUpToItsLastSecond) {
    using enums::worldPointType;
    struct Case {
        worldPointType target;
        std::int64_t protectionLeft;
        bool asks;
    };
    // With 0 seconds left the protection still counts, at -1 it is over. The mine is tried with 60
    // seconds left, so its silence comes from the target and not from the time.
    const std::vector<Case> cases{
        {worldPointType::PLAYER, 60, true},
        {worldPointType::PLAYER, 0, true},
        {worldPointType::PLAYER, -1, false},
        {worldPointType::IRON, 60, false},
    };
    for (const auto& [target, protectionLeft, asks] : cases) {
        rtUtils::roleBuff::setBuffInfo("WarProtectEndTime", in(protectionLeft));
        const auto parent = display::newGroup();
        const auto button = reportDialog::newReportBtn(
            {.parent = parent,
             .btnType = reportDialog::ReportBtn::attack,
             .listenerParams = {.id = "7", .type = target, .x = 10, .y = 20, .name = "苏小小"}});
        button->onRelease();
        EXPECT_EQ(asksFirst(), asks) << "target " << static_cast<int>(target) << ", protected " << protectionLeft;
        // A warning left open by one case would be found by the next, which may expect none.
        display::stage()->removeChildren();
    }
}

// A city is attacked as a city: without stamina the troops cannot set off, and the player is offered stamina.
TEST_F(ReportButtons, AnAttackOnACityIsACityBattle) {
    // The protection has to be over, or its warning would come before the stamina check.
    rtUtils::roleBuff::setBuffInfo("WarProtectEndTime", in(-1));
    runtime::data::Role.CurrentPower = 0;
    load(runtime::data::TbDisciple, R"([{"Type": 1, "Count": 100}])");
    const auto parent = display::newGroup();
    const auto button = reportDialog::newReportBtn(
        {.parent = parent,
         .btnType = reportDialog::ReportBtn::attack,
         .listenerParams = {.id = "7", .type = enums::worldPointType::PLAYER, .x = 10, .y = 20, .name = "苏小小"}});
    button->onRelease();
    for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
    std::string seen;
    for (const auto& item : inspect::visibleItems()) seen += item.name + "|";
    // Every name was joined with a "|" after it, so the searched text must end its item.
    EXPECT_NE(seen.find("体力不足,不能进行战斗|"), std::string::npos) << seen;
    display::stage()->removeChildren();
    runtime::data::TbDisciple.clear();
}

}  // namespace
