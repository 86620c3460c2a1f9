/*
 * Shows the player what an activated skill has achieved, in two styles. Gained skills and healed
 * troops fill a whole screen with a gleaming title, a grid of entries and a tap that closes it.
 * The other effects build a small group of headline, icon and text around its own origin and hand
 * it to a message popup. The lambda at the end puts these functions into the `celebrate` hooks, so
 * code that knows only the hooks can trigger them. No state outlives a call except what the
 * screens and popups hold themselves.
 */
#include <fmt/format.h>

#include "core/hooks.h"
#include "game/common/activateSkillIcon.h"
#include "game/common/celebrationParts.h"
#include "game/common/celebrations.h"
#include "game/common/model/celebrate.h"
#include "game/common/shineEffects.h"
#include "game/role/model/activateSkillMod.h"
#include "game/rules/tableLookups.h"
#include "platform/scrollView.h"
#include "ui/widgets/grid.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/toast.h"

namespace gameUiMod2 {
namespace {

using namespace celebration;

// The shine and title go in first, then the caller adds its entries to the returned screen. The
// tap handler holds its own copy of `screen`, because the local handle ends with this call.
Screen newSkillScreen(const std::string& title, double gleamHeight) {
    const Screen screen = newScreen();
    gameUiMod::createRoleShineEffect({.parent = screen, .x = HALF_W, .y = 400});
    addGleamingTitle(screen, {HALF_W, 440}, {"text", 1, title}, {.high = gleamHeight})->startSweep();
    screen->mask->onTap([screen] { screen->close(); });
    return screen;
}

Text addLine(const Group& parent, Point leftEdge, const std::string& text, double size, int color) {
    return uiMod::plainText({.parent = parent,
                             .x = leftEdge.x,
                             .y = leftEdge.y,
                             .str = text,
                             .size = size,
                             .color = color,
                             .anchor = Anchor::left});
}

/// A name over a figure, to the right of an icon.
void addEntryTexts(const Group& parent, Point iconPlace, const std::string& name, const std::string& figure) {
    // Both offsets count from the icon's centre and the texts are anchored left, so long names
    // grow away from the icon. An icon at (115, 647) gets its name at (173, 627) and its figure at
    // (173, 667).
    addLine(parent, iconPlace + Point{58, -20}, name, 24, 14);
    addLine(parent, iconPlace + Point{58, 20}, figure, 22, 16);
}

Text addHeadline(const Group& parent, Point place, const std::string& text, Anchor anchor = Anchor::center) {
    return uiMod::strokeText({.parent = parent,
                              .x = place.x,
                              .y = place.y,
                              .str = text,
                              .size = 28,
                              .color1 = 1,
                              .color2 = 12,
                              .anchor = anchor});
}

// An id without a table row still yields a drawable skill: icon 1, with the other fields at their
// defaults. The callers therefore need no check of their own.
ActiveSkillRow temporarySkill(int id) {
    const auto row = activateSkillMod::getSkillCfg(enums::activeSkillType::TEMP_SKILL, id);
    return row ? *row : ActiveSkillRow{.IconId = 1};
}

void addSkillIcon(const Group& parent, const ActiveSkillRow& skill, Point place, double scale) {
    const Group icon = activateSkillMod::createActivateSkillIcon(parent, skill.IconId);
    icon->setPosition(place);
    icon->setScale(scale);
}

// An unknown type gives an empty name, so the entry keeps its icon and figure instead of failing.
std::string guardName(int discipleType) {
    const auto row = logicMod::getDiscipleCfg(discipleType);
    return row ? row->Name : "";
}

void showOnPromptBox(const Group& content) {
    gameUiMod::showMsgPopup({.packIndex = 2, .bgName = "prompt_bg_box", .showGroup = content});
}

}  // namespace

// Entries keep the order of the vector, and an id that occurs twice gets two entries. An empty
// vector leaves just the title and the shine.
Group showGetNewSkillEffect(const std::vector<GainedSkill>& skills) {
    const Screen screen = newSkillScreen("text_get_temp_skill", 2);
    int index = 0;
    for (const auto& [id, uses] : skills) {
        // Two columns, filled row by row: index 0 stands at (115, 647), index 1 at (390, 647) and
        // index 2 at (115, 777).
        const Point place = uiMod::Grid{{115, 647}, {275, 130}, 2}.at(index);
        const ActiveSkillRow skill = temporarySkill(id);
        addSkillIcon(screen, skill, place, 0.8);
        addEntryTexts(screen, place, skill.Name, fmt::format("使用次数+{}", uses));
        ++index;
    }
    return screen;
}

// The map brings the types in ascending order and each one once, so the layout is the same for the
// same input.
void showCureDicipleSkillEffect(const std::map<int, std::int64_t>& healed) {
    const Screen screen = newSkillScreen("text_cure_reduce", 1);
    const auto list = widget::newScrollView(
        {.parent = screen, .left = 0, .top = 500, .height = 600, .horizontalScrollDisabled = true});
    // The list has a tap handler of its own so that a tap on it closes the screen just as one on
    // the mask does.
    list->onTap([screen] { screen->close(); });
    int index = 0;
    for (const auto& [type, count] : healed) {
        // These places are relative to the list's content and not to the screen, so icons and
        // texts must both be added to `content()` to scroll together. Index 2 opens the second row
        // at (100, 176).
        const Point place = uiMod::Grid{{100, 72}, {280, 104}, 2}.at(index);
        headMod::newDiscipleIcon(
            {.parent = list->content(), .x = place.x, .y = place.y, .discipleType = type, .width = 86, .height = 86});
        addEntryTexts(list->content(), place, guardName(type), fmt::format("治疗 : {}", count));
        ++index;
    }
}

void showImproveBuildEffect() {
    constexpr int improveBuildSkill = 2;
    const Group content = display::newGroup();
    addHeadline(content, {0, -35}, "建造增强技能使用成功!");
    // Icon and text share the height 30 to read as one line; the text starts 40 to the right of
    // the icon's centre.
    addSkillIcon(content, temporarySkill(improveBuildSkill), {-100, 30}, 0.44);
    addLine(content, {-60, 30}, "临时队列已开启", 26, 14);
    showOnPromptBox(content);
}

// Lays headline, icon, name and count in one row. `x` is the left edge of the next piece and moves
// on by the measured width of each text, because the widths depend on the strings.
void showDiscipleReinforceEffect(int discipleType, std::int64_t count) {
    constexpr double iconSize = 60;
    constexpr double gap = 10;
    const Group content = display::newGroup();
    const Group line = display::newGroup(content, {0, -9});
    // The pieces run rightwards from 0. Anchoring the children places the row by its whole extent,
    // which centres it whatever its final width.
    line->anchorChildren = true;
    double x = addHeadline(line, {}, "招募了", Anchor::left)->width() + gap;
    // The icon is placed by its centre, hence the half size. If the headline is 84 wide, `x` is
    // 94, the icon's centre lies at 124 and the name starts at 164.
    headMod::newDiscipleIcon(
        {.parent = line, .x = x + iconSize / 2, .discipleType = discipleType, .width = iconSize, .height = iconSize});
    x += iconSize + gap;
    x += addHeadline(line, {x, 0}, guardName(discipleType), Anchor::left)->width() + gap;
    addLine(line, {x, 0}, fmt::format("x{}", count), 26, 16);
    gameUiMod::showMsgPopup({.showGroup = content});
}

void showNearbyMoveEffect() {
    const Group content = display::newGroup();
    addHeadline(content, {0, -28}, "短距传送技能使用成功!");
    addHeadline(content, {0, 28}, "主城5里范围内搬迁免消耗");
    showOnPromptBox(content);
}

}  // namespace gameUiMod2

const hookWiring::Answer answer{[] {
    // The wrapper drops the returned screen, which the hook has no use for; the other functions
    // return nothing and are assigned directly.
    celebrate::newSkills = [](std::vector<celebrate::GainedSkill> skills) {
        gameUiMod2::showGetNewSkillEffect(skills);
    };
    celebrate::cured = gameUiMod2::showCureDicipleSkillEffect;
    celebrate::improvedBuilding = gameUiMod2::showImproveBuildEffect;
    celebrate::reinforced = gameUiMod2::showDiscipleReinforceEffect;
    celebrate::movedNearby = gameUiMod2::showNearbyMoveEffect;
}};
