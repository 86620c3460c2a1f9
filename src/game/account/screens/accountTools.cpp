/*
 * Shows what appears over the account screens: a spinner, alerts, a toast and the welcome banner.
 * The spinner, the pay alert and the exit alert are kept in file-wide handles so that a second
 * request finds the one already open, while entry alerts and toasts may pile up. The banner brings
 * up the spinner to block touches during its run, and takes it away before it calls back.
 */
#include "game/account/screens/accountTools.h"

#include "game/account/screens/accountStyle.h"
#include "platform/engine.h"
#include "platform/native/alert.h"
#include "platform/shapes.h"
#include "platform/timer.h"

namespace accountTools {
namespace {

using namespace accountStyle;

Group spinner;
Group payAlert;
Object exitAlert;

void addBannerText(const Group& banner, const std::string& account, const Bounds& picture) {
    constexpr Color darkGrey{0.3, 0.3, 0.3};
    const auto write = [&](const std::string& text, double x) {
        return display::newText({.parent = banner,
                                 .text = text,
                                 .x = x,
                                 .y = picture.center().y,
                                 .size = 28,
                                 .color = darkGrey,
                                 .anchorX = 0});
    };
    // The name starts 30 in from the picture's left edge, and the message follows from the name's
    // measured end, so a longer name pushes it right.
    const auto name = write(account, picture.xMin + 30);
    write(" 正在登录...", name->boundsInParent().xMax - 5);
}

}  // namespace

void createLoding() {
    // Calls are not counted: after several of them, one cancelLoading removes the spinner.
    if (display::exists(spinner)) return spinner->toFront();
    spinner = display::newGroup();
    newShade(spinner, 0.1);
    display::newRoundedRect(spinner, SCREEN_CENTER, {100, 100}, 15, Color::black(0.6));
    const auto wheel = display::newImageRect(spinner, imagePath("loading"), {65, 67}, SCREEN_CENTER);
    // 36 degrees every 100ms make one full turn a second.
    const auto turning = timer::every(spinner, 100ms, [wheel] { wheel->rotation += 36; });
    // What cancels all timers may also have cancelled the one that was to remove the spinner.
    timer::everyFrame(spinner, [turning](Millis) {
        if (!timer::isActive(turning)) cancelLoading();
    });
}

void cancelLoading() {
    display::remove(std::exchange(spinner, nullptr));
}

void showEnterAlert(const AlertOptions& options) {
    const auto alert = display::newGroup();
    newShade(alert, 0.3);
    display_9Slice::newImage(alert, imagePath("box_popup_1"), {584, 400})->setPosition(SCREEN_CENTER);
    display::newText({.parent = alert,
                      .text = options.str,
                      .x = HALF_W,
                      .y = HALF_H - 35,
                      .size = 30,
                      .color = ink,
                      .width = 400,
                      .align = Align::center});

    // With isEnter there is a single button in the middle; otherwise "ok" stands 120 to the right
    // and "cancel" 120 to the left.
    const double offset = options.isEnter ? 0 : 120;
    newButton(alert, "ok", {HALF_W + offset, HALF_H + 100}, [alert, okListener = options.okListener] {
        // The alert goes first, so it no longer blocks touches when the listener runs.
        alert->removeSelf();
        if (okListener) okListener();
    });
    if (!options.isEnter) newButton(alert, "cancel", {HALF_W - offset, HALF_H + 100}, [alert] { alert->removeSelf(); });
}

void showStateInfo(const std::string& text, double width) {
    const auto toast = display::newGroup({}, {HALF_W, SCREEN_H / 6});
    const auto label = display::newText({.parent = toast, .text = text, .size = 28, .align = Align::center});
    // With a width of 410, a label of 300 gives a box of 410, and one of 420 gives 470.
    const Size size{label->contentWidth() >= width ? label->contentWidth() + 50 : width, 80};
    // Made after the label because its size depends on it, hence the move to the back.
    display::newRoundedRect(toast, {}, size, 12, Color::black(0.6))->toBack();
    // Exempt, or a general cancelling of timers would leave the toast on the screen.
    timer::exempt(timer::after(toast, 1s, [toast] { toast->removeSelf(); }));
}

void welcomeIntoGame(const std::string& account, std::function<void()> onSwitch, std::function<void()> onDone,
                     Millis hold) {
    constexpr double hiddenY = -80;
    constexpr Millis slideTime = 270ms;

    // Must come before the banner is made: the spinner's shade blocks touches, and the banner's
    // button has to lie above it.
    createLoding();
    const auto banner = display::newGroup({}, {0, hiddenY});
    const auto endWith = [banner](const std::function<void()>& callback) {
        cancelLoading();
        banner->removeSelf();
        callback();
    };

    const auto picture = newPicture(banner, "welcome1", {HALF_W, 0});
    // Hangs the picture from the banner's y, so that moving y from -80 to 0 brings its top to the
    // screen's edge.
    picture->anchorY = 0;
    const auto bounds = picture->boundsInParent();
    addBannerText(banner, account, bounds);
    newButton(banner, "qiehuan1", {bounds.xMax - 100, bounds.center().y}, [=] { endWith(onSwitch); });

    // Time for both slides and the hold: with a hold of 300ms, 270 + 300 + 270 = 840ms.
    timer::everyFrame(banner, [=, left = 2 * slideTime + hold, shown = Millis()](Millis elapsed) mutable {
        shown += elapsed;
        left -= elapsed;
        if (left < 0ms) return endWith(onDone);
        // One formula serves both slides. The share grows with the time shown, stays at 1 (y = 0)
        // while shown and left are both at least 270ms, and shrinks with the time left, back
        // towards -80.
        banner->y = hiddenY * (1 - std::min({shown, left, slideTime}) / slideTime);
    });
}

void showProtocalAlertContent() {
    native::showAlert(
        {.message = "拒绝用户协议将无法进入游戏是否继续操作", .buttons = {{"确认", engine::quit}, {"取消"}}});
}

void confirmExit(std::function<void()> onConfirmed) {
    if (display::exists(exitAlert)) return;
    exitAlert = native::showAlert({.title = "提示",
                                   .message = "要退出游戏吗?",
                                   .buttons = {{"确定", onConfirmed ? onConfirmed : engine::quit}, {"取消"}}});
}

// Unlike the listener of showEnterAlert, onLeave is called without a check, so it must not be
// empty.
void showPayAlert(std::function<void()> onLeave) {
    if (display::exists(payAlert)) return;
    payAlert = display::newGroup();
    newShade(payAlert, 0.1);

    constexpr Size size{560, 350};
    const auto box = display::newGroup(payAlert, {HALF_W, HALF_H - 45});
    display::newRoundedRect(box, {}, size, 10, Color::white());
    display::newText(
        {.parent = box, .text = "温馨提示", .y = 50 - size.height / 2, .size = 40, .color = Color::black()});
    display::newText(
        {.parent = box, .text = "是否取消支付吗？", .x = -100, .y = -40, .size = 25, .color = Color::black()});
    newButton(box, "queding", {130, 90}, [] { display::remove(payAlert); });
    newButton(box, "quxiao", {-130, 90}, [onLeave = std::move(onLeave)] {
        // Closed before the callback, so onLeave may ask the question again.
        display::remove(payAlert);
        onLeave();
    });
}

}  // namespace accountTools
