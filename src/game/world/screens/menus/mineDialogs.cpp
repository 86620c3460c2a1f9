/*
 * Shows the details of a resource mine and handles what the player can start from there.
 * showResDetailDialog draws the yield, then looks for an own march at the mine's tile: with one it
 * shows live gathering progress, without one the occupier and the buttons for marching, scouting
 * and bookmarking. The handlers capture the box, so they can close it once their action has been
 * started. The rules popup, the recall question and the icon name are separate entry points that
 * the mine's map menu uses as well.
 */
#include "game/world/sceneNames.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/serverClock.h"
#include "game/common/armyFormation.h"
#include "game/common/dialogParts.h"
#include "game/common/map/menuSteps.h"
#include "game/hud/model/ownMarches.h"
#include "game/rules/numberText.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/world/model/collectMod.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/gathering.h"
#include "game/world/model/marchArithmetic.h"
#include "game/world/model/spying.h"
#include "game/world/model/worldLookups.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"

namespace positionInfoDialog {
namespace {

using dialogParts::addLabel;
using dialogParts::lineUp;

constexpr double rowLeft = 85;
// The bonus and the countdown both read the buff under this key, so the two rows describe the same
// buff.
constexpr auto speedBuff = "CollectImprove";
constexpr int speedBuffId = 4;

void addSpeedRow(const PopupBox& box, const MapPoint& mine) {
    const double speed = worldMapLogicMod::getResCollectSpeed(static_cast<int>(mine.type)).value_or(0);
    // The buff value is a percentage of the base speed: 1200 per hour with a value of 25 gives a
    // bonus of 300. An unknown speed counts as 0, which makes the bonus 0 too and drops the second
    // label.
    const double bonus = speed * rtUtils::roleBuff::getBuffAddValues(speedBuff) / 100;
    std::vector<Object> row{addLabel(box, {}, fmt::format("采集速度 : {}/h", speed), 22)};
    if (bonus > 0) row.push_back(addLabel(box, {}, fmt::format("+ {}/h", bonus), 22, dialogParts::enoughColor));
    lineUp(row, {rowLeft, 360});
}

void addBuffRow(const PopupBox& box) {
    // The end time is read once, when the row is built. Each tick only recomputes the distance to
    // it, so a buff gained later does not change a countdown already on screen.
    const auto timeLeft = [end = rtUtils::roleBuff::getBuffLatestTime(speedBuff)] {
        return logicMod::transSecond(serverClock::secondsUntil(end), false);
    };
    const auto countdown = addLabel(box, {}, timeLeft(), 22);
    lineUp({addLabel(box, {}, "采集加成时间 : ", 22), imageMod::create(box, "other", 1, "clock"), countdown},
           {rowLeft, 400});
    timer::every(box, 1s, [countdown, timeLeft] { countdown->setText(timeLeft()); });
    // Closes this box before the buff list opens, so the old end time is not left standing behind
    // it.
    const auto offerBuff = [box] {
        box->removeGroup();
        showCityBuffs(speedBuffId);
    };
    myWidget::textButton({.parent = box, .x = 500, .y = 412, .text = "加   成", .scaleNum = 2, .onRelease = offerBuff});
}

void addProgress(const PopupBox& box, const Row<FightRecord>& march, const MapPoint& mine) {
    const auto bar = gameUiMod::createCutProgressBar(
        {.parent = box, .x = HALF_W, .y = 250, .barType = 6, .barName = "bar_blue", .anchor = Anchor::center});
    const auto label = uiMod::strokeText({.parent = box, .x = HALF_W, .y = 250, .size = 18});
    // Captures by value because the timer calls it long after this function's locals are gone. The
    // status is read again on each call, and the box closes itself as soon as the march is no
    // longer collecting.
    const auto refresh = [=] {
        if (march->Status != enums::fightStatus::COLLECT) return box->removeGroup();
        const auto progress = gathering::progressOf(*march, mine);
        bar->setBarScale(progress.share);
        label->setText(fmt::format("采集进度 : {}/{}", logicMod::transNum(static_cast<double>(progress.gathered)),
                                   logicMod::transNum(static_cast<double>(progress.total))));
    };
    // Fills the bar and the label right away; both were created without a value.
    refresh();
    timer::every(box, 1s, refresh);
}

// Only the progress and the buff countdown are refreshed while the box is open. The speed and the
// formation stay as they were when it was opened.
void showGathering(const PopupBox& box, const Row<FightRecord>& march, const MapPoint& mine) {
    addProgress(box, march, mine);
    addSpeedRow(box, mine);
    addBuffRow(box);
    gameUiMod::createArmyFormation({.parent = box,
                                    .x = 30,
                                    .y = 480,
                                    .formation = logicMod::generateFormation(*march),
                                    .starRank = lostSkillMod::getStarsByClass(),
                                    .txtType = 2})
        ->setScale(0.9);
}

void offerSpying(const PopupBox& box, const MapPoint& mine) {
    // The cost is worked out once, so the amount in the question is the amount handed to
    // spying::send. The box closes in the confirm handler, so merely asking leaves it open.
    const auto cost = spying::costFor(mine);
    const auto send = [box, mine, cost] {
        spying::send(mine, cost);
        box->removeGroup();
    };
    gameUiMod::showConfirmDialog(
        {.title = "侦   察", .content = fmt::format("花费{}粮食对该地区进行侦察?", cost), .okListener = send});
}

// An empty defendName means that nobody holds the mine. It selects the text and colour of the
// occupier, leaves out the player and scouting buttons, and turns the attack label into one for
// occupying.
void showLeftMine(const PopupBox& box, const MapPoint& mine) {
    // Holding box by reference is fine for this helper, which is used only while the function
    // runs. The onRelease handlers outlive it and therefore capture box by value.
    const auto addButton = [&box](Point place, const char* text, std::function<void()> onRelease) {
        myWidget::textButton({.parent = box, .x = place.x, .y = place.y, .text = text, .onRelease = onRelease});
    };
    const int occupierColor = mine.defendName ? dialogParts::bodyColor : dialogParts::shortColor;
    lineUp({addLabel(box, {}, "占领者 : ", 22), addLabel(box, {}, mine.defendName.value_or("无"), 22, occupierColor)},
           {rowLeft, 260});
    addLabel(box, {rowLeft, 380}, fmt::format("坐标  ({},{})", mine.x, mine.y), 22);
    addButton({470, 400}, "收   藏", [box, mine] {
        // When the check refuses, the box stays open and nothing is added to the favourites.
        if (!collectMod::checkCanCollect(mine.x, mine.y)) return;
        box->removeGroup();
        collectMod::addCollectData(mine.x, mine.y, favoriteRemark(mine));
    });

    if (mine.defendName) {
        addButton({HALF_W - 130, 800}, "玩家信息", [mine] { showPlayerCard(mine.defendId); });
        addButton({HALF_W + 130, 800}, "侦   察", [box, mine] { offerSpying(box, mine); });
    }
    addButton({HALF_W - 130, 890}, "说   明", [] { showMineRules(452); });
    addButton({HALF_W + 130, 890}, mine.defendName ? "进   攻" : "占  领", [box, mine] {
        prepareMarch(withLevelInName(mine), enums::battleType::WM_RESOURCE_BATTLE);
        box->removeGroup();
    });
}

}  // namespace

void showMineRules(double height) {
    // The second rule is written as two adjacent literals that the language joins, so the array
    // holds three rules. A comma between them would give the second half a number of its own.
    constexpr std::array rules{"派遣部队占领资源矿能够采集资源，采集完毕后部队自动返回主城；",
                               "如果资源矿已被其他玩家占领，玩家可派遣部队对占领该地区的玩家进行驱逐，驱逐后玩家的部队"
                               "将占领该资源并开始采集；",
                               "采集资源矿，最后一击必得道具。"};
    const auto content = gameUiMod::showBubblePopup({.height = height, .title = "资源说明"})->content();
    uiMod::createRegularNinePatchImage({.parent = content, .x = HALF_W, .y = 550, .width = 555, .height = 350});
    double top = 431;
    int number = 0;
    for (const char* rule : rules) {
        const auto mark = uiMod::anchored(addLabel(content, {96, top}, fmt::format("{}.", ++number)), Anchor::topLeft);
        // The text starts at the right edge of its number, so wrapped lines align with the text
        // and not with the number.
        const auto text = uiMod::plainText({.parent = content,
                                            .x = mark->boundsInParent().xMax,
                                            .y = top,
                                            .str = rule,
                                            .size = 24,
                                            .color = dialogParts::bodyColor,
                                            .anchor = Anchor::topLeft,
                                            .width = 450});
        // The next rule starts below the measured height of this one: a text 58 high that began at
        // 431 puts the next at 431 + 58 + 15 = 504. Longer wording therefore pushes the later
        // rules down without overlap.
        top += text->height() + 15;
    }
}

void showResDetailDialog(const MapPoint& mine) {
    const auto box = gameUiMod::createPopupBoxBg(
        {.parent = globalGroup(), .height = 800, .titleText = fmt::format("{}级{}", mine.lv, mine.name)});
    uiMod::createRegularNinePatchImage({.parent = box, .x = HALF_W, .y = 337, .width = 555, .height = 280});
    lineUp({addLabel(box, {}, "总量 : ", 22), imageMod::create(box, "other", 1, yieldIcon(mine)),
            addLabel(box, {}, mine.resNum, 22)},
           {rowLeft, 320});
    // The choice between the two views is made once, on opening. The title and the yield row above
    // are common to both.
    if (const auto march = gathering::findMarch(mine.tile())) return showGathering(box, march, mine);
    showLeftMine(box, mine);
}

void recallGatherers(const Row<FightRecord>& march) {
    const auto withdraw = [march] { ownMarches::withdraw(march); };
    // Withdraws at once from 100 upwards and asks first below that, so 99 still brings up the
    // question. A march without a known collect status counts as finished and goes home unasked.
    if (logicMod::getCollectStaus(*march).value_or(100) >= 100) return withdraw();
    gameUiMod::showConfirmDialog(
        {.title = "返 回 主 城", .content = "当前部队尚未完成采集,是否返回？", .okListener = withdraw});
}

std::string yieldIcon(const MapPoint& mine) {
    // The clamp keeps the name within the six pictures: type 0 gives small_res_1 and type 9 gives
    // small_res_6.
    return fmt::format("small_res_{}", std::clamp(static_cast<int>(mine.type), 1, 6));
}

}  // namespace positionInfoDialog
