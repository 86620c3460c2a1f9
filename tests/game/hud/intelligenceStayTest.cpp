#include "game/hud/sceneNames.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/tweenLog.h"

namespace {

using namespace runtime::data;
using enum enums::fightStatus;

using IntelligenceStay = CommonScreenTest;

std::vector<std::string> shownAmong(std::initializer_list<std::string_view> wanted) {
    std::vector<std::string> shown;
    for (const auto& item : inspect::visibleItems()) {
        if (std::ranges::find(wanted, item.name) != wanted.end()) shown.push_back(item.name);
    }
    return shown;
}

// Tick after tick, the rows of marches still on their way keep their places and only count down: none slides out or
// in again.
TEST_F(IntelligenceStay, RowsOfMarchesStillOnTheirWayStayPut) {
    const auto march = [](const char* id, const char* name) {
        return makeRow<IncomingMarch>({.Id = id, .Status = MARCH, .Name = name, .Lv = 7, .ET = in(100)});
    };
    TbEnemyFight = {march("a", "厉天行"), march("b", "夜无声")};
    hudScenes::intelligence.show();
    wait(500ms);
    const auto names = shownAmong({"厉天行", "夜无声"});
    ASSERT_EQ(names, (std::vector<std::string>{"厉天行", "夜无声"}));
    const TweenLog log;
    wait(4s);
    EXPECT_TRUE(log.all().empty());
    EXPECT_EQ(shownAmong({"厉天行", "夜无声"}), names);
}

}  // namespace
