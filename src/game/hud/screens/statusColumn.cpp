/*
 * Keeps a column of round buttons whose members come and go with the state of the game. `build`
 * creates every item at the lowest place and has to run first, since `updateElement` and
 * `showSkills` use the items without a check. Each `updateElement` first polls the skills and
 * settles the incoming marches, then sets which items are visible, and stacks them last, so that
 * no hidden item leaves a gap.
 */
#include "game/hud/screens/statusColumn.h"

#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/alliance/model/friendDefendMod.h"
#include "game/hud/model/incomingMarches.h"
#include "game/hud/sceneNames.h"
#include "game/hud/screens/hudParts.h"
#include "game/role/sceneNames.h"
#include "game/rules/numberText.h"
#include "game/rules/runtimeLookups.h"
#include "platform/shapes.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/sprNewMod.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/toast.h"

namespace hud {
namespace {

constexpr Point lowestPlace{rightColumnX, 940};
constexpr double step = 100;

void openList(const scenes::Door<>& list) {
    openScreen(list, scenes::Effect::slideUp, 300ms);
}

}  // namespace

void StatusColumn::build() {
    skillItem_ = newRoundButton(this, "btn_activate_skill", lowestPlace,
                                [this] { timer::after(this, 1ms, [] { activateSkillBox::create(); }); });
    addAlert();
    defendInfoItem_ =
        newRoundButton(this, "button_friend_defend", lowestPlace, [] { openList(hudScenes::defendInfo); });
    addFireTimer();
    swallowInput();
}

Group StatusColumn::addItem() {
    const auto item = display::newGroup(this, lowestPlace);
    item->setScale(buttonScale());
    display::newTouchArea(item, {}, {90, 90});
    return item;
}

void StatusColumn::addAlert() {
    enemyComeItem_ = addItem();
    alarm_ = sprNewMod::createSprite(enemyComeItem_, "enemy_come_fire", {}, {.loopCount = 0});
    reinforcementIcon_ = imageMod::create(enemyComeItem_, "button", 1, "btn_intelligence");
    enemyComeItem_->onTap([] { openList(hudScenes::intelligence); });
}

void StatusColumn::addFireTimer() {
    fireTimeItem_ = addItem();
    sprNewMod::playSprite(fireTimeItem_, "city_fireIcon", {0, -10}, {.loopCount = 0});
    imageMod::create(fireTimeItem_, "other", 1, "queue_time_bg", {0, 38});
    fireCountdown_ = uiMod::plainText({.parent = fireTimeItem_, .y = 38, .size = 18, .color = 20});
    // Reads the label at the moment of the tap, so the message names the same remaining time as
    // the button.
    fireTimeItem_->onTap(
        [this] { gameUiMod::showMsgPopup("主城遭受攻击, 还需" + fireCountdown_->text() + "才能扑灭大火"); });
}

void StatusColumn::updateElement() {
    pollSkills_();
    updateAlert();
    incomingMarches::settleNext(incomingCheck_);
    defendInfoItem_->isVisible = !friendDefendMod::getInDefendFight().empty();
    updateFireTimer();
    stack();
}

// A hostile march outranks a friendly one: with both under way the alarm plays and the still icon
// stays hidden. The alarm is paused whenever it is not shown.
void StatusColumn::updateAlert() {
    const bool isThreatened = logicMod::getRecentEnemyFight() != nullptr;
    enemyComeItem_->isVisible = isThreatened || logicMod::getRecentFriendFight();
    reinforcementIcon_->isVisible = !isThreatened;
    alarm_->isVisible = isThreatened;
    isThreatened ? alarm_->play() : alarm_->pause();
}

void StatusColumn::updateFireTimer() {
    const auto seconds = serverClock::secondsUntil(runtime::data::Role.FireEndTime);
    fireTimeItem_->isVisible = seconds > 0;
    fireCountdown_->setText(logicMod::transSecond(seconds));
}

// Places run upward from 940 in steps of 100: with only the skills and the fire visible, they
// stand at 940 and 840. `showSkills` does not restack, so its change moves the other items at the
// next `updateElement`.
void StatusColumn::stack() {
    double itemY = lowestPlace.y;
    for (const auto& item : {skillItem_, enemyComeItem_, defendInfoItem_, fireTimeItem_}) {
        if (!item->isVisible) continue;
        item->y = itemY;
        itemY -= step;
    }
}

}  // namespace hud
