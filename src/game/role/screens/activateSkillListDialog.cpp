/*
 * Builds a tab with one folding section that lists the standing skills. A header with an arrow
 * sits above a group of rows, and both are handed to the list view as its single item. The
 * header's tap and the list's close listener both turn the arrow, so it has to stay in step with
 * the section.
 */
#include "game/role/screens/activateSkillListDialog.h"

#include "core/common/text.h"
#include "game/common/activateSkillIcon.h"
#include "game/common/dialogParts.h"
#include "game/common/roleParts.h"
#include "game/common/shineEffects.h"
#include "game/role/model/activateSkillMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/accordion.h"

namespace activateSkillListDialog {
namespace {

using namespace dialogParts;

constexpr double top = 130;
constexpr double rowStep = 165;
constexpr int descriptionUnits = 32;

// Draws one skill around the row's middle line `y`. Every row gets the icon, name and description;
// the unlock condition is added only for a skill the lord lacks.
void addRow(const Group& parent, double y, const activateSkillMod::StandingSkill& skill) {
    constexpr double textX = 180;
    const Group row = display::newGroup(parent, {0, y});
    imageMod::create(row, "box", 1, "box_list", {HALF_W, 0});
    addDivider(row, {385, -27}, 440);

    const auto icon = activateSkillMod::createActivateSkillIcon(row, skill.row.IconId, {98, 0});
    icon->setScale(0.9);
    icon->removeLightEffect();
    addLabel(row, {textX, -50}, skill.row.Name, 25, headingColor);
    double lineY = -6;
    // The description is cut into lines of at most `descriptionUnits`, set 28 apart: three lines
    // stand at -6, 22 and 50.
    for (const auto& line : common::cut(skill.row.Desc, descriptionUnits)) {
        addLabel(row, {textX, lineY}, line, 22);
        lineY += 28;
    }
    if (skill.isOwned) return;
    uiMod::setFillColor(icon);
    uiMod::setAnchor(addLabel(row, {596, -50}, skill.row.UnlockDesc, 21, shortColor), Anchor::right);
}

}  // namespace

Group create(const Group& parent) {
    const Group tab = display::newGroup(parent);
    uiMod::setAnchor(display::newImage(tab, "assets/unpack/bg/skill_bg.jpg", {0, top}));
    const auto list =
        myWidget::newListView({.parent = tab, .x = HALF_W, .y = (top + SCREEN_H) / 2, .height = SCREEN_H - top});

    const Group header = display::newGroup(tab, {HALF_W, 44});
    imageMod::create(header, "box", 1, "box_alliance_shop_bg_2");
    roleParts::addCentered(header, {}, "常驻技能", 26, 2);
    const Image arrow = imageMod::create(header, "other", 1, "alliance_shop_arrow", {262, 0});

    const Group rows = display::newGroup(tab, {0, 84});
    // The child count is read before the row is added, so the rows centre at 82.5, 247.5 and so
    // on. Anything else put into `rows` would shift those after it.
    for (const auto& skill : activateSkillMod::getStandingSkills())
        addRow(rows, (rows->numChildren() + 0.5) * rowStep, skill);
    list->insertItems({{.header = header, .detail = rows, .closeListener = [arrow] { arrow->yScale = 1; }}});

    // Negating the scale flips the arrow on each tap, between 1 and -1. The close listener sets it
    // back to 1.
    const auto toggle = [list, arrow] {
        arrow->yScale = -arrow->yScale;
        list->showSubItem(1, true);
    };
    roleParts::onClick(header, toggle);
    // Opens the section from the start. It must follow `insertItems`, as there is no item 1 to
    // show before that.
    toggle();
    gameUiMod::createDialogLight(tab, SCREEN_H);
    return tab;
}

}  // namespace activateSkillListDialog
