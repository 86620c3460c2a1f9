#pragma once

#include <functional>
#include <string>

#include "base/time.h"
#include "game/account/model/accountView.h"

/// The account system's own spinner, alerts, toast and banner.
namespace accountTools {

/// There is one spinner, which blocks all touches. A logout removes it too.
void createLoding();
void cancelLoading();

using accountView::AlertOptions;

void showEnterAlert(const AlertOptions& options);

/// A toast, at least that wide.
void showStateInfo(const std::string& text, double width = 180);

/// The banner that names the account about to enter. Exactly one of the callbacks runs.
void welcomeIntoGame(const std::string& account, std::function<void()> onSwitch, std::function<void()> onDone,
                     Millis hold);

/// Asks whether to refuse the user agreement, which ends the program.
void showProtocalAlertContent();

/// Asks whether to leave the game. By default a yes ends the program.
void confirmExit(std::function<void()> onConfirmed = {});

/// Asks whether to give up the payment, unless that question is already open.
void showPayAlert(std::function<void()> onLeave);

}  // namespace accountTools
