/*
 * Checks the ways to change the escort cart as the player sees them: the random change panel, the
 * panel of the current cart, and the full dialog with its rows of flags. State and config tables
 * are set first, since the panels are built from them. Items are then found by the ending of their
 * names, and taps go to the middle of what was found. Replies from the server drive the rest, and
 * the tests look for the new level, the messages, the colours and the calls to listeners.
 */
#include <algorithm>

#include "core/globals.h"
#include "game/inn/model/innAction.h"
#include "game/inn/screens/escortDialogs.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/numberText.h"
#include "tests/game/inn/escortRequestTest.h"
#include "tests/support/displayTree.h"
#include "ui/widgets/colors.h"

namespace {

class EscortCartChange : public EscortScreenTest {
protected:
    /// The shown items whose name ends like this, top first.
    static std::vector<inspect::Item> shownItems(std::string_view ending) {
        std::vector<inspect::Item> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(ending)) found.push_back(item);
        }
        // Items at the same height keep the order in which visibleItems gave them.
        std::ranges::stable_sort(found, {}, [](const inspect::Item& item) { return item.bounds.center().y; });
        return found;
    }

    static void tapAt(Point point) {
        // Both phases are posted before any time passes, so this is a tap with no hold or
        // movement.
        input::postTouch(TouchPhase::began, point);
        input::postTouch(TouchPhase::ended, point);
        wait(50ms);
    }
};

// The limits are 2 free and 3 paid changes at 50 ingots. With 1 free change used the next is still
// free; with both used, 50 ingots pay for one. The button goes dead at 3 paid changes even with
// 500 ingots, and at 49 ingots even with a change left. In the last case a free change works
// although the paid ones are spent.
TEST_F(EscortCartChange, TheRandomChangeIsFreeThenPaidWhileTheDaysChangesAndTheIngotsLast) {
    table("ConfigEnvSet", R"({"FreeChangeCarTims": 2, "GoldChangeCarTimes": 3, "RefreshChargeCarGold": 50})");
    const struct {
        int freeUsed, paidUsed;
        std::int64_t ingots;
        const char* price;
        bool isActive;
    } cases[] = {
        {1, 0, 0, "免费", true}, {2, 2, 50, "50", true},  {2, 3, 500, "50", false},
        {2, 2, 49, "50", false}, {0, 3, 0, "免费", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.freeUsed << " free, " << row.paidUsed << " paid, " << row.ingots);
        runtime::data::Role.GameGold = row.ingots;
        receiveState(R"("CurrentCarType": 1, "FreeReFreshNum": )" + std::to_string(row.freeUsed) +
                     R"(, "GoldReFreshNum": )" + std::to_string(row.paidUsed));
        // The former case's panel has to go, or its price and button would be found along with the
        // new ones.
        globalGroup()->removeChildren();
        escortDialogs::createGoldChangePanel(globalGroup())->setPosition(HALF_W, 380);
        wait(10ms);
        EXPECT_EQ(shownItems(row.price).size(), 1u);
        const auto button = shownItems("更  换");
        ASSERT_FALSE(button.empty());
        tapAt(button.front().bounds.center());
        EXPECT_EQ(hasSent(), row.isActive);
        // Answering here leaves no request open that the next case could mistake for its own.
        if (hasSent()) answer(R"({"actionId": 12102})", R"({"Stat": 0, "CurrentCarType": 1})");
    }
}

TEST_F(EscortCartChange, ARandomChangeNamesTheNewLevel) {
    table("ConfigEnvSet", R"({"FreeChangeCarTims": 1})");
    receiveState(R"("CurrentCarType": 1, "FreeReFreshNum": 0)");
    int changed = 0;
    escortDialogs::createGoldChangePanel(globalGroup(), [&] { ++changed; })->setPosition(HALF_W, 380);
    wait(10ms);
    EXPECT_EQ(shownItems("元宝随机更换").front().object->fill, uiMod::getNewColorParams(21));
    tapAt(shownItems("更  换").front().bounds.center());
    answer(R"({"actionId": 12102})", R"({"Stat": 0, "CurrentCarType": 4, "FreeReFreshNum": 1})");
    wait(100ms);
    // The message names the level from the reply, 4, by its colour word.
    EXPECT_EQ(shownItems("恭喜!已更换为紫色镖车!").size(), 1u);
    EXPECT_EQ(changed, 1);
}

