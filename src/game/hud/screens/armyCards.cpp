/*
 * Draws the pieces shared by the screens that list armies. `addSummary` builds on `addLine`, so
 * its three lines share the same left alignment.
 */
#include "game/hud/screens/armyCards.h"

#include <fmt/format.h>

#include "game/role/model/fightPowerMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/board.h"
#include "ui/widgets/labels.h"

namespace armyCards {

void addBoard(const Group& scene, std::string_view title) {
    imageMod::create(gameUiMod::createBoardBg({.parent = scene})->topBgGroup, "text", 1, title, {HALF_W, 29});
}

Text addLine(const Group& card, Point left, std::string text, int colorId, double size) {
    return uiMod::plainText({.parent = card,
                             .x = left.x,
                             .y = left.y,
                             .str = std::move(text),
                             .size = size,
                             .color = colorId,
                             .anchor = Anchor::left});
}

// With `left.y` at 0 the lines stand at -39, 0 and 39. An empty formation gives 0 guards.
void addSummary(const Group& card, Point left, const std::string& owner, const Formation& army) {
    constexpr Point lineStep{0, 39};
    double guards = 0;
    // The sum is a double, exact for whole numbers up to 2^53, and is printed without decimals.
    for (const auto& slot : army) guards += static_cast<double>(slot.num);
    addLine(card, left - lineStep, owner, 11, 25);
    addLine(card, left, fmt::format("部队战力 : {}", fightPowerMod::getBattleArrayFightPower(army)));
    addLine(card, left + lineStep, fmt::format("驻防侍卫 : {:.0f}", guards));
}

}  // namespace armyCards
