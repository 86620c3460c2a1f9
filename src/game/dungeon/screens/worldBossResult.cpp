/*
 * Lays two lines over the shared battle result view, the power left from the given result and a
 * fixed note on lost guards, both placed on the screen group that the view returns.
 */
#include "game/dungeon/sceneNames.h"

#include <fmt/format.h>

#include "ui/widgets/labels.h"

namespace worldBossUi {

void showChallengeResult(const BattleResultOptions& options) {
    const Group screen = gameUiMod::battleResult_simpleView(options);
    const auto power = fmt::format("剩余战力 : {}", options.battleResult.remainPower);
    uiMod::plainText(
        {.parent = screen, .x = HALF_W, .y = 680, .str = power, .size = 30, .color = uiMod::palette::warning});
    uiMod::plainText(
        {.parent = screen, .x = HALF_W, .y = 730, .str = "(损失侍卫返回主城,其中20%进入医馆)", .size = 22, .color = 1});
}

}  // namespace worldBossUi
