/*
 * Shows a popup for a monster on the world map, with its name, its troops, a talking portrait and
 * an attack button. The middle part depends on the monster's configuration: with showCfg it
 * describes a task, without it the possible drops. create works on its own copy of the point, sets
 * the name there first and then hands it to the helpers, which each draw one part into the popup's
 * content.
 */
#include "game/world/sceneNames.h"

#include <fmt/format.h>

#include <map>

#include "base/random.h"
#include "game/common/dialogParts.h"
#include "game/common/goodsIcon.h"
#include "game/common/map/menuSteps.h"
#include "game/common/map/monsterElement.h"
#include "game/shop/model/goodsMod.h"
#include "game/world/model/monsterInfo.h"
#include "game/world/screens/speakerPopup.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/progressBars.h"

namespace monsterInfoDialog {
namespace {

constexpr double left = 65;
constexpr double headingY = 570;

// Corrections for a portrait that does not fit the common position: portraitShift is added to its
// x, and bubbleLift is passed on to the speech bubble. Zero keeps the common place.
struct Placement {
    double portraitShift = 0;
    double bubbleLift = 0;
};

// Looks missing from the table get zeros. Look 5, for example, moves the portrait by -30 and
// leaves the bubble alone, while look 7 has no entry and changes nothing.
Placement placementOf(int look) {
    static const std::map<int, Placement> unusual{{4, {25, 0}}, {5, {-30, 0}},   {6, {0, 10}}, {8, {0, 10}},
                                                  {9, {0, 35}}, {10, {-25, 40}}, {11, {0, 35}}};
    const auto found = unusual.find(look);
    return found == unusual.end() ? Placement{} : found->second;
}

std::string anyLine(const std::vector<std::string>& lines) {
    // The dots stand in for an empty list, so rng::pick always has something to choose from.
    return lines.empty() ? "……" : rng::pick(lines);
}

void addSpeaker(const Group& content, int monsterType) {
    const int look = MonsterElement::lookOf(monsterType);
    const Placement placement = placementOf(look);
    const WorldMonsterTalk talk = monsterInfo::talkOf(monsterType);
    const auto portrait = display::newImage(content, fmt::format("assets/unpack/monster/monster_{}.png", look),
                                            {SCREEN_W - 120 + placement.portraitShift, HALF_H + 20});
    // The picture is mirrored horizontally. Its bottom anchor keeps the lower edge at HALF_H + 20,
    // however tall the image is.
    uiMod::anchored(portrait, Anchor::bottom)->xScale = -1;
    const auto bubble = display::make<speakerPopup::SpeechBubble>(content, anyLine(talk.Desc), placement.bubbleLift);
    portrait->onTouch([] {});
    // The first line comes from Desc, the lines after a tap from TapDesc. They are copied into the
    // handler because talk ends with this function.
    portrait->onTap([bubble, lines = talk.TapDesc] {
        // A tap while the bubble is still popping is dropped, sound included, so animations do not
        // pile up.
        if (bubble->isPopping()) return;
        musicMod::play(sounds::click);
        bubble->say(anyLine(lines), 100ms);
    });
}

void addTroops(const Group& content, const MapPoint& monster) {
    // Stands in for a count that is absent. With both absent the label reads 10000/10000, that is,
    // a monster at full strength.
    constexpr std::int64_t unreported = 10000;
    const auto rest = monster.restArmyNum.value_or(unreported);
    const auto initial = monster.initArmyNum.value_or(unreported);
    constexpr Point barCenter{250, 495};
    dialogParts::addLabel(content, {left, barCenter.y}, "部队 : ");
    gameUiMod::createCutProgressBar({.parent = content,
                                     .x = barCenter.x,
                                     .y = barCenter.y,
                                     .barType = 3,
                                     .barName = "bar_orange",
                                     .anchor = Anchor::center})
        ->setProgress(static_cast<double>(rest), static_cast<double>(initial));
    uiMod::strokeText({.parent = content,
                       .x = barCenter.x,
                       .y = barCenter.y,
                       .str = fmt::format("{}/{}", rest, initial),
                       .size = 18});
}

void addDrops(const Group& content, const Awards& drops) {
    constexpr Size iconSize{80, 80};
    dialogParts::addHeading(content, headingY, "● 有几率获得");
    Point place{left + 50, 650};
    // An empty list shows only the word for none and returns, without the closing slot for more.
    if (drops.empty()) {
        dialogParts::addLabel(content, place, "无");
        return;
    }
    // Each call creates a slot at the current place and then moves the place 95 to the right. The
    // first slot is at x 65 + 50 = 115 and the next at 210, so after two drops the closing slot
    // lands at 305.
    const auto addSlot = [&](const std::string& name) {
        const auto slot = display::newGroup(content, place);
        uiMod::plainText({.parent = slot,
                          .y = 46,
                          .str = name,
                          .size = 17,
                          .color = dialogParts::bodyColor,
                          .anchor = Anchor::top,
                          .width = 90,
                          .align = Align::center});
        place.x += 95;
        return slot;
    };
    for (const auto& drop : monsterInfo::shownDrops(drops)) {
        goodsMod::getGoodsIcon(addSlot(goodsMod::getNewGoodsName(drop)), drop, iconSize.width, iconSize.height);
    }
    const auto more = addSlot("更多");
    display::newImageRect(more, "assets/unpack/icon/icon_bg.png", iconSize);
    display::newImageRect(more, "assets/unpack/icon/icon_award_normal.png", iconSize);
}

void addTask(const Group& content, const MapPoint& monster) {
    // Needs showCfg to be set; create calls this function only in that case.
    const std::string owner = monster.showCfg->OwnerName.value_or("");
    dialogParts::addHeading(content, headingY, fmt::format("● {}({})", owner, monster.taskType), false);
    double top = headingY + 40;
    for (const auto& paragraph : {monster.taskDesc, "目标 : " + monster.taskIntro}) {
        const auto text = uiMod::plainText({.parent = content,
                                            .x = left,
                                            .y = top,
                                            .str = paragraph,
                                            .size = 22,
                                            .color = dialogParts::bodyColor,
                                            .anchor = Anchor::topLeft,
                                            .width = 500});
        // The second paragraph follows the measured height of the first. Starting at 570 + 40 =
        // 610, a description 50 high puts the goal at 610 + 50 + 10 = 670.
        top += text->height() + 10;
    }
}

}  // namespace

void create(const Row<MapPoint>& point) {
    MapPoint monster = *point;
    // Set before anything is drawn, because the heading and the attack target both take the name
    // from this copy.
    monster.name = monsterInfo::nameOf(monster);
    const auto popup = speakerPopup::show();
    const Group content = popup->content();
    dialogParts::addLabel(content, {left, 430}, fmt::format("{} LV.{}", monster.name, monster.lv), 30,
                          dialogParts::headingColor);
    addTroops(content, monster);
    monster.showCfg ? addTask(content, monster) : addDrops(content, monster.awardList);
    addSpeaker(content, monster.monsterType);
    // The target is made while the button is being added, so a tap attacks the monster as the
    // popup showed it. The march is prepared first and the popup removed after that.
    speakerPopup::addButton(popup, "攻   击", [popup, target = positionInfoDialog::withLevelInName(monster)] {
        positionInfoDialog::prepareMarch(target, enums::battleType::WM_MONSTER_BATTLE);
        popup->removeGroup();
    });
}

}  // namespace monsterInfoDialog
