// The popups of the dungeon's HUD: its information, its end, and the troops of a stronghold.
#include <fmt/format.h>

#include <map>

#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/dialogParts.h"
#include "game/common/headMod.h"
#include "game/common/mapScenes.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/screens/dungeonUi.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/maskLayer.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/sceneChange.h"

namespace dungeonUi {
namespace {

using dialogParts::bodyColor;

/// The guard levels that get a card, highest first.
constexpr int cardLevels[] = {45, 40, 35, 30, 25, 20, 15, 10, 5, 1};
// Cards are centred on their own origin, so positions inside one run from -260 to 260 across and
// from -98 to 98 down.
constexpr double cardWidth = 520;
constexpr double cardHeight = 196;
constexpr double cardGap = 16;
// Icons are 90 wide, which leaves 25 between neighbours. With the first at -130, the fourth stands
// at 215 and ends at 260, exactly the card's edge.
constexpr double troopPitch = 115;

/// The troops, grouped by the unlock level of their type; types of no such level are left out.
std::map<int, Rows<Disciple>> byLevel(const Rows<Disciple>& troops) {
    std::map<int, Rows<Disciple>> groups;
    for (const auto& troop : troops) {
        // A type without a configuration row is dropped here. A level that is not in cardLevels is
        // still grouped, but addTroopCards never asks for it, so its guards get no card and are
        // missing from the sum.
        if (const auto row = logicMod::getDiscipleCfg(troop->DiscipleType)) groups[row->UnlockLevel].push_back(troop);
    }
    return groups;
}

// Draws one troop around x on the card: icon, name, then the total and the idle number. The name
// is left empty if the type has no configuration row.
void addTroop(const Group& card, double x, const Disciple& troop) {
    const auto icon = headMod::newDiscipleIcon(
        {.parent = card, .x = x, .y = -28, .discipleType = troop.DiscipleType, .width = 90, .height = 90});
    const auto row = logicMod::getDiscipleCfg(troop.DiscipleType);
    uiMod::plainText({.parent = card, .x = x, .y = 32, .str = row ? row->Name : "", .size = 18, .color = bodyColor});
    // A troop with nobody left keeps its place and name, but its icon is recoloured and overlaid
    // with a mark, and the early return leaves out both numbers.
    if (troop.Total <= 0) {
        uiMod::setFillColor(icon);
        imageMod::create(card, "other", 1, "zhenwang", {x, -28});
        return;
    }
    uiMod::plainText(
        {.parent = card, .x = x, .y = 56, .str = fmt::format("总: {}", troop.Total), .size = 17, .color = 7});
    uiMod::plainText(
        {.parent = card, .x = x, .y = 78, .str = fmt::format("闲: {}", troop.Count), .size = 17, .color = 7});
}

/// Cards of the troops in a scrolling view; returns the guards that the cards show.
std::int64_t addTroopCards(const Group& parent, Point center, Size size, const Rows<Disciple>& troops) {
    const auto view = widget::newScrollView({.parent = parent,
                                             .x = center.x,
                                             .y = center.y,
                                             .width = size.width,
                                             .height = size.height,
                                             .bottomPadding = cardGap,
                                             .horizontalScrollDisabled = true});
    const auto groups = byLevel(troops);
    std::int64_t shown = 0;
    // Upper edge of the next card in the scrolled content. The first card is centred at 16 + 98 =
    // 114 and the next at 114 + 212 = 326; a level without troops is skipped before this moves, so
    // it leaves no hole.
    double top = cardGap;
    for (const int level : cardLevels) {
        const auto found = groups.find(level);
        if (found == groups.end()) continue;
        const auto card = display::newGroup(view->content(), {size.width / 2, top + cardHeight / 2});
        uiMod::createRegularNinePatchImage({.parent = card, .width = cardWidth, .height = cardHeight});
        const auto flag = display::newGroup(card, {-cardWidth / 2 + 40, -cardHeight / 2 + 34});
        imageMod::create(flag, "other", 1, "dungeon_level_flag");
        uiMod::strokeText({.parent = flag, .y = -4, .str = fmt::format("{}级", level), .size = 18});
        double x = -cardWidth / 2 + 130;
        for (const auto& troop : found->second) {
            addTroop(card, x, *troop);
            // Summed through addGuards, not a plain addition, so that the sum follows the same
            // rule as the rest of the dungeon's guard numbers.
            shown = dungeonMod::addGuards(shown, troop->Total);
            x += troopPitch;
        }
        top += cardHeight + cardGap;
    }
    return shown;
}

// The value starts at the measured right edge of its label, so labels of different lengths need no
// positions of their own.
void addFigure(const Group& box, Point left, const std::string& label, const std::string& value) {
    const auto text = dialogParts::addLabel(box, left, label, 22, bodyColor);
    dialogParts::addLabel(box, {text->boundsInParent().xMax, left.y}, value, 22, 7);
}

// Asks before abandoning. Once the server has agreed, the countdown is cancelled, the information
// box goes and the lost ending is shown, in that order, so the timer does not write to a label
// that has been removed. Without an end time the handle is a default one, as no timer was started.
void confirmAbandon(const PopupBox& box, timer::Handle countdown) {
    const auto question = display::newGroup();
    uiMod::mulColorText({.parent = question,
                         .x = HALF_W,
                         .y = HALF_H - 40,
                         .strs = {"您确定要", "放弃副本", " ?"},
                         .colors = {10, 9, 10},
                         .size = 28,
                         .anchor = Anchor::center});
    uiMod::plainText(
        {.parent = question, .x = HALF_W, .y = HALF_H + 10, .str = "(点击据点，可以重新开启副本)", .color = 10});
    gameUiMod::showConfirmDialog({.title = "放弃副本", .showG = question, .okListener = [box, countdown] {
                                      dungeonMod::abandonDungeon(owned(box, [box, countdown] {
                                          timer::cancel(countdown);
                                          box->removeGroup();
                                          showDungeonFinishBox(false);
                                      }));
                                  }});
}

}  // namespace

// Shows the time left, type, description and progress of the dungeon, with a button to abandon it.
// Rows are laid out downwards through y, each moving it on for the next one.
void showInformation(const DungeonProgress& progress) {
    const bool hasEnd = !dungeonMod::getDungeonEndTime().empty();
    // The height grows with the rows: with an end time and three conditions it is 400 + 60 + 102 =
    // 562, so the first row is at HALF_H - 171 and the button at HALF_H + 201.
    const double height = 400 + (hasEnd ? 60 : 0) + 34 * static_cast<double>(progress.Progress.size());
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = height, .titleText = "副本信息"});
    double y = HALF_H - height / 2 + 110;
    constexpr double left = 110;
    timer::Handle countdown;
    if (hasEnd) {
        imageMod::create(box, "other", 1, "march_clock", {left + 14, y});
        const auto time = dialogParts::addLabel(box, {left + 40, y}, "", 24, 7);
        const auto show = [time] {
            // The end time is read anew at each tick, so a changed end is picked up without
            // reopening the box.
            time->setText(logicMod::transSecond(serverClock::secondsUntil(dungeonMod::getDungeonEndTime())));
        };
        // The first call fills the label at once; the timer alone would leave it blank for a
        // second.
        show();
        countdown = timer::every(box, 1s, show);
        dialogParts::addDivider(box, {HALF_W, y + 34});
        y += 70;
    }
    addFigure(box, {left, y}, "类型 : ", dungeonMod::getDungeonTypeName(progress.Type));
    y += 46;
    const auto label = dialogParts::addLabel(box, {left, y}, "说明 : ", 22, bodyColor);
    const auto description = uiMod::plainText({.parent = box,
                                               .x = label->boundsInParent().xMax,
                                               .y = y - 14,
                                               .str = progress.Desc,
                                               .size = 22,
                                               .color = 7,
                                               .anchor = Anchor::topLeft,
                                               .width = 380});
    // A description may wrap over several lines. With y at 300, a text ending at 330 puts the next
    // row at 360, while one ending at 310 gives 340 and the minimum of 346 applies.
    y = std::max(y + 46, description->boundsInParent().yMax + 30);
    dialogParts::addLabel(box, {left, y}, "进度 : ", 22, bodyColor);
    const auto& targets = dungeonMod::getDungeonWinCdt();
    for (const auto& [condition, current] : progress.Progress) {
        // A condition without a known target is shown against 0, as in "3/0", because at() would
        // throw for a missing key.
        const auto target = targets.contains(condition) ? targets.at(condition) : 0;
        dialogParts::addLabel(box, {left + 80, y}, fmt::format("{}/{}", current, target), 22, 7);
        y += 34;
    }
    // The handler copies the countdown handle, so the button has to be made after the timer has
    // been started.
    myWidget::textButton({.parent = box,
                          .x = HALF_W,
                          .y = HALF_H + height / 2 - 80,
                          .text = "放弃副本",
                          .isRed = true,
                          .onRelease = [box, countdown] { confirmAbandon(box, countdown); }});
}

