/*
 * Runs the account system from entry to handover. login opens a screen or tries the first saved
 * account, and a successful login goes through the welcome banner to the one registered listener.
 * Pressing the banner's switch button, or a failed automatic login, brings in the login screen
 * instead. create must run first, because the screens live in the layer it makes.
 */
#include "game/account/screens/accountUi.h"

#include <fmt/format.h>

#include "game/account/model/sdkConfClass.h"
#include "game/account/model/sdkFunc.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/screenBuilders.h"
#include "platform/timer.h"

namespace accountUi {
namespace {

Group accountSysObj;
Group realNameButtons;
// Holds one listener; adding another replaces it.
AccountCallback loginCallback;

void handOver(const AccountRecord& account) {
    // Calls a copy, so the listener may register a successor while it runs.
    if (const auto listener = loginCallback) listener(account);
}

void slideInLoginScreen() {
    transition({}, accountLogin(), Direction::forward);
}

void welcome(const AccountRecord& account, Millis hold) {
    accountTools::welcomeIntoGame(
        account.Account, slideInLoginScreen, [account] { handOver(account); }, hold);
}

void logInAutomatically() {
    const auto first = nth(accountData::getAllAccount(), 1);
    const auto onSuccess = [](const AccountRecord& account) { welcome(account, 500ms); };
    accountData::loginFunc({first.name, first.password}, onSuccess, slideInLoginScreen);
}

void offerRealName() {
    const auto operations = sdkFunc::register_anti();
    // Keeps a second login from adding another pair of buttons over the first.
    if (!operations || display::exists(realNameButtons)) return;
    realNameButtons = display::newGroup(layer(), {HALF_W, SCREEN_H - 60});
    accountStyle::newButtonOf(realNameButtons, "btn1_default", "btn1_over", {-150, 0}, operations->register_);
    accountStyle::newButtonOf(realNameButtons, "btn2_default", "btn2_over", {150, 0}, operations->anti);
}

}  // namespace

void create() {
    accountSysObj = display::newGroup();
}

const Group& layer() {
    return accountSysObj;
}

void hide() {
    // Hides the layer without removing its screens; accountLogin makes it visible again.
    if (accountSysObj) accountSysObj->isVisible = false;
}

void addLoginListener(std::function<void(const AccountRecord&)> listener) {
    loginCallback = std::move(listener);
}

void login(EntryMode mode) {
    switch (mode) {
        case EntryMode::quickStart:
            quickStart();
            break;
        case EntryMode::automatic:
            timer::after(layer(), 300ms, logInAutomatically);
            break;
        case EntryMode::loginScreen:
            accountLogin();
            break;
    }
}

void thirdLogin() {
    accountData::thirdPlatformLogin([](const AccountRecord& account) {
        // The account is handed over once the server list has come, and without the welcome
        // banner.
        accountData::getServerList([account] {
            offerRealName();
            handOver(account);
        });
    });
}

// The callback holds the sender, so the screen object is still there when the answer arrives. It
// goes without a slide, and the banner takes over.
AccountCallback completion(const Screen& sender) {
    return [sender](const AccountRecord& account) {
        sender->destroy();
        welcome(account, 300ms);
    };
}

void addTestAlert() {
    const auto& config = sdkConfig();
    std::string warnings;
    // Each warning ends its own line, so several settings share one toast.
    const auto warn = [&](std::string_view line) { (warnings += line) += "\r\n"; };
    if (config.OPENNEWTEST) warn("新区测试未关闭");
    if (config.PAYTEST) warn("支付测试未关闭");
    if (config.QUICKREGI) warn("快速注册测试未关闭");
    // The reverse of the others: this one warns when the setting is off.
    if (!config.OPENSCENETRACK) warn("场景追踪未开启");
    if (!warnings.empty()) accountTools::showStateInfo(warnings);
}

}  // namespace accountUi
