#pragma once

#include <functional>

#include "platform/display.h"

/// The escort agency's dialogs, over the global group.
namespace escortDialogs {

/// Records and enemies; tab 1 or 2.
void openEvents(int showTabId = 1);
/// The escort news of the server.
void openNotices();
/// The escort master's words and the three choices. `onStart` opens the start dialog.
void openChat(std::function<void()> onStart);
/// Level, rewards, change and upgrade of the cart on offer, and the departure.
void expresssStartSendDialog(std::function<void()> startSend);

struct ChangeCarOptions {
    /// After a change, before the dialog closes.
    std::function<void()> updateListener;
};
Group openChangeCar(const ChangeCarOptions& options = {});

/// The two panels that no screen places: a random change for ingots, and the cart on offer.
Group createGoldChangePanel(const Group& parent, std::function<void()> onChanged = {});
Group createCurrentCarPanel(const Group& parent);

}  // namespace escortDialogs
