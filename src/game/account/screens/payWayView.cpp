/*
 * Builds the payment page in one group: a header, a summary of the purchase and a row of payment
 * methods. `init` hides the floating button and changes the status bar, and `leave` undoes both
 * and removes the page. A method's start function gets `finishIfPaid` as its callback, so a paid
 * result closes the page before it is passed on.
 */
#include "game/account/screens/payWayView.h"

#include <fmt/format.h>

#include "game/account/channels/ownPay.h"
#include "game/account/model/sdkFunc.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/buoy.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/shapes.h"

namespace payWayView {
namespace {

constexpr Color ground = Color::rgb(240, 239, 236);
constexpr Color hairline = Color::rgb(208, 206, 200);
constexpr Color dark = Color::rgb(48, 46, 44);
constexpr Color pressedTint = Color::rgb(212, 234, 252);
constexpr double margin = 30;
constexpr double boxWidth = SCREEN_W - 2 * margin;

// One cell of the row: its picture, its caption and the function that starts the payment and takes
// the callback for the result.
struct Method {
    const char* icon;
    const char* label;
    void (*start)(ChannelCallback);
};

constexpr Method methods[] = {{"zhifubao", "支付宝", ownPay::aliPay},
                              {"wechat", "微信", ownPay::wechatPay},
                              {"yinhang", "银行卡", ownPay::yinlianPay}};

// Null while no page is open; `clean` resets it.
Group page;

// The way out for both the back button and a paid result. `clean` alone would leave the status bar
// changed and the floating button hidden.
void leave() {
    device::setStatusBar(device::StatusBar::hidden);
    buoy::show();
    clean();
}

void finishIfPaid(const ChannelResult& result) {
    // Without success the page stays open, so the player can try again or take another method.
    if (!result.succeeded()) return;
    leave();
    sdkFunc::payOnComplete(result);
}

Shape addBox(Point center, Size size) {
    const auto box = display::newRect(page, center, size, Color::white());
    box->stroke = hairline;
    box->strokeWidth = 1.5;
    return box;
}

void addHeader() {
    constexpr double height = 120;
    constexpr double textY = 72;
    display::newRect(page, {HALF_W, height / 2}, {SCREEN_W, height}, Color::white());
    display::newLine(page, {0, height}, {SCREEN_W, height}, hairline, 2);
    display::newText({.parent = page, .text = "支付中心", .x = HALF_W, .y = textY, .size = 36, .color = dark});
    // The arrow does not close the page itself: it hands `leave` to the alert.
    widget::newButton({.parent = page,
                       .x = 50,
                       .y = textY,
                       .width = 100,
                       .height = 90,
                       .label = "<",
                       .fontSize = 48,
                       .labelColor = dark,
                       .onRelease = [] { accountTools::showPayAlert(leave); }});
}

// The label starts 56 from the left edge of the screen (30 + 26) and the value ends 56 from the
// right edge.
void addSummaryRow(double y, const std::string& label, const std::string& value, Color color) {
    constexpr double inset = margin + 26;
    display::newText({.parent = page, .text = label, .x = inset, .y = y, .size = 30, .color = dark, .anchorX = 0});
    const auto text = display::newText(
        {.parent = page, .text = value, .x = SCREEN_W - inset, .y = y, .size = 32, .color = color, .anchorX = 1});
    // Keeps a long product name from running into the label.
    accountStyle::shrinkToFit(text, 370);
}

// Two rows of 90 around the divider at 250: the box spans 160 to 340, and the texts stand at 205
// and 295.
void addSummary(const RechargeInfo& purchase) {
    constexpr double middle = 250;
    constexpr double rowHeight = 90;
    addBox({HALF_W, middle}, {boxWidth, 2 * rowHeight});
    display::newLine(page, {margin + 20, middle}, {SCREEN_W - margin - 20, middle}, hairline, 1.5);
    addSummaryRow(middle - rowHeight / 2, "商   品：", purchase.productName, dark);
    addSummaryRow(middle + rowHeight / 2, "金   额：", fmt::format("{}元", purchase.rmb), accountStyle::orange);
}

void addMethod(const Method& method, Point center, Size size) {
    const auto cell = addBox(center, size);
    display::newImageRect(page, accountStyle::imagePath(method.icon), {78, 78}, center - Point{0, 24});
    display::newText(
        {.parent = page, .text = method.label, .x = center.x, .y = center.y + 50, .size = 28, .color = dark});
    // The button has no picture of its own and is added last, so it lies over the whole cell. The
    // feedback comes from the box below, tinted from the press until the touch is over.
    widget::newButton(
        {.parent = page,
         .x = center.x,
         .y = center.y,
         .width = size.width,
         .height = size.height,
         .onRelease = [start = method.start] { start(finishIfPaid); },
         .onEvent = [cell](const TouchEvent& event) { cell->fill = event.isOver() ? Color::white() : pressedTint; }});
}

void addMethods() {
    display::newText({.parent = page,
                      .text = "请选择支付方式",
                      .x = margin + 6,
                      .y = 400,
                      .size = 26,
                      .color = accountStyle::grey,
                      .anchorX = 0});
    // The cells share the box width equally, so another entry in `methods` narrows them by itself.
    // If SCREEN_W were 640, three cells would be about 193 wide, with centres near 127, 320 and
    // 513.
    constexpr Size cell{boxWidth / std::size(methods), 190};
    Point center{margin + cell.width / 2, 530};
    for (const auto& method : methods) {
        addMethod(method, center, cell);
        center.x += cell.width;
    }
}

}  // namespace

void init(const RechargeInfo& purchase) {
    // A second call replaces the open page, so two never lie on top of each other.
    clean();
    device::setStatusBar(device::StatusBar::dark);
    buoy::hideBuoy();

    page = display::newGroup();
    // The ground covers the screen and takes stray touches, so the game beneath cannot be pressed.
    display::newRect(page, SCREEN_CENTER, SCREEN_SIZE, ground)->swallowInput();
    addHeader();
    addSummary(purchase);
    addMethods();
}

void clean() {
    // `page` is already null while the old group is being removed.
    display::remove(std::exchange(page, nullptr));
}

void paygrouphideBuoy() {
    if (!display::exists(page)) return;
    page->toFront();
    // This also cancels a delayed `buoy::show`, which would otherwise put the button over the page
    // a moment later.
    buoy::hideBuoy();
}

}  // namespace payWayView
