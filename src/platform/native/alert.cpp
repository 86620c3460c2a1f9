/*
 * Builds alert boxes and a busy spinner from plain display objects on the native layer. Each
 * stands on a full-screen shade that swallows input. showAlert() lays out words and buttons from y
 * = 0 down in a group, and only then knows the height with which to draw the plates and centre
 * that group. Closing means removing the shade, which takes the rest with it.
 */
#include "platform/native/alert.h"

#include "platform/native/spinner.h"
#include "platform/native/style.h"
#include "platform/native/textField.h"
#include "platform/shapes.h"
#include "platform/text.h"

namespace native {
namespace {

constexpr double boxWidth = 520;
constexpr double margin = 36;
constexpr double frameWidth = 10;
constexpr double leastMessageHeight = 80;
constexpr double greatestMessageHeight = 760;
constexpr double buttonHeight = 64;
constexpr double buttonGap = 24;
constexpr double widestButton = 220;

// Weak, so this pointer does not keep a removed indicator alive.
std::weak_ptr<display::GroupObject> activityIndicator;

Group newShade(double opacity, std::source_location openedAt = std::source_location::current()) {
    auto shade = display::newGroup(display::nativeLayer(), SCREEN_CENTER, openedAt);
    display::newRect(shade, {}, SCREEN_SIZE, Color::black(opacity));
    shade->swallowInput();
    return shade;
}

Shape newGildedPlate(const Group& parent, Point center, Size size, double radius, Color fill) {
    auto plate = display::newRoundedRect(parent, center, size, radius, fill);
    plate->stroke = style::gold;
    plate->strokeWidth = 2;
    return plate;
}

Text newCentredText(const Group& parent, const std::string& text, double size, Color color) {
    auto label = display::newText({.parent = parent,
                                   .text = text,
                                   .size = size,
                                   .color = color,
                                   .width = boxWidth - 2 * margin,
                                   .align = Align::center});
    if (label->height() > greatestMessageHeight) label->setHeight(greatestMessageHeight);
    return label;
}

/// The title and message, from y = 0 down. Returns where they end.
double addWords(const Group& box, const AlertOptions& options) {
    double bottom = margin;
    if (!options.title.empty()) {
        const auto title = newCentredText(box, options.title, 32, style::vermilion);
        title->y = bottom + title->height() / 2;
        bottom += title->height() + 14;
        display::newRect(box, {0, bottom}, {boxWidth - 2 * margin, 2}, style::gold);
    }
    const auto message = newCentredText(box, options.message, 26, style::ink);
    // With a title 40 high and a message 50 high, the gold line is at 36 + 40 + 14 = 90, the
    // message gets 80 + 36 = 116 and sits at 148, and 206 is returned.
    const double room = std::max(message->height(), leastMessageHeight) + margin;
    message->y = bottom + room / 2;
    return bottom + room;
}

void addButtons(const Group& alert, const Group& box, const std::vector<AlertButton>& buttons, double y) {
    const double count = buttons.size();
    // Shares the width with a gap between buttons: one would get 448 and is held to 220; two get
    // 212 each, at -118 and 118.
    const double width = std::min(widestButton, (boxWidth - 2 * margin + buttonGap) / count - buttonGap);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // `count` is a double, so this can go negative; unsigned arithmetic would wrap.
        const auto button = display::newGroup(box, {(i - (count - 1) / 2) * (width + buttonGap), y});
        newGildedPlate(button, {}, {width, buttonHeight}, 12, i == 0 ? style::vermilion : style::lacquer);
        display::newRoundedRect(button, {0, -15}, {width - 12, 24}, 9, Color::white(0.13));
        display::newText({.parent = button, .text = buttons[i].label, .size = 28, .color = style::paleGold});
        button->onTap([alert, action = buttons[i].action] {
            // Closed before the action, which may open another alert. The captured `alert` keeps
            // the group alive while it is removed.
            alert->removeSelf();
            if (action) action();
        });
    }
}

}  // namespace

Object showAlert(const AlertOptions& options) {
    dropKeyboardFocus();
    const auto alert = newShade(0.55, options.openedAt);
    // The newest key listener is asked first, so older ones get no key while the alert lives.
    input::onKey(alert, [](const KeyEvent&) { return true; });

    const auto box = display::newGroup(alert);
    const double wordsBottom = addWords(box, options);
    addButtons(alert, box, options.buttons, wordsBottom + buttonHeight / 2);

    const double height = wordsBottom + buttonHeight + margin;
    // Words ending at 206 give a height of 306, so the box starts at -153 and its middle falls on
    // the screen's centre.
    box->y = -height / 2;
    newGildedPlate(alert, {}, {boxWidth + 2 * frameWidth, height + 2 * frameWidth}, 18, style::lacquer);
    newGildedPlate(alert, {}, {boxWidth, height}, 10, style::paper);
    // The plates were added after the box and would cover it.
    box->toFront();
    return alert;
}

void setActivityIndicator(bool isShown) {
    const Group current = activityIndicator.lock();
    if (!isShown) return display::remove(current);
    // A second call to show keeps the spinner that is there.
    if (display::exists(current)) return;

    const auto indicator = newShade(0.35);
    newGildedPlate(indicator, {}, {140, 140}, 18, style::lacquer);
    newSpinner(indicator, style::paleGold);
    activityIndicator = indicator.pointer();
}

}  // namespace native
