/*
 * Shows the sections that powerBreakdown derives from the card as a list of headers with fold-out
 * bodies. Header and body are built together in createSection and handed to the list in one go;
 * tapping a header asks the list to show its body. A tap on the list that does not scroll closes
 * the popup.
 */
#include "game/common/fightBox.h"

#include <cmath>

#include "game/common/dialogParts.h"
#include "game/common/powerBreakdown.h"
#include "platform/input.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/accordion.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"

namespace gameUiMod {
namespace {

using namespace dialogParts;

constexpr double headerStep = 60;
constexpr double rowHeight = 50;
constexpr double sectionWidth = 530;

Group createBody(const Group& parent, const std::vector<powerBreakdown::Line>& lines, double top) {
    const auto body = display::newGroup(parent, {HALF_W, top});
    // The extra 60 is a margin of 30 above and below the rows. Three lines give a height of 210,
    // with the rows centred at 55, 105 and 155.
    uiMod::createRegularNinePatchImage(
        {.parent = body, .width = sectionWidth, .height = rowHeight * std::ssize(lines) + 60, .anchor = Anchor::top});
    double rowY = 30 + rowHeight / 2;
    for (const auto& [label, value] : lines) {
        addLabel(body, {-230, rowY}, label, 22);
        addLabel(body, {70, rowY}, value, 22, enoughColor);
        addDivider(body, {0, rowY + rowHeight / 2}, 480)->alpha = 0.5;
        rowY += rowHeight;
    }
    return body;
}

myWidget::AccordionItem createSection(const Accordion& list, const powerBreakdown::Section& section, int index) {
    // `index` counts from 1, so the first header is centred at 30 and the second at 90.
    const auto header = display::newGroup(list, {HALF_W, headerStep * (index - 0.5)});
    imageMod::create(header, "box", 1, "section_bar");
    uiMod::strokeText({.parent = header, .str = section.title, .size = 24, .color1 = 2, .color2 = 12});
    const auto arrow = imageMod::create(header, "button", 1, "btn_flex_over", {228, 0});
    header->onTouch([list, index, arrow](const TouchEvent& event) {
        // Taking the focus keeps the rest of the touch with this header even if the finger slides
        // off it. It is given back below before the section opens.
        if (event.phase == TouchPhase::began) input::setFocus(event.target, event.id);
        if (!event.isOver()) return;
        input::clearFocus(event.id);
        musicMod::play(sounds::click);
        // The arrow is flipped here and turned back by closeListener, so the list has to call that
        // listener when the section closes.
        arrow->yScale = -1;
        list->showSubItem(index);
    });
    // The body's top lies 2 above the header's lower edge, at 58 for the first section, so the two
    // overlap slightly.
    return {.header = header,
            .detail = createBody(list, section.lines, headerStep * index - 2),
            .closeListener = [arrow] { arrow->yScale = 1; }};
}

}  // namespace

void createFightBox(const PlayerCard& card) {
    const auto popup = showBubblePopup({.height = 800, .title = "战力详情"});
    // The end of a drag must not close the popup, so the travel has to be below 5 on both axes: 4
    // and 4 closes it, 5 on either axis does not.
    const auto closeOnTap = [popup](const widget::ScrollEvent& event) {
        constexpr double slack = 5;
        const bool isStill = std::abs(event.travel.x) < slack && std::abs(event.travel.y) < slack;
        if (event.phase == TouchPhase::ended && isStill) popup->maskListener();
    };
    const auto list = myWidget::newListView(
        {.parent = popup->content(), .x = HALF_W, .y = HALF_H - 20, .height = 670, .listener = closeOnTap});

    std::vector<myWidget::AccordionItem> items;
    for (const auto& section : powerBreakdown::sections(card)) {
        // The size is read before the new item is added, so adding 1 gives this section's place.
        items.push_back(createSection(list, section, std::ssize(items) + 1));
    }
    list->insertItems(std::move(items));
}

}  // namespace gameUiMod
