#pragma once

#include <functional>

#include "game/rules/goodsRecords.h"
#include "platform/display.h"

/// The drinking party of the chat. It credits nothing.
namespace gameUiMod {

struct DrinkOptions {
    /// Called with 1, the chat tab whose input field is to show again, when the player dismisses the screen.
    std::function<void(int)> restore;
    Awards itemList;
    /// Just before `restore`.
    std::function<void()> onDismiss;
};

/// Two cups clink, and then the success screen opens.
Group createCupClink(const DrinkOptions& options);
/// Shows the first award, and hands them all to the award banners when it is dismissed.
Group createDrinkSuccessEffect(const DrinkOptions& options);

}  // namespace gameUiMod
