#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/speedUpCallBackDialog.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/marchRecords.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using enum enums::fightStatus;

class Recall : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        load(TbItem, R"([{"ItemType": 3, "ItemId": 5, "Count": 2}])");
    }

    static void step(Millis span) {
        for (Millis passed{}; passed < span; passed += 10ms) engine::step(10ms);
    }

    /// Opens the recall of that march and presses its one button.
    static void useToken(const char* id) {
        speedUpCallBackDialog::newBuyCallBackDialog(id);
        step(300ms);
        const auto items = inspect::visibleItems();
        const auto button = std::ranges::find(items, std::string("使   用"), &inspect::Item::name);
        ASSERT_NE(button, items.end());
        const Point centre = button->bounds.center();
        input::postTouch(TouchPhase::began, centre);
        input::postTouch(TouchPhase::ended, centre);
        step(300ms);
    }
};

// A recalled attack or garrison turns back; a recalled spy turns back as a spy. The request names the status of the
// moment, and a token is spent.
TEST_F(Recall, AMarchTurnsBackByItsKind) {
    const std::pair<enums::fightStatus, enums::fightStatus> cases[] = {
        {MARCH, CALL_BACK}, {GO_DEFEND, CALL_BACK}, {GO_SPY, SPY_CALL_BACK}};
    for (const auto& [status, turned] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        load(TbItem, R"([{"ItemType": 3, "ItemId": 5, "Count": 2}])");
        TbFightRecord = {makeRow<FightRecord>({.Id = "f", .Status = status, .StartTime = in(-10), .EndTime = in(50)})};
        useToken("f");
        answer(fmt::format(R"({{"actionId": 10707, "FightId": "f", "Status": {}}})", static_cast<int>(status)),
               R"({"Stat": 0, "StartTime": "2024-03-10 12:00:00", "EndTime": "2024-03-10 12:00:10"})");
        step(300ms);
        EXPECT_EQ(TbFightRecord[0]->Status, turned);
        EXPECT_EQ(TbFightRecord[0]->EndTime, "2024-03-10 12:00:10");
        ASSERT_EQ(TbItem.size(), 1U);
        EXPECT_EQ(TbItem[0]->Count, 1);
        display::stage()->removeChildren();
        step(3s);
    }
}

// A march that is already on its way home takes no token.
TEST_F(Recall, AMarchOnItsWayHomeIsNotRecalled) {
    TbFightRecord = {makeRow<FightRecord>({.Id = "f", .Status = RETURN, .StartTime = in(-10), .EndTime = in(50)})};
    useToken("f");
    EXPECT_THAT(shown(), testing::Contains("部队不在出战状态!"));
    EXPECT_FALSE(hasSent());
    EXPECT_EQ(TbItem[0]->Count, 2);
}

}  // namespace
