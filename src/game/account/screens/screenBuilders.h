#pragma once

#include "game/account/model/accountData.h"
#include "game/account/screens/accountScreen.h"

/// What the account screens need of each other. A builder makes its screen in place; a `transition` slides it in.
namespace accountUi {

/// The parent of all but the user centres and the agreement.
const Group& layer();

/// From the quick-start screen the login screen has a way back.
enum class LoginMode { plain, fromQuickStart };

Screen accountLogin(LoginMode mode = LoginMode::plain);
Screen quickStart();
Screen registerView();
Screen forgetPwdView();
Screen modifyPwdView(const accountData::Credentials& typed = {});
Screen bindingView(const accountData::Credentials& typed = {});

/// The callback of a screen's request: the screen goes, the banner shows, and the account enters the game.
AccountCallback completion(const Screen& sender);

/// Brings the agreement strip, if it is shown, back above the screens.
void raiseUserProtocol();

}  // namespace accountUi
