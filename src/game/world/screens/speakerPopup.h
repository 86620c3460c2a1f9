#pragma once

#include <string>

#include "platform/text.h"
#include "ui/widgets/popups.h"

/// The popup in which a figure stands over a frame and says something: a monster's, and the guide's about the fog.
namespace speakerPopup {

/// A frame without a figure. Its content is laid out in the screen's coordinates.
BubblePopup show();
/// The button at the foot of the frame.
void addButton(const BubblePopup& popup, const std::string& text, std::function<void()> onRelease);

/// Pops in shortly after it is made.
class SpeechBubble : public display::GroupObject {
public:
    /// `lift` raises it, for a tall speaker.
    void build(const std::string& line, double lift = 0);
    bool isPopping() const { return isPopping_; }
    void say(const std::string& line, Millis delay);

private:
    Text text_;
    bool isPopping_ = false;
};

}  // namespace speakerPopup
