/*
 * Builds exchange dialogs from hand-made rows and reads the result off the screen: the texts,
 * their colours and the bounds of the boxes. Frames must be stepped before each look, by shown()
 * or engine::step, because the time label, the popup and the layout are judged as they stand after
 * those frames. Money held is set through role.GameGold before a dialog opens.
 */
#include "core/globals.h"
#include "game/activities/screens/welfareDialogs.h"
#include "platform/inspect.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using CollectExchange = RequestTest;

// An exchange whose end is missing or past has ended when it opens: its time bar shows no time, and its label says
// so at the first tick. One that ends now still shows its time out.
TEST_F(CollectExchange, AnExchangeWithoutAnEndShowsNoTimeAndEndsAtTheFirstTick) {
    struct Case {
        std::string endTime;
        bool showsTime;
    };
    // An empty end and one an hour ago are treated alike. An end at this very moment is the
    // boundary: it still shows 0m0s at the first look and has not yet changed to the ended label
    // at the second.
    const std::vector<Case> cases{{"", false}, {in(-3600), false}, {in(0), true}};
    for (const auto& [endTime, showsTime] : cases) {
        const auto row = std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::exchange, .EndTime = endTime});
        const auto dialog = collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
        auto items = shown();
        EXPECT_EQ(std::ranges::count(items, std::string("0m0s")), showsTime ? 1 : 0) << endTime;
        EXPECT_EQ(std::ranges::count(items, std::string("活动时间:")), 1) << endTime;
        items = shown();
        EXPECT_EQ(std::ranges::count(items, std::string("活动已结束")), showsTime ? 0 : 1) << endTime;
        display::remove(dialog);
    }
}

// A cost held in full reads in green on its icon and in dark green in its popup; one short, in orange and dark red.
TEST_F(CollectExchange, ACostsHeldCountIsColouredOnItsIconAndInItsPopup) {
    // The cost is 50, so holding exactly 50 is enough and 49 is one short.
    const struct {
        std::int64_t held;
        const char* count;
        int onIcon;
        int inPopup;
    } cases[] = {{50, "50", uiMod::palette::green, uiMod::palette::darkGreen},
                 {49, "49", uiMod::palette::warning, uiMod::palette::deepRed}};
    for (const auto& [held, count, onIcon, inPopup] : cases) {
        SCOPED_TRACE(held);
        role.GameGold = held;
        // Clears the dialog and the popup of the round before, whose figures would otherwise be
        // found again.
        globalGroup()->removeChildren();
        WelfareTier tier{.costs = {{.Type = enums::goodsType::GAME_GOLD, .Id = 0, .Count = 50}}, .exchangeLimit = 1};
        const auto row = std::make_shared<WelfareRow>(
            WelfareRow{.Type = WelfareType::exchange, .EndTime = in(3600), .tiers = {tier}});
        collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
        for (int frame = 0; frame < 2; ++frame) engine::step(10ms);
        // Reads the screen anew at each call, so the same helper serves before and after the popup
        // opens.
        const auto fillsOf = [count] {
            std::vector<Color> fills;
            for (const auto& item : inspect::visibleItems()) {
                if (item.name == count) fills.push_back(item.object->fill);
            }
            return fills;
        };
        // Exactly one figure may match before the tap; this makes the second one found later the
        // popup's.
        EXPECT_THAT(fillsOf(), testing::ElementsAre(uiMod::getNewColorParams(onIcon)));
        const auto items = inspect::visibleItems();
        const auto figure = std::ranges::find(items, std::string(count), &inspect::Item::name);
        ASSERT_NE(figure, items.end());
        // A press and a release at the same point make a tap on the icon's figure, and the frames
        // that follow give the popup half a second to open.
        input::postTouch(TouchPhase::began, figure->bounds.center());
        input::postTouch(TouchPhase::ended, figure->bounds.center());
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        // The icon stays visible behind the popup, so both colours are found, and their order does
        // not matter.
        EXPECT_THAT(fillsOf(),
                    testing::UnorderedElementsAre(uiMod::getNewColorParams(onIcon), uiMod::getNewColorParams(inPopup)));
    }
}

// A tier of more than three costs stands taller, 249 points; the rows stand 18 points apart.
TEST_F(CollectExchange, ATierOfMoreThanThreeCostsStandsTallerAndTheRowsEighteenApart) {
    const auto costs = [](int count) {
        std::vector<AwardTriple> list;
        for (int i = 0; i < count; ++i) list.push_back({.Type = enums::goodsType::GAME_GOLD, .Id = 0, .Count = 1});
        return list;
    };
    // Three costs and four stand on either side of the limit, so the two boxes show both heights
    // in one dialog.
    const auto row = std::make_shared<WelfareRow>(
        WelfareRow{.Type = WelfareType::exchange,
                   .EndTime = in(3600),
                   .tiers = {{.costs = costs(3), .exchangeLimit = 1}, {.costs = costs(4), .exchangeLimit = 1}}});
    const auto dialog = collectExchangeDialog::create(display::newGroup(globalGroup()), row, {});
    for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
    std::vector<Bounds> boxes;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == "box_exchange_bg") boxes.push_back(item.bounds);
    }
    // The gap is measured from the bottom of the first box to the top of the second, so both must
    // be on screen and listed in the order of their tiers.
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_LT(boxes[0].height(), 249);
    EXPECT_NEAR(boxes[1].height(), 249, 0.5);
    EXPECT_NEAR(boxes[1].yMin - boxes[0].yMax, 18, 0.5);
    display::remove(dialog);
}

}  // namespace
