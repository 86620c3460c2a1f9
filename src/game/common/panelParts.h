#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/widgets/buttons.h"

/// The pieces of the building panels, which are dark.
namespace panelParts {

inline constexpr int headingColor = uiMod::palette::gold;
inline constexpr int valueColor = uiMod::palette::paper;
inline constexpr int highlightColor = uiMod::palette::brightGreen;
inline constexpr int warningColor = uiMod::palette::warning;

/// Where the first heading stands, under the view of the building.
inline constexpr double firstHeadingY = 448;
inline constexpr double needRowHeight = 66;
/// Where the map's zoom brings a plot's building.
inline constexpr Point plotPicturePlace{210, 258};
/// The middle of the button that starts the work, at the bottom right.
inline constexpr Point workButtonPlace{500, 1082};

/// A heading on its band; `note` follows it in the highlight colour.
Group addHeading(const Group& parent, double y, const std::string& text, const std::string& note = {});
/// At the top right, under the level.
Text addDescription(const Group& parent, const std::string& text);
Group addBuildingIcon(const Group& parent, int type, Point center = {});
/// The clock over the work button. Its text is the answer.
Text addWorkTime(const Group& parent, const std::string& time);
ImageButton addWorkButton(const Group& parent, const std::string& text, std::function<void()> onRelease);

/// Sends the construction of level 1, and calls `onStarted` once the server has accepted it.
void construct(int position, int type, std::function<void()> onStarted);

struct NeedRowOptions {
    Group parent;
    double y = 0;
    std::string name;
    std::string amount;
    int color = valueColor;
    /// The button that leads to what is missing; without a text there is none.
    std::string remedy;
    std::function<void()> onRemedy;
    /// The frames of the "other" sheet that mark the condition as met and as short.
    std::string metMark = "panel_check";
    std::string shortMark = "panel_cross";
};

/// One condition of a construction or upgrade, with a check or a cross. The caller adds an icon at `iconPlace`.
class NeedRow : public display::GroupObject {
public:
    static constexpr Point iconPlace{62, 0};

    Text amount;

    void build(const NeedRowOptions& options);
    void setMet(bool isMet);

private:
    Image check_;
    Group lack_;
};

Shared<NeedRow> addNeedRow(const NeedRowOptions& options);
/// The same for a resource, which gives it its icon and name.
Shared<NeedRow> addResourceRow(int resource, NeedRowOptions options);

}  // namespace panelParts
