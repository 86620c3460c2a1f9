/*
 * Carries what the account screens share: a fixed shade, a movable panel above it, and a frame in
 * the panel that holds the content. A screen calls build, then addFrame, then the other add
 * methods, which place things by the frame. Editing a field in portrait lifts the panel, and
 * submitting or tapping the lower half of the shade lowers it. transition slides one screen out
 * and the next in, with the native fields hidden on the way, and records the incoming one as
 * current.
 */
#include "game/account/screens/accountScreen.h"

#include "game/account/model/sdkConfClass.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/accountTools.h"
#include "platform/device.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace accountUi {
namespace {

using namespace accountStyle;

// Also the delay of the incoming slide, so a change of screens takes 250ms out and then 300ms in.
constexpr Millis leaveTime = 250ms;
constexpr Millis enterTime = 300ms;
constexpr double liftHeight = 470;

// May still hold a screen that was removed, so read it through currentScreen.
Screen current;

void explain(FormatVerdict verdict) {
    if (verdict == FormatVerdict::empty) accountTools::showStateInfo("账号、密码不能为空", 410);
    if (verdict == FormatVerdict::badAccount) accountTools::showStateInfo("账号必须是6-20位的字母或数字", 470);
    if (verdict == FormatVerdict::badPassword) accountTools::showStateInfo("密码必须是6-20位的字母或数字", 470);
}

}  // namespace

void AccountScreen::build(ScreenIndex index) {
    index_ = index;
    newShade(this, 0.05)->onTap([this](const TapEvent& tap) {
        // Taps in the upper half leave the keyboard and the panel as they are.
        if (tap.y < HALF_H) return;
        native::dropKeyboardFocus();
        setLifted(false);
    });
    panel_ = display::newGroup(this);
}

const Group& AccountScreen::addFrame(std::string_view title, Size size, double titleY) {
    // In portrait the frame's middle sits at 0.7 of the screen height (0.5 + 0.2), otherwise at
    // half.
    const double middle = isPortrait() ? HALF_H + SCREEN_H / 5 : HALF_H;
    frameWidth_ = size.width;
    titleY_ = titleY;
    frame_ = display::newGroup(panel_, {HALF_W, middle - size.height / 2});
    display::newImageRect(frame_, imagePath("box"), size, {0, size.height / 2});
    newPicture(frame_, title, {0, titleY_});
    return frame_;
}

void AccountScreen::addBackButton(std::function<void()> onBack) {
    // The button sits 66 in from the frame's left edge: for a width of 580, x is 66 - 290 = -224.
    newPlainButton(frame_, "back", {66 - frameWidth_ / 2, titleY_}, std::move(onBack));
}

void AccountScreen::addContacts(double y) {
    const auto addLine = [this](const std::string& label, const std::string& number, double lineY) {
        display::newText(
            {.parent = frame_, .text = label, .x = -20, .y = lineY, .size = 30, .color = grey, .anchorX = 1});
        display::newText(
            {.parent = frame_, .text = number, .x = -6, .y = lineY, .size = 30, .color = green, .anchorX = 0});
    };
    const auto contacts = sdkConfClass::getContactInfo();
    addLine("官方Q群:", contacts.QQGroup, y);
    addLine("客服 QQ:", contacts.QQ, y + 60);
}

native::TextField AccountScreen::addField(const FieldSpec& spec, double y) {
    constexpr Size fieldSize{350, 70};
    constexpr double fieldX = 6;
    constexpr double textInset = 4;
    const bool isAccount = spec.id == FieldId::account;
    newPicture(frame_, isAccount ? "accountInput" : "pwdInput", {0, y});
    // The placeholder is a text of its own, starting at x = 6 - 175 + 4 = -165, so the code must
    // show and hide it as the field changes.
    const auto placeholder = display::newText({.parent = frame_,
                                               .text = spec.placeholder,
                                               .x = fieldX - fieldSize.width / 2 + textInset,
                                               .y = y,
                                               .size = 28,
                                               .color = grey,
                                               .anchorX = 0});
    const auto listener = [this, id = spec.id, placeholder](const native::EditEvent& event) {
        // Lowering refreshes all placeholders by focus; the next line then settles this one by the
        // event's own text.
        if (event.phase == native::EditPhase::submitted) setLifted(false);
        if (event.isOver()) placeholder->isVisible = event.text.empty();
        if (event.phase != native::EditPhase::began) return;
        placeholder->isVisible = false;
        fieldGotFocus(id);
        setLifted(true);
    };
    const auto field = native::newTextField({.parent = frame_,
                                             .x = fieldX,
                                             .y = y,
                                             .width = fieldSize.width,
                                             .height = fieldSize.height,
                                             .text = spec.text,
                                             .size = 26,
                                             .color = ink,
                                             .isSecure = !isAccount,
                                             .listener = listener});
    placeholder->isVisible = spec.text.empty();
    // The order of adding is the order in which fieldTexts returns the texts and checkFields tests
    // them.
    fields_.push_back({spec.id, field, placeholder});
    return field;
}

