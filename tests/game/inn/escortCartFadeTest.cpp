/*
 * Plays an arriving cart's last seconds on the send panel. A server answer puts two other carts
 * beside the own one, one due in 5 seconds and one in an hour. The test then moves the clock and
 * updates the panel by turns: passSeconds makes the cart due, panel->update() notices it, and wait
 * runs the frames in which it fades.
 */
#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/expressScene.h"
#include "tests/support/requestTest.h"

namespace {

class EscortCartFade : public RequestTest {
protected:
    void TearDown() override {
        runtime::longmenCache = {};
        expressMod::cleanData();
        RequestTest::TearDown();
    }

    static Object shownText(const std::string& text) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == text) return item.object;
        }
        // An empty object when nothing visible has this text, so a caller checks it before asking
        // for its parent.
        return {};
    }

    static void wait(Millis span) {
        for (Millis passed{}; passed < span; passed += 10ms) engine::step(10ms);
    }
};

// A cart beside the own one that reaches its goal leaves the road in two seconds, and its record goes with it.
TEST_F(EscortCartFade, AnArrivedCartFadesOutOverTwoSeconds) {
    innAction::askEscortState();
    answer(R"({"actionId": 12101})", R"({"Stat": 0, "ChargeStatus": 1, "RecordId": "run-1", "ChargeEndTime": ")" +
                                         in(3600) + R"(", "ChargerList": [{"Id": 2, "CarType": 3, "NickName": "燕归南",
                                         "EndTime": ")" +
                                         in(5) + R"("}, {"Id": 4, "CarType": 1, "NickName": "柳如烟",
                                         "EndTime": ")" +
                                         in(3600) + R"("}]})");
    const auto panel = expressParts::createSendPanel(globalGroup());
    wait(20ms);
    const auto name = shownText("燕归南");
    ASSERT_TRUE(name);
    const auto slot = name->parent();

    passSeconds(5);
    panel->update();
    wait(20ms);
    EXPECT_DOUBLE_EQ(slot->alpha, 1) << "a cart due this very second is still on its way";
    ASSERT_TRUE(expressMod::getOtherCharger(2));

    passSeconds(1);
    panel->update();
    EXPECT_FALSE(expressMod::getOtherCharger(2)) << "its record leaves at once";
    wait(1000ms);
    EXPECT_TRUE(shownText("燕归南"));
    EXPECT_GT(slot->alpha, 0.3);
    EXPECT_LT(slot->alpha, 0.7);
    // An update in mid-fade must not start it afresh: a new even fade of 2 seconds would stand at
    // 0.52 after the next 960 ms, not below 0.05.
    panel->update();
    // 1000 + 960 ms leaves 40 of the 2000, about 0.02 of the alpha; the next 60 ms go past the
    // end.
    wait(960ms);
    ASSERT_TRUE(slot->isVisible) << "still fading";
    EXPECT_LT(slot->alpha, 0.05);
    wait(60ms);
    EXPECT_FALSE(slot->isVisible);
    EXPECT_DOUBLE_EQ(slot->alpha, 1) << "ready to show again";
    EXPECT_TRUE(shownText("柳如烟"));
}

}  // namespace