// The place to leave for is settled when the box opens, falling back to the home map if there is
// no previous scene. A tap on the mask removes the view first and then changes the scene.
void showDungeonFinishBox(bool isPass) {
    const std::string leaveTo = scenes::previousName().empty() ? mapScenes::home : scenes::previousName();
    const auto view = display::newGroup(globalGroup());
    uiMod::createMaskLayer({.parent = view, .onRelease = [view, leaveTo] {
                                view->removeSelf();
                                gameUiMod::changeEffect(leaveTo);
                            }});
    imageMod::create(view, "battle", 1, isPass ? "win" : "lose", SCREEN_CENTER);
    musicMod::play(isPass ? sounds::victory : sounds::defeat);
}

// The number of guards is the one returned by addTroopCards, so it agrees with the cards on view.
void groupDetailInfoDialog() {
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 760, .titleText = "部队详情"});
    const auto shown = addTroopCards(box, {HALF_W, HALF_H - 60}, {544, 454}, dungeonMod::getSelfDiscipleData());
    // The view is 454 high around HALF_H - 60 and so ends at HALF_H + 167; the two rows of
    // figures, at HALF_H + 210 and HALF_H + 250, stand below it.
    const double top = HALF_H + 210;
    addFigure(box, {90, top}, "城主统率 : ", std::to_string(dungeonMod::getDungeonLeadership()));
    addFigure(box, {360, top}, "出战队列 : ",
              fmt::format("{}/{}", dungeonMod::getDungeonFightRecord().size(), dungeonMod::getOutArmyNum()));
    addFigure(box, {90, top + 40}, "部队侍卫 : ", std::to_string(shown));
    addFigure(box, {360, top + 40}, "阵亡侍卫 : ", std::to_string(dungeonMod::getSelfDeadArmyNum()));
}

// Shows another garrison with the same cards as the player's own troops.
void createFriendArmyInfo(const dungeonData::GarrisonReply& reply) {
    Rows<Disciple> troops;
    for (const auto& [type, number] : reply.DiscipleData) {
        // The reply has one number per type, so it serves as both total and idle, and the two
        // figures on a card are equal. A number of 0 gives the marked icon.
        troops.push_back(makeRow<Disciple>({.DiscipleType = type, .Count = number, .Total = number}));
    }
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 600, .titleText = "部队详情"});
    addTroopCards(box, {HALF_W, HALF_H + 20}, {544, 404}, troops);
}

}  // namespace dungeonUi
