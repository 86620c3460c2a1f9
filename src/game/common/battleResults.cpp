/*
 * Builds the dark screens that end a fight and the headings, loss lists and award grids laid on
 * them. Both result screens come from createResultScreen, which covers the display with a mask,
 * starts the victory or defeat music and ties dismissal to closeBattleResult. That function undoes
 * the setup: it stops the music, removes the battle screen and the result, and then tells the
 * caller through finishListener. The options are copied into the dismissal callback, so the
 * caller's own object need not outlive the call.
 */
#include "game/common/battleResults.h"

#include <fmt/format.h>

#include <memory>

#include "game/common/goodsIcon.h"
#include "game/common/headMod.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "platform/timer.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"

namespace {

// With atPress the mask's touch listener dismisses the screen at the first event it gets; with
// atTap that listener does nothing and a tap handler does the work.
enum class Dismissal { atPress, atTap };

/// A dark screen that the first press, or the first tap, dismisses after the delay.
Group createResultScreen(const BattleResultOptions& options, double darkness, Millis closeDelay, Dismissal dismissal) {
    const Group screen = display::newGroup(globalGroup());
    // Shared, because dismiss is copied into the mask's handlers and all copies must see the same
    // flag.
    const auto isClosing = std::make_shared<bool>(false);
    const auto dismiss = [=] {
        // Further touches during the delay end here, so the closing, and with it finishListener,
        // is scheduled once for a screen.
        if (std::exchange(*isClosing, true)) return;
        timer::after(screen, closeDelay, [=] { gameUiMod::closeBattleResult(screen, options); });
    };
    const auto mask = uiMod::createMaskLayer({.parent = screen,
                                              .width = SCREEN_W + 10,
                                              .height = SCREEN_H + 10,
                                              .alpha = darkness,
                                              .maskListener = [dismiss, dismissal](const TouchEvent&) {
                                                  if (dismissal == Dismissal::atPress) dismiss();
                                              }});
    if (dismissal == Dismissal::atTap) mask->onTap(dismiss);
    mask->isHitTestable = true;
    musicMod::play(options.isWinner ? sounds::victory : sounds::defeat);
    return screen;
}

Image addVerdict(const Group& screen, bool isWinner, double y) {
    return imageMod::create(screen, "battle", 1, isWinner ? "win" : "lose", {HALF_W, y});
}

// Zero counts are skipped before index advances, so they leave no gap: counts of 5, 0 and 3 take
// places 0 and 1 of the two-column grid.
void addLosses(const Group& screen, const TroopMap& losses) {
    int index = 0;
    for (const auto& [type, count] : losses) {
        if (count == 0) continue;
        const Group entry = display::newGroup(screen, uiMod::Grid{{85, 750}, {275, 75}, 2}.at(index));
        ++index;
        headMod::newDiscipleIcon({.parent = entry, .discipleType = type, .width = 65, .height = 65});
        // A type without a configuration still gets its icon and its count, with an empty name.
        const auto troop = logicMod::getDiscipleCfg(type);
        uiMod::mulColorText({.parent = entry,
                             .x = 42,
                             .strs = {troop ? troop->Name : "", fmt::format("-{}", count)},
                             .colors = {1, 8},
                             .size = 23});
    }
    // Drawn after the loop, when it is known whether some count was above zero; without losses
    // there is no heading.
    if (index > 0) gameUiMod::addResultHeading(screen, 665, "● 受伤侍卫");
}

}  // namespace

namespace gameUiMod {

Group battleResult_simpleView(const BattleResultOptions& options) {
    const Group screen = createResultScreen(options, 0.8, 200ms, Dismissal::atPress);
    addVerdict(screen, options.isWinner, HALF_H - 70);
    const auto& losses = options.battleResult.dead_stat;
    // Losses are kept by side, and side "B" is the one listed. If it has no entry, the screen
    // shows just the verdict.
    if (const auto own = losses.find("B"); own != losses.end()) addLosses(screen, own->second);
    screen->alpha = 0.01;
    // The mask already listens during this fade, so a press can dismiss the screen before it is
    // fully visible.
    tween::to(screen, {.time = 200ms, .alpha = 1});
    return screen;
}

void closeBattleResult(const Group& screen, const BattleResultOptions& options) {
    musicMod::stop(true);
    display::remove(options.battleDialog);
    display::remove(screen);
    if (options.finishListener) options.finishListener();
}

void addResultHeading(const Group& parent, double y, const std::string& text) {
    uiMod::strokeText({.parent = parent,
                       .x = 70,
                       .y = y,
                       .str = text,
                       .size = 30,
                       .color1 = 13,
                       .color2 = 11,
                       .anchor = Anchor::left});
    imageMod::create(parent, "other", 1, "line_1", {HALF_W, y + 30});
}

void addResultAwards(const Group& parent, double top, const Awards& awards, double iconSize) {
    int index = 0;
    for (const auto& award : awards) {
        // Grid places are icon centres, so half an icon is added to top. With top 630 and size 114
        // the first centre is at 687, its name at 760, and the next row starts 164 lower.
        const Point center = uiMod::Grid{{HALF_W - 175, top + iconSize / 2}, {175, iconSize + 50}, 3}.at(index);
        ++index;
        goodsMod::addAwardCell({.parent = parent,
                                .x = center.x,
                                .y = center.y,
                                .goods = award,
                                .size = iconSize,
                                .count = goodsMod::CountBadge::unlessZero,
                                .nameAt = {0, iconSize / 2 + 16},
                                .nameSize = 20,
                                .nameColor = 14});
    }
}

}  // namespace gameUiMod

namespace gameUiMod2 {

Group showExpressBattleResult(const BattleResultOptions& options) {
    const Group screen = createResultScreen(options, 0.9, 1ms, Dismissal::atTap);
    const bool won = options.isWinner;
    addVerdict(screen, won, 260);
    uiMod::plainText({.parent = screen,
                      .x = HALF_W,
                      .y = 470,
                      .str = won ? "成功击杀强盗，获得击杀奖励" : "强盗过于强大,不得不绕路而行。击杀奖励就这样错过了!",
                      .size = 30,
                      .color = won ? 13 : 14,
                      .width = 500,
                      .align = Align::center});
    if (won) {
        gameUiMod::addResultHeading(screen, 570, "●  奖励");
        // A win without an award list gives an empty one: the heading stays and no icons follow.
        gameUiMod::addResultAwards(screen, 630, options.battleResult.AwardsList.value_or(Awards()), 114);
    }
    return screen;
}

}  // namespace gameUiMod2
