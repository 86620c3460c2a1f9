#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressScene.h"
#include "platform/input.h"
#include "tests/support/requestTest.h"

namespace {

class EscortArrivedCart : public RequestTest {
protected:
    void TearDown() override {
        runtime::longmenCache = {};
        expressMod::cleanData();
        globalGroup()->removeChildren();
        RequestTest::TearDown();
    }

    static void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) engine::step(50ms);
    }

    static bool isShown(std::string_view name) {
        return std::ranges::any_of(inspect::visibleItems(), [name](const auto& item) { return item.name == name; });
    }

    static void tapAt(Point point) {
        input::postTouch(TouchPhase::began, point);
        step(1);
        input::postTouch(TouchPhase::ended, point);
        step(4);
    }
};

// A cart whose arrival has passed before the once-a-second refresh has faded it cannot be looked at: the tap says it
// has arrived and opens no details.
TEST_F(EscortArrivedCart, ACartJustArrivedSaysSoInsteadOfItsDetails) {
    innAction::askEscortState();
    answer(R"({"actionId": 12101})",
           R"({"Stat": 0, "ChargeStatus": 1, "RecordId": "run-1", "ChargeEndTime": ")" + in(3600) +
               R"(", "ChargerList": [{"Id": 4, "NickName": "白衣客", "CarType": 1, "EndTime": ")" + in(2) +
               R"(", "LootNum": 0}]})");
    // The panel alone: nothing refreshes it each second.
    expressParts::createSendPanel(globalGroup());
    step(2);
    ASSERT_TRUE(isShown("白衣客"));
    // At its very end time the cart has not yet passed it.
    runtime::afterLoginSecond = 2000;
    tapAt({121, 898});
    EXPECT_TRUE(isShown("镖车详情"));
    EXPECT_FALSE(isShown("该镖车已经到达目标!"));
    globalGroup()->removeChildren();
    expressParts::createSendPanel(globalGroup());
    step(2);
    runtime::afterLoginSecond = 3000;
    ASSERT_TRUE(isShown("白衣客"));
    tapAt({121, 898});
    EXPECT_TRUE(isShown("该镖车已经到达目标!"));
    EXPECT_FALSE(isShown("镖车详情"));
}

}  // namespace
