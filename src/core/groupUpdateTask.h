#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/net/action.h"
#include "platform/display.h"

/// The one-second task: advances the server clock, refreshes registered screen elements, and synchronises the clock
/// with the server about once a minute. It outlives logouts.
namespace groupUpdateTask {

/// Brings the server's clock and the role's counters up to date, every minute and when asked; its reply is applied by
/// `hooks.applySync`.
inline constexpr net::Action<net::NoParams, net::RawReply> periodicSync{
    10050, {.loading = net::Loading::none, .skipsReplyHooks = true}};

struct UiElement {
    Object ui;  ///< The registration ends when this is removed.
    std::function<void()> updateElement;
    Millis interval = 1s;
    std::string id;
};

void start();

/// The element is refreshed at the first tick that comes more than its interval after its last refresh.
void registerNewUiElement(UiElement element);

/// These find the first registration with that id, or with that object.
void removeUiElement(std::string_view id);
void removeUiElement(const Object& ui);
std::optional<UiElement> getUiElement(std::string_view id);
std::optional<UiElement> getUiElement(const Object& ui);

void removeAllUiElement();

/// Forgets a synchronisation that is still awaited.
void resetSyncAskStatus();

}  // namespace groupUpdateTask
