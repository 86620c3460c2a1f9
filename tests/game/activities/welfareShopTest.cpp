/*
 * Drives the limited shop dialog through its arrow's movement, a purchase with its toast, and the
 * colours of the cost. Each check creates the dialog under the global group; those that need goods
 * then answer its request for the product list and touch the card by its shown name. The ingots
 * held are set on the shared role, which must be done before the dialog that compares them with
 * the price is opened.
 */
#include <functional>

#include "core/globals.h"
#include "game/activities/screens/welfareDialogs.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using WelfareShop = RequestTest;

// The arrow under the cards goes down 20 points in 1.5 s and comes back up in as long, again and again.
TEST_F(WelfareShop, TheArrowBelowTheCardsBobsDownAndBackUp) {
    const auto row = std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::limitedShop, .Name = "限时商铺"});
    const auto shop = timeLimitShopDialog::create(display::newGroup(globalGroup()), row, {});
    Object arrow;
    // The search is a std::function because a lambda held by auto could not call itself by name.
    // It walks depth first and keeps the last match: an object turned by 90 degrees that is not
    // itself a group.
    const std::function<void(const Object&)> find = [&](const Object& object) {
        if (object->rotation == 90 && !object.as<display::GroupObject>()) arrow = object;
        if (const auto group = object.as<display::GroupObject>()) {
            for (const auto& child : group->children()) find(child);
        }
    };
    find(shop);
    ASSERT_TRUE(arrow);
    // Depths are measured from where the arrow stands now, so no time may pass between creating
    // the shop and this line.
    const double top = arrow->y;
    // Each entry is a further wait and the depth due at its end. At 20 points in 1500 ms, 750 ms
    // gives 10; the waits add up to 2990 ms, 10 ms short of the top and so about 0.13 deep, then
    // 3000 ms at the top and 4500 ms at the foot of the second round.
    const std::vector<std::pair<Millis, double>> path{{750ms, 10},  {750ms, 20}, {750ms, 10},
                                                      {740ms, 0.1}, {10ms, 0},   {1500ms, 20}};
    for (const auto& [step, depth] : path) {
        for (Millis passed{}; passed < step; passed += 10ms) engine::step(10ms);
        EXPECT_NEAR(arrow->y - top, depth, 0.5) << step.count();
    }
}

// The toast after a purchase writes its three runs outlined, in the light, gold and light colours.
TEST_F(WelfareShop, ThePurchaseToastIsOfOutlinedRuns) {
    role.GameGold = 500;
    const auto row = std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::limitedShop, .Name = "限时商铺"});
    timeLimitShopDialog::create(display::newGroup(globalGroup()), row, {});
    // The product list must be answered before a card can be touched. The sale price of 100 is
    // what the purchase takes, hence 400 left of 500 in the later reply.
    answer(R"({"actionId": 11253})", R"({"Stat": 0, "ProductList": [{"ItemId": 3, "ItemName": "陈年佳酿",
        "Price": 200, "Sale": 100, "Limit": 3, "Value": 0}]})");
    const auto tap = [](std::string_view name) {
        const auto items = inspect::visibleItems();
        // Where a name is shown more than once, the one listed last is touched.
        const auto found = std::ranges::find(items.rbegin(), items.rend(), name, &inspect::Item::name);
        ASSERT_NE(found, items.rend()) << name;
        input::postTouch(TouchPhase::began, found->bounds.center());
        input::postTouch(TouchPhase::ended, found->bounds.center());
        for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
    };
    shown();
    tap("陈年佳酿");
    tap("购   买");
    answer(R"({"actionId": 11254, "ItemId": 3})", R"({"Stat": 0, "NowGameGold": 400})");
    std::vector<std::tuple<std::string, Color, bool>> runs;
    // The walk collects the runs in display order, and the expectation below holds them to that
    // order as well as to their colours.
    display::forEachLeaf(display::stage(), [&](display::DisplayObject& leaf) {
        const auto* text = dynamic_cast<display::TextObject*>(&leaf);
        if (text &&
            (text->text() == "礼包购买成功，可在" || text->text() == "背包-宝箱" || text->text() == "中查看和使用。")) {
            runs.emplace_back(text->text(), text->fill, text->outlineWidth > 0);
        }
    });
    using Run = std::tuple<std::string, Color, bool>;
    EXPECT_THAT(runs, testing::ElementsAre(Run{"礼包购买成功，可在", uiMod::getNewColorParams(1), true},
                                           Run{"背包-宝箱", uiMod::getNewColorParams(8), true},
                                           Run{"中查看和使用。", uiMod::getNewColorParams(1), true}));
}

// The purchase dialog writes the sale price and the ingots held in red while they are fewer than the price, else in
// walnut: exactly the price is enough.
TEST_F(WelfareShop, ThePurchaseColoursItsCostAgainstTheIngotsHeld) {
    // The text puts the price first and the ingots held second. Holding 100 against a price of 100
    // is walnut, and 99 is one too few and red.
    expectHeldColours(
        {{100, "100/100", uiMod::palette::walnut}, {99, "100/99", uiMod::palette::deepRed}},
        [this](std::int64_t held) { role.GameGold = held; },
        [this] {
            const auto row =
                std::make_shared<WelfareRow>(WelfareRow{.Type = WelfareType::limitedShop, .Name = "限时商铺"});
            timeLimitShopDialog::create(display::newGroup(globalGroup()), row, {});
            answer(R"({"actionId": 11253})", R"({"Stat": 0, "ProductList": [{"ItemId": 3, "ItemName": "陈年佳酿",
            "Price": 200, "Sale": 100, "Limit": 3, "Value": 0}]})");
            const auto items = inspect::visibleItems();
            const auto card = std::ranges::find(items, std::string("陈年佳酿"), &inspect::Item::name);
            ASSERT_NE(card, items.end());
            input::postTouch(TouchPhase::began, card->bounds.center());
            input::postTouch(TouchPhase::ended, card->bounds.center());
            // Ten frames of 50 ms give the purchase dialog half a second to open before its text
            // is looked at.
            for (int frame = 0; frame < 10; ++frame) engine::step(50ms);
        });
}

}  // namespace
