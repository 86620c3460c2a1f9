// The item speed-up asks before it overshoots the time left, and only then.
#include "core/globals.h"
#include "game/common/itemSpeedBox.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/goodsRecords.h"
#include "tests/support/requestTest.h"

namespace {

using ItemSpeedBox = RequestTest;

// Taps the first visible item whose name equals the text, then runs five frames of 20 ms so that
// the box can react. A missing item is recorded as a failure but does not stop the calling test.
void tapText(std::string_view text) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name != text) continue;
        const Point at = item.bounds.center();
        input::postTouch(TouchPhase::began, at);
        input::postTouch(TouchPhase::ended, at);
        for (int frame = 0; frame < 5; ++frame) engine::step(20ms);
        return;
    }
    ADD_FAILURE() << "no " << text;
}

void tapImage(std::string_view name) {
    for (const auto& item : inspect::visibleItems()) {
        // Matching the end lets a caller leave out whatever path precedes the image's name.
        if (!item.name.ends_with(name)) continue;
        const Point at = item.bounds.center();
        input::postTouch(TouchPhase::began, at);
        input::postTouch(TouchPhase::ended, at);
        for (int frame = 0; frame < 5; ++frame) engine::step(20ms);
        return;
    }
    ADD_FAILURE() << "no " << name;
}

// Item 3 takes five minutes off. Two of them against ten minutes left are no overshoot; against a second less they are.
TEST_F(ItemSpeedBox, TwoItemsAskOnlyWhenTheyTakeOffMoreThanIsLeft) {
    // Two items take off 2 x 300 = 600 seconds: more than 599, so the box asks, but not more than
    // 600.
    for (const auto& [secondsLeft, asks] : {std::pair{599, true}, std::pair{600, false}}) {
        SCOPED_TRACE(secondsLeft);
        load(runtime::data::TbHomeBuilding,
             R"([{"Position": 102, "BuildingType": 14, "Level": 15, "IsDoingUpgrade": 1, "UpgradeEndTime": ")" +
                 in(secondsLeft) + R"("}])");
        load(runtime::data::TbItem, R"([{"Id": "item-9-3", "ItemType": 9, "ItemId": 3, "Count": 3}])");
        gameUiMod::createItemSpeedBox({.titleText = "主城建设", .pointID = 102});
        shown();
        tapImage("btn_add");
        tapText("使   用");
        const auto names = shown();
        // The question is titled "道具加速".
        EXPECT_EQ(std::ranges::count(names, "道具加速") > 0, asks);
        // The request waits while the question is open and goes out at once without one.
        EXPECT_EQ(hasSent(), !asks);
        // Confirming sends the held request, so in both rounds there is one for the answer below.
        if (asks) {
            tapText("确   定");
            shown();
        }
        answer(R"({"Pos": 102, "ItemId": 3, "Num": 2})");
        globalGroup()->removeChildren();
        // Both rounds share one test body, so the second needs the screen and engine cleared here.
        engine::shutDown();
    }
}

}  // namespace
