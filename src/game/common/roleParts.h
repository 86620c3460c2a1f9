#pragma once

#include <string>

#include "ui/widgets/labels.h"
#include "ui/widgets/progressBars.h"

/// The small pieces that the lord's screens share.
namespace roleParts {

/// The palette's colours on a dark ground.
inline constexpr int lightColor = uiMod::palette::light;
inline constexpr int goldColor = uiMod::palette::gold;
inline constexpr int hintColor = uiMod::palette::green;

/// An outlined text, from its left end.
StrokeText addOutlined(const Group& parent, Point left, uiMod::Caption text, double size = 24, int color = lightColor);
/// The same, centred.
StrokeText addCentered(const Group& parent, Point center, uiMod::Caption text, double size = 24,
                       int color = lightColor);

/// "● text" over a faint line across the screen, with a hint after it. The answer is the heading's text.
StrokeText addSection(const Group& parent, double y, const std::string& text, const std::string& hint = {});

/// An underlined text, centred on its group's origin.
Group addLink(const Group& parent, Point center, const std::string& text, int color = hintColor);

/// A bar with a text on it.
class Gauge : public display::GroupObject {
public:
    void build(Point left, int barType, const std::string& barName);
    void show(double current, double total, const std::string& text);
    void showFull(const std::string& text) { show(1, 1, text); }

private:
    ProgressBar bar_;
    StrokeText text_;
};

/// Plays the click on a tap that the listener then hears.
void onClick(const Object& target, std::function<void()> listener);

}  // namespace roleParts
