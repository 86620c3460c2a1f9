/*
 * Drives the resource box by touch and reads it back through the texts on screen. A test sets the
 * item table, the bag and the role first, then opens the box, taps buttons by their label and
 * supplies the server's reply with answer. Nothing on screen moves unless wait steps the engine,
 * so a wait stands between each action and its checks.
 */
#include <fmt/format.h>

#include "core/globals.h"
#include "game/common/resourceBox.h"
#include "game/rules/goodsRecords.h"
#include "tests/support/requestTest.h"

namespace {

class ResourceBox : public RequestTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        RequestTest::TearDown();
    }

    static void wait(Millis span) {
        // Steps are whole 10 ms frames, so an uneven span runs over: 25 ms takes three steps, 30
        // ms in all.
        for (Millis passed{}; passed < span; passed += 10ms) engine::step(10ms);
    }

    static bool isShown(std::string_view text) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == text) return true;
        }
        return false;
    }

    // Touches down and up at the centre of the first item whose whole text matches, then gives the
    // screen 50 ms to react. A missing label fails the test but does not stop it, so later checks
    // still run.
    static void tapOn(std::string_view text) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name != text) continue;
            input::postTouch(TouchPhase::began, item.bounds.center());
            input::postTouch(TouchPhase::ended, item.bounds.center());
            wait(50ms);
            return;
        }
        ADD_FAILURE() << text << " is not shown";
    }
    /// A box asking for 2,000 wood, with `owned` wood chests of 500 in the bag, each sold for 15 ingots.
    void openWoodBox(int owned) {
        table("TcItemNumeric", R"([{"ItemId": 31, "Type": 203, "Name": "木材箱", "Price": 15, "Num": 500}])");
        load(runtime::data::TbItem, fmt::format(R"([{{"ItemType": 7, "ItemId": 31, "Count": {}}}])", owned));
        gameUiMod2::getResourceBox(3, 2000, [] {});
        wait(50ms);
    }
};

TEST_F(ResourceBox, ItNamesTheNeedAndPreviewsWhatTheItemsChosenWouldBring) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Type": 203, "Name": "木材箱", "Desc": "获得木材", "Price": 15,
                                "Num": 500}])");
    load(runtime::data::TbItem, R"([{"ItemType": 7, "ItemId": 31, "Count": 3}])");
    runtime::data::Role.Wood = 1200;
    int updates = 0;
    gameUiMod2::getResourceBox(3, 2000, [&] { ++updates; });
    wait(50ms);
    EXPECT_TRUE(isShown("获取木材"));
    EXPECT_TRUE(isShown("需求木材 : "));
    EXPECT_TRUE(isShown("2,000"));
    EXPECT_TRUE(isShown("当前木材 : 1,200"));
    tapOn("使   用");
    EXPECT_TRUE(isShown("批量使用"));
    EXPECT_TRUE(isShown("是否使用？"));
    EXPECT_TRUE(isShown("当前木材 : 1,700")) << "one item's worth is shown at once";
    tapOn("取   消");
    // The preview of 1,200 + 500 was display only, so cancelling brings back the held amount.
    EXPECT_TRUE(isShown("当前木材 : 1,200"));
    EXPECT_FALSE(isShown("批量使用"));

    tapOn("使   用");
    tapOn("确   定");
    answer(R"({"actionId": 10407, "ItemType": 7, "ItemId": 31, "ItemNum": 1})",
           R"({"Stat": 0, "Count": 2, "UpdateFields": {"AddType": 203, "AddNum": 500}})");
    wait(50ms);
    EXPECT_FALSE(isShown("批量使用"));
    EXPECT_EQ(updates, 0) << "only the box's own close tells its owner";
}

TEST_F(ResourceBox, TheLastItemIsUsedAtOnceAndAnUnownedOneIsBoughtAndUsed) {
    // Exactly the price of one chest, so the purchase below must leave 0.
    runtime::data::Role.GameGold = 15;
    openWoodBox(1);
    tapOn("使   用");
    EXPECT_FALSE(isShown("批量使用"));
    // A count of 0 left in the bag is what turns the use button into the buying one tapped next.
    answer(R"({"actionId": 10407, "ItemId": 31, "ItemNum": 1})", R"({"Stat": 0, "Count": 0})");
    wait(50ms);
    tapOn("购买使用");
    EXPECT_TRUE(isShown("购买并使用"));
    EXPECT_TRUE(isShown("是否购买并使用？"));
    tapOn("确   定");
    answer(R"({"actionId": 10409, "ItemType": 7, "ItemId": 31})", R"({"Stat": 0, "Count": 0, "GameGold": 0})");
    EXPECT_EQ(runtime::data::Role.GameGold, 0);
}

// A refused use shows the server's words; the bag, the role and the box stay as they were.
TEST_F(ResourceBox, ARefusedUseChangesNothingAndKeepsTheBoxOpen) {
    runtime::data::Role.Wood = 1200;
    openWoodBox(3);
    tapOn("使   用");
    tapOn("确   定");
    // The refusal still carries a count of 0 and a gain of 500. Code that applied these fields
    // without looking at Stat would leave 1,700 wood and an empty bag, and the checks below would
    // fail.
    answer(R"({"actionId": 10407, "ItemType": 7, "ItemId": 31, "ItemNum": 1})",
           R"({"Stat": 1, "Info": "道具已过期", "Count": 0, "UpdateFields": {"AddType": 203, "AddNum": 500}})");
    wait(50ms);
    EXPECT_EQ(prompts, std::vector<std::string>{"道具已过期"});
    EXPECT_TRUE(isShown("批量使用"));
    EXPECT_EQ(runtime::data::Role.Wood, 1200);
    EXPECT_EQ(runtime::data::TbItem.front()->Count, 3);
}

}  // namespace
