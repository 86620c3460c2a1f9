#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display.h"

namespace gameUiMod {

struct CostDialogOptions {
    std::int64_t costNum = 0;
    std::string title = "提示";
    std::string desc = "是否确认购买?";
    /// Spends the ingots. It never runs when they are short: the dialog then offers the recharge screen.
    std::function<void()> okListener;
    std::function<void()> cancelListener;
    /// Runs first on the way to the recharge screen, for the caller to close its own.
    std::function<void()> closeListener;
    /// The recharge panel covers the present overlay instead of replacing it.
    bool showInDialog = false;
};

/// The confirmation before any spending of ingots. It sends nothing itself.
Group showCostGameGoldDialog(const CostDialogOptions& options);

/// Buys stamina at the server's price, without asking.
void showBuyPower(std::function<void()> callback = {});
/// Offers to buy stamina for a fight.
void showIfNoPower();

}  // namespace gameUiMod
