/*
 * Shows a strip at the bottom of the screen and, when its text is pressed, the user agreement in a
 * web view. The agreement takes the place of the current account screen, of which just the index
 * is kept. Closing it builds that screen anew from the index and slides it in. `strip` and
 * `agreement` also guard against opening either twice.
 */
#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/accountUi.h"
#include "game/account/screens/screenBuilders.h"
#include "platform/button.h"
#include "platform/native/webView.h"
#include "platform/shapes.h"

namespace accountUi {
namespace {

using namespace accountStyle;

Group strip;
Screen agreement;

// Makes a fresh screen of the given kind, so what was typed before is not carried over: the
// password and binding screens start with default credentials. An index without a builder gives an
// empty screen, and then nothing slides in. A new screen kind that can show the strip needs its
// case here.
Screen rebuild(ScreenIndex index) {
    switch (index) {
        case ScreenIndex::login:
            return accountLogin();
        case ScreenIndex::registration:
            return registerView();
        case ScreenIndex::forgottenPassword:
            return forgetPwdView();
        case ScreenIndex::modifyPassword:
            return modifyPwdView();
        case ScreenIndex::binding:
            return bindingView();
        case ScreenIndex::quickStart:
            return quickStart();
        default:
            return {};
    }
}

/// Closing it brings back, built anew, the screen that it replaced.
Screen UserProtocolView(ScreenIndex replaced) {
    const auto view = display::make<AccountScreen>({}, ScreenIndex::none);
    // The picture's real bounds place the close button 50 inside its top right corner, whatever
    // size the picture has.
    const auto sheet = newPicture(view->panel(), "protocolbg", SCREEN_CENTER)->boundsInParent();
    native::newWebView({.parent = view->panel(),
                        .x = HALF_W,
                        .y = HALF_H + 22,
                        .width = 480,
                        .height = 660,
                        .url = sdkConfClass::getUserProtocolUrl(),
                        .hasBackground = false});
    newPlainButton(view->panel(), "close", {sheet.xMax - 50, sheet.yMin + 50}, [view, replaced] {
        view->destroy();
        transition({}, rebuild(replaced), Direction::back);
    });
    return view;
}

void openAgreement() {
    // Ignores further presses while an agreement is open. A second one would take the first for
    // the screen to bring back.
    if (display::exists(agreement)) return;
    const auto replaced = currentScreen();
    // The index is read before the transition, while the replaced screen still exists.
    agreement = UserProtocolView(replaced ? replaced->index() : ScreenIndex::none);
    transition(replaced, agreement, Direction::forward);
}

}  // namespace

void showUserProtocol() {
    if (display::exists(strip)) return;
    constexpr double height = 34;
    // The origin is the middle of the strip's height, 17 above the bottom edge, so its children
    // stand at y 0.
    strip = display::newGroup({}, {0, SCREEN_H - height / 2});
    display::newRect(strip, {HALF_W, 0}, {SCREEN_W, height}, Color::black(0.7));

    constexpr Point checkBox{26, 0};
    // The box is no switch: a press calls the alert, and the tick drawn over it belongs to the
    // strip for as long as that exists.
    newPlainButton(strip, "checkedbg", checkBox, accountTools::showProtocalAlertContent);
    newPicture(strip, "checked", checkBox);
    widget::newButton({.parent = strip,
                       .x = 180,
                       .width = 270,
                       .height = height,
                       .label = "我已阅读并同意用户使用协议",
                       .fontSize = 20,
                       .labelColor = Color::rgb(110, 226, 110),
                       .onRelease = openAgreement});
}

// Unlike the close button, this brings no earlier screen back; it just removes both parts.
void cancelUserProtocol() {
    display::remove(strip);
    display::remove(agreement);
}

void raiseUserProtocol() {
    if (display::exists(strip)) strip->toFront();
}

}  // namespace accountUi
