/*
 * Opens three dialogs that each end two seconds later and lets them run past that end, to check
 * both the closing label and the timer behind it. The cases share one loop: open the dialog, count
 * the running timers, let time pass, then look for the label and count again.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "core/globals.h"
#include "game/activities/model/competeRecords.h"
#include "game/activities/screens/competeDetail.h"
#include "game/activities/screens/welfareDialogs.h"
#include "platform/engine.h"
#include "platform/timer.h"
#include "tests/support/requestTest.h"

namespace {

using ActivityCountdowns = RequestTest;

// A countdown that has reached its end says so once and stops: its one-second timer goes, in the exchange, in a
// target's board and in a competition's detail.
TEST_F(ActivityCountdowns, ACountdownStopsOnceItHasEnded) {
    // Each dialog is built inside a function, so in(2) is worked out when its case starts;
    // computed in the table, the later ends would have passed while the earlier cases ran.
    const std::tuple<const char*, std::function<Group()>, const char*> cases[] = {
        {"exchange",
         [] {
             const auto row = std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::exchange, .EndTime = in(2)});
             return collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
         },
         "活动已结束"},
        {"target",
         [] {
             const auto row =
                 std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::roleLevel, .EndTime = in(2)});
             return targetWelfareDialog::create(display::newGroup(globalGroup()), row, {});
         },
         "已结束"},
        {"competition",
         [] {
             return competeDetailDialog::create(
                 CompeteKind::competition,
                 fromJson<CompeteRecord>(fmt::format(
                     R"({{"Id": 7, "Name": "武林争锋", "IsAllianceActivity": 0, "EndTime": "{}"}})", in(2))));
         },
         "已结束"},
    };
    for (const auto& [name, open, ended] : cases) {
        SCOPED_TRACE(name);
        const auto dialog = open();
        shown();
        const std::size_t ticking = timer::count();
        for (int second = 0; second < 4; ++second) shown();
        EXPECT_EQ(std::ranges::count(shown(), std::string(ended)), 1);
        // Checked while the dialog is still open, so the one missing timer was stopped by the
        // countdown itself and not by the removal below.
        EXPECT_EQ(timer::count(), ticking - 1);
        display::remove(dialog);
        globalGroup()->removeChildren();
    }
}

}  // namespace
