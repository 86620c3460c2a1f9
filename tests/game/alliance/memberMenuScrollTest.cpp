#include <fmt/format.h>

#include "game/alliance/screens/memberListDialog.h"
#include "game/rules/allianceRecords.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/scrollView.h"
#include "tests/support/requestTest.h"

namespace {

using AllianceMemberMenuScroll = RequestTest;

void wait(Millis span) {
    for (Millis passed{}; passed < span; passed += 10ms) engine::step(10ms);
}

void tapText(std::string_view text) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name != text) continue;
        const Point at{(item.bounds.xMin + item.bounds.xMax) / 2, (item.bounds.yMin + item.bounds.yMax) / 2};
        input::postTouch(TouchPhase::began, at);
        input::postTouch(TouchPhase::ended, at);
        wait(50ms);
        return;
    }
    ADD_FAILURE() << "no " << text << " on screen";
}

widget::ScrollView listUnder(const Object& object) {
    if (const auto list = object.as<widget::ScrollViewObject>()) return list;
    if (const auto group = object.as<display::GroupObject>()) {
        for (int index = 0; index < group->numChildren(); ++index) {
            if (auto list = listUnder(group->child(index))) return list;
        }
    }
    return {};
}

// A leader and seven plain members; the viewer leads too, so the appoint menu lists all five ranks:
// 5 × 56 + 20 = 300 points tall.
std::string eightMembers() {
    std::string rows = R"({"RoleGuid": "r-0", "RoleName": "盟主", "AuthLv": 1, "IsOnline": 1, "FightPower": 500,
                           "MainBuildingLv": 9, "RoleLevel": 9})";
    for (int index = 1; index <= 7; ++index) {
        rows += fmt::format(R"({}{{"RoleGuid": "r-{}", "RoleName": "成员{}", "AuthLv": 5, "IsOnline": 1,
                               "FightPower": {}, "MainBuildingLv": 2, "RoleLevel": 2}})",
                            ",", index, index, 100 - index);
    }
    return R"({"Stat": 0, "AllianceRoleData": [)" + rows + "]}";
}

}  // namespace

// The menu hangs under the appoint button. When the tap point plus the menu's height plus 20 points lies below the
// list's foot (990), the list scrolls in 600 ms to show the menu whole; otherwise it stays. The third row's appoint
// button stands at 755 on an unscrolled list (its panel's middle at 150 + 3 × 165 + 75 − 10, the button 45 below):
// scrolled up by 84 it is at 671, and 671 + 300 + 20 passes 990 by one; scrolled up by 85 it meets it exactly.
TEST_F(AllianceMemberMenuScroll, TheListScrollsOnlyWhenTheMenuAndTwentyPointsWouldPassItsFoot) {
    runtime::data::TbAllianceMember.AuthLv = 1;
    runtime::data::TbAllianceMember.AllianceId = "a-1";
    const struct {
        double scrolled;
        bool scrolls;
    } cases[] = {{-84, true}, {-85, false}, {-60, true}, {0, true}, {-120, false}};
    for (const auto& [scrolled, scrolls] : cases) {
        SCOPED_TRACE(scrolled);
        const auto screen = display::newGroup();
        memberListDialog::create(screen, std::make_shared<allianceMembers::SharedTable>());
        wait(300ms);
        answer(R"({"actionId": 11041})", eightMembers());
        wait(100ms);
        const auto list = listUnder(screen);
        ASSERT_TRUE(list);
        list->scrollToPosition({.y = scrolled, .time = {}});
        wait(50ms);
        tapText("成员2");
        wait(500ms);
        ASSERT_DOUBLE_EQ(list->contentPosition().y, scrolled);
        tapText("任   命");
        wait(300ms);
        const double halfway = list->contentPosition().y;
        wait(400ms);
        if (scrolls) {
            EXPECT_LT(halfway, scrolled);
            EXPECT_LT(list->contentPosition().y, halfway);
        } else {
            EXPECT_DOUBLE_EQ(list->contentPosition().y, scrolled);
        }
        display::remove(screen);
    }
}
