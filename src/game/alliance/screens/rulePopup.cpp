/*
 * Builds a column of wrapped text lines and hands it to a bubble popup as its content.
 */
#include "game/alliance/screens/rulePopup.h"

#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"

namespace rulePopup {

Group stackLines(std::span<const char* const> lines, double top, double size, double gap, double left, double width) {
    const auto content = display::newGroup();
    double lineY = top;
    for (const char* line : lines) {
        const auto text = uiMod::plainText({.parent = content,
                                            .x = left,
                                            .y = lineY,
                                            .str = line,
                                            .size = size,
                                            .color = 10,
                                            .anchor = Anchor::topLeft,
                                            .width = width});
        // The measured height includes wrapped rows, so long lines push the next ones down: with
        // top 100, gap 10 and heights 22 and 44, three lines start at 100, 132 and 186.
        lineY += text->height() + gap;
    }
    return content;
}

void show(const char* title, std::span<const char* const> lines, double height, double top, double gap) {
    // The first line starts at HALF_H - top, so a larger top moves the text up.
    gameUiMod::showBubblePopup({.height = height, .title = title, .showG = stackLines(lines, HALF_H - top, 22, gap)});
}

}  // namespace rulePopup