std::vector<std::string> AccountScreen::fieldTexts() const {
    std::vector<std::string> texts;
    for (const auto& [id, field, placeholder] : fields_) texts.push_back(field->text());
    return texts;
}

void AccountScreen::showPlaceholders() {
    for (const auto& [id, field, placeholder] : fields_) {
        placeholder->isVisible = field->text().empty() && !field->hasFocus();
    }
}

bool AccountScreen::checkFields() {
    for (const auto& [id, field, placeholder] : fields_) {
        auto text = field->text();
        // Works on a copy and writes back just when a space went: "ab c1" becomes "abc1" in the
        // field too.
        if (std::erase(text, ' ') > 0) {
            field->setText(text);
            placeholder->isVisible = text.empty() && !field->hasFocus();
        }
        const auto verdict = accountTools::strFormatCheck(text, id);
        if (verdict == FormatVerdict::passed) continue;
        explain(verdict);
        // Fields after the first failure are neither stripped nor checked in this call.
        return false;
    }
    return true;
}

// Goes at once, without a slide and without willLeave. slideOut ends here, and a finished login
// calls it directly.
void AccountScreen::destroy() {
    removeSelf();
    native::dropKeyboardFocus();
}

void AccountScreen::setLifted(bool isLifted) {
    // The exchange stores the new state and yields the old, so a repeated request starts no second
    // tween. Outside portrait the flag is not touched.
    if (!isPortrait() || std::exchange(isLifted_, isLifted) == isLifted) return;
    tween::to(panel_, {.time = 300ms, .y = isLifted ? -liftHeight : 0, .easing = easing::outExpo});
    if (!isLifted) showPlaceholders();
}

// Placeholders are left alone here; they belong to the frame and move with the panel during a
// slide.
void AccountScreen::showFields(bool areShown) {
    for (const auto& [id, field, placeholder] : fields_) field->isVisible = areShown;
}

// Both slides end by a timer that a logout spares: it cancels tweens, and a backdrop must never be left on its own.
void AccountScreen::slideOut(double towards) {
    willLeave();
    showFields(false);
    // Laid over the panel, so its buttons cannot be pressed again while it leaves.
    newShade(this, 0.01);
    tween::to(panel_, {.time = leaveTime, .x = towards * HALF_W, .easing = easing::inSine});
    timer::exempt(timer::after(this, leaveTime, [this] { destroy(); }));
}

void AccountScreen::slideIn(double towards, Millis delay) {
    showFields(false);
    // Starts one screen away on the side opposite to the movement: forward is -1, so the panel
    // waits at +SCREEN_W and moves left.
    panel_->x = -towards * SCREEN_W;
    tween::to(panel_, {.time = enterTime, .delay = delay, .x = 0, .easing = easing::outExpo});
    timer::exempt(timer::after(this, delay + enterTime, [this] {
        // Set outright, because the tween may have been cancelled while this timer still ran.
        panel_->x = 0;
        showFields(true);
    }));
}

void transition(const Screen& outgoing, const Screen& incoming, Direction direction) {
    const double towards = direction == Direction::forward ? -1 : 1;
    if (outgoing) outgoing->slideOut(towards);
    if (!incoming) return;
    makeCurrent(incoming);
    // A screen that replaces a lifted one arrives lifted.
    if (outgoing) {
        // The flag and the position go together: with the flag left false, setLifted(false) would
        // return early and the panel would stay up.
        incoming->isLifted_ = outgoing->isLifted_;
        incoming->panel_->y = outgoing->panel_->y;
    }
    incoming->slideIn(towards, outgoing ? leaveTime : 0ms);
}

void makeCurrent(const Screen& screen) {
    current = screen;
}

Screen currentScreen() {
    return display::exists(current) ? current : nullptr;
}

bool isPortrait() {
    const auto orientation = device::info().orientation;
    return orientation == device::Orientation::portrait || orientation == device::Orientation::portraitUpsideDown;
}

// The shade has no screen as parent and is removed by its timer alone. The timer is exempt because
// a shade left behind would go on blocking touches.
void blockTouches(Millis span) {
    const auto block = newShade({}, 0.01);
    timer::exempt(timer::after(block, span, [block] { block->removeSelf(); }));
}

}  // namespace accountUi
