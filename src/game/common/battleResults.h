#pragma once

#include <functional>

#include "game/rules/battleResult.h"
#include "platform/display.h"

struct BattleResultOptions {
    bool isWinner = false;
    /// The battle screen, which goes when the result is dismissed.
    Group battleDialog;
    BattleResult battleResult;
    /// Called once both are gone.
    std::function<void()> finishListener;
    /// Over the awards of a staged result.
    std::string awardHeading = "● 战斗奖励";
};

namespace gameUiMod {

/// "Win" or "lose", with the guards that the player has lost. Any touch dismisses it.
Group battleResult_simpleView(const BattleResultOptions& options);

/// Brings the earlier music back, and removes a result screen with its battle screen.
void closeBattleResult(const Group& screen, const BattleResultOptions& options);

/// A heading over a rule, as the result screens have above their lists.
void addResultHeading(const Group& parent, double y, const std::string& text);
/// Icons three to a row, from `top` down, each over its name.
void addResultAwards(const Group& parent, double top, const Awards& awards, double iconSize);

}  // namespace gameUiMod

namespace gameUiMod2 {

/// The end of an escort's fight against bandits, with the awards of a win.
Group showExpressBattleResult(const BattleResultOptions& options);

}  // namespace gameUiMod2
