/*
 * Slides two cups in from the sides, and when the left one has finished its motion opens a success
 * screen over them. createCupClink passes the options on with onDismiss wrapped, so that
 * dismissing the second screen also removes the first. The mask and the button of the success
 * screen share one handler, which hands the prizes on for display.
 */
#include "game/common/drinkEffects.h"

#include "game/common/awardGain.h"
#include "game/common/celebrationParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/shineEffects.h"
#include "game/shop/model/goodsMod.h"
#include "platform/timer.h"
#include "ui/media/chain.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"

namespace gameUiMod {
namespace {

using namespace celebration;

constexpr Point toastPlace{HALF_W, 236};

/// `facing` is 1 for the left cup and -1 for the right one.
void raiseCup(const Group& screen, double facing, std::function<void()> onRaised) {
    // With `facing` 1 the cup starts 100 beyond the left edge and stops 100 left of the middle; -1
    // mirrors both places. The sign also goes into xScale and the rotation, so one picture serves
    // both cups.
    const Image cup =
        display::newImage(screen, "assets/unpack/other/drink_cup.png", {HALF_W - facing * (HALF_W + 100), HALF_H});
    cup->setScale(0.1 * facing, 0.1);
    // The steps add up to 700 ms, and `onRaised` runs after the last.
    animations::chain(cup,
                      {{.time = 400ms,
                        .x = HALF_W - facing * 100,
                        .xScale = 0.7 * facing,
                        .yScale = 0.7,
                        .easing = easing::outBounce},
                       {.time = 100ms, .rotation = 10 * facing},
                       {.time = 200ms, .y = toastPlace.y, .easing = easing::outExpo}},
                      "cupEffect", std::move(onRaised));
}

void addPrize(const Group& screen, const Award& prize) {
    constexpr double y = 645;
    // A party pays its drinkers in ingots: a prize of a known kind is drawn as that kind, so that its picture is
    // the one its name says; only an untyped prize is a numeric item.
    const bool isTyped = prize.Type != enums::goodsType{};
    // The level matters only for an untyped prize: the last row found supplies it, and without a
    // row it is 1. A typed prize is drawn at level 1 even if a numeric item happens to share its
    // id.
    const auto rows = getSetting::TcItemNumeric.findAll(&ItemRow::ItemId, prize.Id);
    goodsMod::addAwardCell({.parent = screen,
                            .x = HALF_W,
                            .y = y,
                            .goods = {.Type = isTyped ? prize.Type : enums::goodsType::VALUE_ITEM,
                                      .Id = prize.Id,
                                      .Count = prize.Count,
                                      .ItemLv = rows.empty() || isTyped ? 1 : rows.back()->ItemLv},
                            .name = goodsMod::getNewGoodsName(prize),
                            .nameAt = {0, 60},
                            .nameSize = 22,
                            .nameColor = 14,
                            .nameAnchor = Anchor::top});
}

}  // namespace

Group createCupClink(const DrinkOptions& options) {
    const Screen screen = newScreen();
    const Group backdrop = display::newGroup(screen, toastPlace);
    DrinkOptions success = options;
    // The clink screen is removed before the caller's own onDismiss runs. The prizes and `restore`
    // pass through unchanged.
    success.onDismiss = [screen, finish = options.onDismiss] {
        screen->removeSelf();
        animations::notify(finish);
    };
    raiseCup(screen, 1, [backdrop, success] {
        addAwardLight(backdrop, {}, 2.5);
        createRayLine(backdrop);
        createDrinkSuccessEffect(success);
    });
    // This cup gets no follow-up, because the success screen would otherwise open twice.
    raiseCup(screen, -1, {});
    // The sound starts during the cups' first step, which lasts 400 ms.
    timer::after(screen, 100ms, [] { musicMod::play(sounds::cupClink); });
    return screen;
}

Group createDrinkSuccessEffect(const DrinkOptions& options) {
    musicMod::play(sounds::celebration);
    const Screen screen = newScreen(0.01);
    const auto title = addShineTitle(screen, {HALF_W, 327}, {"text", 3, "text_drink_success"});
    title->startSweep();
    growIn(title, 800ms);
    addStarField(screen);
    imageMod::create(screen, "other", 1, "title_bg_2", {HALF_W, 536});
    imageMod::create(screen, "text", 3, "text_get_award", {HALF_W, 536});
    // Without awards the screen still opens, with its title and button but no prize cell.
    if (!options.itemList.empty()) addPrize(screen, options.itemList.front());

    const auto dismiss = [screen, options] {
        // The order is fixed: onDismiss first, which for a clink clears the screen beneath, then
        // the chat input, and last the award display, which receives the whole list and not just
        // the prize shown here.
        screen->close([&] {
            animations::notify(options.onDismiss);
            if (options.restore) options.restore(1);
            showNewGettAwardEffect({.itemList = options.itemList});
        });
    };
    screen->mask->onTap(dismiss);
    myWidget::textButton({.parent = screen, .x = HALF_W, .y = 988, .text = "领取奖励", .onRelease = dismiss});
    return screen;
}

}  // namespace gameUiMod
