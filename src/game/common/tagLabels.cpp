/*
 * Draws a player's tags as boxed labels in a grid, taking system tags before custom ones and
 * cutting each list at its own limit.
 */
#include "game/common/tagLabels.h"

#include <ranges>

#include "ui/media/imageMod.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/labels.h"

namespace roleLabelSetDialog {

Group createShowGroup(const ShowGroupOptions& options) {
    constexpr int perRow = 3;
    const auto labels = display::newGroup(options.parent);
    const auto addLabel = [&](const std::string& tag) {
        if (tag.empty()) return;
        const uiMod::Grid grid{{120, 0}, {options.setX, options.setY}, perRow};
        // The number of labels so far is the next grid index, so empty tags leave no gap. With the
        // defaults, the second label drawn stands at (290, 0).
        const auto label = display::newGroup(labels, grid.at(labels->numChildren()));
        imageMod::create(label, "box", 1, "box_label_bg")->xScale = 0.9;
        uiMod::strokeText({.parent = label, .str = tag, .size = 26, .color1 = 1, .color2 = 12});
    };
    for (const auto& tag : options.tagList.System | std::views::take(systemSlots)) addLabel(tag);
    for (const auto& tag : options.tagList.Custom | std::views::take(maxCustomSlots)) addLabel(tag);
    return labels;
}

}  // namespace roleLabelSetDialog
