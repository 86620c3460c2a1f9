#pragma once

#include <string>
#include <vector>

#include "ui/widgets/labels.h"

/// The small pieces that dialogs and panels are laid out with.
namespace dialogParts {

/// The palette's colours on paper.
inline constexpr int bodyColor = uiMod::palette::body;
inline constexpr int headingColor = uiMod::palette::darkBrown;
inline constexpr int enoughColor = uiMod::palette::darkGreen;
inline constexpr int shortColor = uiMod::palette::deepRed;

/// A text on paper, from its left end.
Text addLabel(const Group& parent, Point left, uiMod::Caption text, double size = 24, int color = bodyColor);
/// A text on paper, centred.
Text addCaption(const Group& parent, Point center, uiMod::Caption text, double size = 26, int color = bodyColor);
/// "3/20" over a slider.
StrokeText addSliderLabel(const Group& parent, double y);
Image addDivider(const Group& parent, Point center, double width = 500);
/// A section's heading in a popup, over its divider unless it is said to have none.
void addHeading(const Group& parent, double y, const std::string& text, bool isUnderlined = true);

Image addResourceIcon(const Group& parent, int resource, Point center = {}, double size = 38);
Image addIngot(const Group& parent, Point center = {});
/// The two arrows beside something that scrolls sideways, each `reach` from the middle of the screen.
Group addSideArrows(const Group& parent, double y, double reach);

struct ButtonPair {
    Group parent;
    double y = 0;
    std::string leftText = "取   消";
    std::function<void()> onLeft;
    std::string confirmText = "确   定";
    std::function<void()> onConfirm;
    int confirmSound = 1;
};
/// The red button and the confirming one at the foot of a popup.
void addButtonPair(const ButtonPair& buttons);

/// Puts objects of one parent side by side, with `anchorX` of the whole row (0 its left end) at `place`.
void lineUp(const std::vector<Object>& objects, Point place, double anchorX = 0, double gap = 4);

}  // namespace dialogParts
