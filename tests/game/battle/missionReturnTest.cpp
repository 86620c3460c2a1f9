// A gathering army is called home at once when its gathering reads 100 %, and after a question below that.
#include <fmt/format.h>

#include "core/globals.h"
#include "game/battle/screens/missionArmiesDialog.h"
#include "game/rules/marchRecords.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/tabPanel.h"

namespace {

using MissionReturn = RequestTest;

// The share is rounded up: 990 of 1000 seconds read 99 %, 991 of 1000 already 100 %.
TEST_F(MissionReturn, OnlyAGatheringBelowAHundredPercentAsks) {
    for (const auto& [elapsed, asks] : {std::pair{990, true}, std::pair{991, false}}) {
        SCOPED_TRACE(elapsed);
        // The two times lie on either side of now and stay 1000 seconds apart, so only the share
        // changes: 990 elapsed starts 990 seconds ago and ends in 10, 991 ends in 9.
        load(runtime::data::TbFightRecord,
             fmt::format(R"([{{"Id": "mine", "Status": 2, "TargetX": 1, "TargetY": 2, "TargetType": 1,
                              "TargetName": "铁矿", "TargetLv": 3, "StartTime": "{}", "EndTime": "{}"}}])",
                         in(-elapsed), in(1000 - elapsed)));
        const Group holder = display::newGroup(globalGroup());
        const auto panel = tabPanel::createTabPanel({.parent = holder, .tabCfg = {{"城内"}, {"城外"}, {"伤兵"}}});
        panel->addTab<missionArmiesDialog::MissionArmiesObject>(2);
        panel->showTabContent(2);
        shown();
        // A began and an ended touch on the same spot make the tap; the loop stops at the first
        // match, so one march gets one tap.
        for (const auto& item : inspect::visibleItems()) {
            if (!item.name.ends_with("btn_mission_return")) continue;
            input::postTouch(TouchPhase::began, item.bounds.center());
            input::postTouch(TouchPhase::ended, item.bounds.center());
            break;
        }
        const auto names = shown();
        EXPECT_EQ(std::ranges::count(names, "返 回 主 城") > 0, asks);
        EXPECT_EQ(hasSent(), !asks);
        // Only the round without a question has an order waiting for its reply; in the other the
        // question stays unanswered.
        if (!asks) answer(R"({"FightId": "mine"})", R"({"Stat": 1, "Info": "-"})");
        // The question left open by the first round would otherwise still be counted in the
        // second, which expects none.
        globalGroup()->removeChildren();
        engine::shutDown();
    }
}

}  // namespace
