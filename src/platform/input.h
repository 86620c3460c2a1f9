#pragma once

#include <functional>
#include <string>

#include "base/time.h"
#include "platform/geometry.h"
#include "platform/owner.h"

enum class TouchPhase { began, moved, ended, cancelled };

/// Positions are on the design screen.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    int id = 0;
    Millis time{};
    /// The object whose listener is being called.
    Shared<display::DisplayObject> target;

    Point point() const { return {x, y}; }
    /// How far the finger is from where it began.
    Point travel() const { return {x - xStart, y - yStart}; }
    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;
    Shared<display::DisplayObject> target;

    Point point() const { return {x, y}; }
};

struct KeyEvent {
    /// "back" (also Escape), "enter", "backspace", "delete", "tab", "left", "right", "up", "down", "home", "end",
    /// or a lower-case letter.
    std::string name;
    bool isDown = true;
    bool isCtrlDown = false;
    bool isShiftDown = false;
};

struct TextEvent {
    std::string text;
    /// The input method is still composing: `text` replaces the last such text and is not yet typed.
    bool isComposing = false;
};

enum class AppEvent { start, suspend, resume, exit, resize };

/// A touch goes to the objects under it from the top down, each group after its children, until a listener takes
/// it. A tap follows a release near where the touch began, and reaches what was there before the release.
namespace input {

/// Sends the rest of a touch to `object` alone; the rest of every touch when `touchId` is 0.
void setFocus(const Shared<display::DisplayObject>& object, int touchId = 0);
void clearFocus(int touchId = 0);

/// Gives a touch that is under way to `object`. Whatever had it hears it cancelled, far away along the drag.
void handOver(const TouchEvent& event, const Shared<display::DisplayObject>& object);

/// While off, as it is at first, further fingers and the mouse wheel are ignored.
void setMultitouch(bool isOn);

/// The newest listener is asked first, and answers whether it took the event.
void onKey(Owner owner, std::function<bool(const KeyEvent&)> listener);
void onText(Owner owner, std::function<bool(const TextEvent&)> listener);
void onAppEvent(Owner owner, std::function<void(AppEvent)> listener);

/// Switches the keyboard's text input on, with the input method's candidates near `field`.
void startTextInput(const Bounds& field);
void stopTextInput();

/// What the window, `drive` and the tests feed in. It is delivered at the start of the next frame.
void postTouch(TouchPhase phase, Point point, int id = 1);
/// Two fingers about `center` that move apart by `factor`. They pass by small things such as buttons.
void postPinch(Point center, double factor);
void postKey(KeyEvent event);
void postText(TextEvent event);
void postAppEvent(AppEvent event);

/// For the engine's frame.
void deliverPosted();
std::size_t listenerCount();
void reset();

}  // namespace input