// Five rewards are configured and four are shown; the fourth ends in dots to tell that there are
// more.
TEST_F(EscortCartChange, TheCurrentCartListsFourRewardsInTheirColours) {
    table("TcItemNumeric", R"([{"ItemId": 31, "Name": "银两箱", "ItemLv": 4}, {"ItemId": 32, "Name": "铜钱袋"}])");
    table("TcChargeDartCarCfg", R"([{"CarType": 3, "Comment": [[7, 31, 1500], [7, 32, 2], [203, 0, 3000000], [7, 32, 4],
                                                                [7, 32, 5]]}])");
    receiveState(R"("CurrentCarType": 3)");
    escortDialogs::createCurrentCarPanel(globalGroup())->setPosition(HALF_W, 700);
    wait(10ms);
    EXPECT_EQ(shownItems("当前镖车等级 : ").front().object->fill, uiMod::getNewColorParams(4));
    EXPECT_EQ(shownItems("蓝色").front().object->fill, uiMod::getNewColorParams(18));
    EXPECT_EQ(shownItems("奖励 : ").front().object->fill, uiMod::getNewColorParams(4));
    // The item with ItemLv 4 takes colour 23 and the one without a level colour 1. The third
    // reward is no item from the table, so its line is matched by its amount alone.
    const std::tuple<std::string, int> lines[] = {
        {"银两箱 x" + logicMod::transNum(1500), 23},
        {"铜钱袋 x2", 1},
        {" x" + logicMod::transNum(3000000), 4},
        {"铜钱袋 x4...", 1},
    };
    for (const auto& [line, colour] : lines) {
        const auto shown = shownItems(line);
        ASSERT_EQ(shown.size(), 1u) << line;
        EXPECT_EQ(shown.front().object->fill, uiMod::getNewColorParams(colour)) << line;
    }
    EXPECT_TRUE(shownItems("铜钱袋 x5").empty());

    table("TcChargeDartCarCfg", R"([{"CarType": 4, "Comment": [[7, 32, 1], [7, 32, 2], [7, 32, 3], [7, 32, 4]]}])");
    receiveState(R"("CurrentCarType": 4)");
    escortDialogs::createCurrentCarPanel(globalGroup())->setPosition(HALF_W, 300);
    wait(10ms);
    // The earlier panel is still on the screen, but its fourth line ends in dots and so doesn't
    // match this ending.
    EXPECT_EQ(shownItems("铜钱袋 x4").size(), 1u) << "four rewards are all told";
    // Makes sure that 1500 really is shortened, so the first expected line above isn't just the
    // plain number.
    EXPECT_NE(logicMod::transNum(1500).find('K'), std::string::npos);
}

TEST_F(EscortCartChange, TheRowsRunFromTheSecondLevelToTheFifthAndAFlagChangesTheCart) {
    load(runtime::data::TbItem, R"([{"ItemType": 5, "ItemId": 4, "Count": 1}])");
    receiveState(R"("CurrentCarType": 4)");
    int updated = 0;
    escortDialogs::openChangeCar({.updateListener = [&] { ++updated; }});
    wait(500ms);
    const auto pictures = shownItems(".jpg");
    std::vector<std::string> names;
    for (const auto& item : pictures) {
        if (item.name.find("dart_quality_") != std::string::npos) names.push_back(item.name);
    }
    // The pictures are numbered one below their level: levels 2 to 5 use pictures 1 to 4.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "assets/unpack/other/dart_quality_1.jpg", "assets/unpack/other/dart_quality_2.jpg",
                         "assets/unpack/other/dart_quality_3.jpg", "assets/unpack/other/dart_quality_4.jpg"}));
    double above = 0;
    for (int level = 2; level <= 5; ++level) {
        const auto flag = shownItems("small_express_flag_" + std::to_string(level));
        ASSERT_EQ(flag.size(), 1u) << level;
        EXPECT_GT(flag.front().bounds.center().y, above) << "level " << level << " stands below the one before";
        above = flag.front().bounds.center().y;
    }
    EXPECT_EQ(shownItems("text_title_change_dart_car").size(), 1u);

    const auto buttons = shownItems("更  换");
    ASSERT_FALSE(buttons.empty());
    // Every row has the same caption, so the buttons are tried from the top until one sends. The
    // bag holds just the flag with ItemId 4, and the request has to name that one. Stopping there
    // keeps a further tap from sending again.
    for (const auto& button : buttons) {
        if (hasSent()) break;
        tapAt(button.bounds.center());
    }
    answer(R"({"actionId": 12104, "ItemType": 5, "ItemId": 4})", R"({"Stat": 0, "CurrentCarType": 5})");
    wait(100ms);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(expressMod::getDartCarLevel(), 5);
    EXPECT_FALSE(shownItems("恭喜更换").empty());
    // The last match is the lowest one on the screen.
    EXPECT_EQ(shownItems("黄金").back().object->fill, uiMod::getNewColorParams(21))
        << "the change message names the new level";
    wait(1000ms);
    EXPECT_TRUE(shownItems("dart_quality_4.jpg").empty()) << "the dialog has closed";
}

}  // namespace
