/*
 * Draws the tab of hourly outputs and supplies the resource row and the info button that the
 * totals tab uses as well. The outputs are read once while the tab is built and nothing here
 * updates them, so the figures stay as they were at that moment. Rows are placed by their centres,
 * one rowStep apart.
 */
#include "game/city/screens/resourceOutputDialog.h"

#include "game/city/model/buildingOutput.h"
#include "game/city/model/levelFigures.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/valueItems.h"
#include "game/rules/numberText.h"
#include "game/rules/resourceOrder.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"

namespace resourceOutputDialog {

using namespace dialogParts;

Group createOutputPanel(const Group& parent) {
    const auto tab = display::newGroup(parent);
    const auto outputs = buildingMod::getAllResourceOutput();
    // The first row is centred at 198 + 70 = 268 and the second at 408.
    double rowY = listTop + rowStep / 2;
    for (const int resource : resourceType::displayOrder) {
        // Skipped before rowY moves on, so crystal leaves no gap.
        if (resource == resourceType::crystal) continue;
        const auto row = createResourceGroup(tab, resource, rowY);
        // A resource that yields nothing for a known reason shows that reason where the amount
        // would stand.
        if (const auto reason = levelFigures::missingOutputReason(resource)) {
            addLabel(row, {textLeft, 18}, *reason, 22, shortColor);
        } else {
            addLabel(row, {textLeft, 18}, "产量:" + logicMod::transNumToLong(nth(outputs, resource)) + "/小时", 22);
        }
        rowY += rowStep;
    }
    addInfoButton(tab, "产量说明",
                  {"1、升级资源矿，将提升资源产量和容量；",
                   "2、资源矿容量满时将停止自动生产，需要手动收取资源后方能恢复自动生产。"});
    return tab;
}

Group createResourceGroup(const Group& parent, int resource, double y) {
    const auto row = display::newGroup(parent, {HALF_W, y});
    uiMod::createRegularNinePatchImage(
        {.parent = row, .imgPath = uiMod::contentBox2Path, .width = 604, .height = rowStep - 6});
    headMod::newNamedIcon(
        {.parent = row, .x = -228, .icontype = "resource", .itemId = resource, .width = 100, .height = 100});
    addLabel(row, {textLeft, -33}, valueItems::resourceName(resource), 26, headingColor);
    return row;
}

void addInfoButton(const Group& parent, std::string title, std::vector<std::string> lines) {
    // The title and the lines are copied, because the tap comes after this function has returned.
    const auto explain = [title, lines] {
        const auto popup = gameUiMod::showBubblePopup({.height = 692, .title = title});
        double top = 285;
        for (const auto& line : lines) {
            const auto text = uiMod::plainText({.parent = popup->content(),
                                                .x = 75,
                                                .y = top,
                                                .str = line,
                                                .size = 24,
                                                .color = bodyColor,
                                                .anchor = Anchor::topLeft,
                                                .width = 490});
            // Moves on by the height of the wrapped text: a note 60 high at 285 puts the next one
            // at 371.
            top += text->height() + 26;
        }
    };
    myWidget::createButton({.parent = parent, .x = 592, .y = 162, .defaultFile = "btn_info", .onRelease = explain});
}

}  // namespace resourceOutputDialog
