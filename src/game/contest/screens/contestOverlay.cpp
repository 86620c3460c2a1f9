/*
 * Draws the match's fixed controls over the map and keeps them in step with the contest. The
 * widgets are created first and then filled from the stored role data; later changes come in
 * through the public update methods. The attack countdown is a task in the list shared with the
 * map, so it moves only when that list is run. A reply's manors and role status are laid on the
 * map before the overlay is built, and the map then holds the overlay so that pushes can reach it.
 */
#include "game/contest/screens/contestOverlay.h"

#include "core/common/dates.h"
#include "core/tables/getSettingMod.h"
#include "game/common/battleDoors.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestEffects.h"
#include "game/contest/screens/manorItem.h"
#include "game/contest/screens/noticeText.h"
#include "game/rules/tableLookups.h"
#include "platform/tween.h"
#include "ui/media/imageMod.h"
#include "ui/media/textEffects.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/toast.h"

namespace {

constexpr double fullCooldown = 163;
constexpr auto noticeTag = "hegemonyNoticeEffect";
constexpr Point noticePlace{80, 115};
constexpr double stateRow = 30;

int cooldownSeconds() {
    return getSettingMod::getEnvCfg("LongMenAttackCD", 30);
}

}  // namespace

double cooldownFill(int cooldown, std::int64_t left) {
    // A cooldown of no length, or an end beyond it, leaves the bar empty rather than outside its frame.
    if (cooldown <= 0) return 0;
    // With a cooldown of 30 and 12 seconds left the share is 18 / 30 = 0.6, so the fill is 97.8
    // points wide; with 0 left it is the full 163. With 45 left the share would be -0.5 and is
    // clamped to 0.
    return fullCooldown * std::clamp(double(cooldown - left) / cooldown, 0.0, 1.0);
}

void ContestOverlayObject::build(const ContestMap& map) {
    // The task list must be set and the widgets built before the two updates below, which may add
    // a task and write to the bar and the state box.
    tasks_ = map->tasks();
    addCooldownBar();
    addLineUpButton();
    addStateBox();
    const auto role = pvpMod::getPvpRoleData();
    updateAttackTime(role.NextAttackTime);
    updateSelfState(role.Occupy.value_or(0));
    // The strip starts empty and asks for one message after 300 ms; an empty page leaves it as it
    // is.
    timer::after(this, 300ms, [this] {
        pvpMod::getMessage(owned(this,
                                 [this](const ContestNotices& page) {
                                     if (!page.Message.empty()) updateNotice(page.Message.front());
                                 }),
                           {.Num = 1});
    });
}

void ContestOverlayObject::addCooldownBar() {
    const auto bar = display::newGroup(this, {0, SCREEN_H - 45});
    const auto back = imageMod::create(bar, "other", 2, "attack_bar_bg");
    back->anchorX = 0;
    back->anchorY = 1;
    back->onTap([] { return true; });
    cooldownFill_ = display::newImage(bar, "assets/unpack/progress_bar/bar_green.png", {20, -back->height() / 2});
    cooldownFill_->anchorX = 0;
    cooldownFill_->setWidth(fullCooldown);
    cooldownText_ = uiMod::strokeText({.parent = bar,
                                       .x = 20 + fullCooldown / 2,
                                       .y = -back->height() / 2,
                                       .str = "可进攻",
                                       .size = 16,
                                       .color1 = 20,
                                       .color2 = 12});

    // The accusation's bar, which nothing fills.
    const auto accusation = display::newGroup(this, {SCREEN_W - 200, SCREEN_H - 45});
    accusation->isVisible = false;
    imageMod::create(accusation, "other", 2, "accuse_bar_bg");
    display::newImage(accusation, "assets/unpack/progress_bar/bar_red.png");
    uiMod::strokeText({.parent = accusation, .str = "0", .size = 16});
}

// Shows readiness at once when the time is absent or past. A running countdown is dropped first,
// so that an old and a new tick don't write to the same bar. Otherwise the bar and its text change
// at the first tick, not here: with 3 seconds left the ticks show 2s, 1s and then the ready text.
void ContestOverlayObject::updateAttackTime(const std::optional<std::string>& nextAttack) {
    deleteAttackLeftTime();
    const auto finish = [this] {
        cooldownText_->setText("可进攻");
        cooldownFill_->setWidth(fullCooldown);
    };
    if (!nextAttack) return finish();
    // Shared because the tick's captures are const, while the count must go down from one run to
    // the next.
    auto left = std::make_shared<std::int64_t>(common::dateToSec(*nextAttack) - logicMod::getNowServerTime());
    if (*left <= 0) return finish();
    cooldownTick_ = tasks_->add([this, left, finish] {
        const int cooldown = cooldownSeconds();
        if (--*left <= 0) {
            deleteAttackLeftTime();
            return finish();
        }
        cooldownFill_->setWidth(cooldownFill(cooldown, *left));
        cooldownText_->setText(std::to_string(*left) + "s");
    });
}

void ContestOverlayObject::deleteAttackLeftTime() {
    if (cooldownTick_) tasks_->remove(cooldownTick_);
}

void ContestOverlayObject::addLineUpButton() {
    const auto button = display::newGroup(this, {SCREEN_W - 70, SCREEN_H - 70});
    imageMod::create(button, "button", 2, "btn_embattle")->setScale(0.82);
    gameUiMod2::btnClick(button, [] {
        battlePrepareDialog::create({.battleType = enums::battleType::HEGEMONY_BATTLE_EMBATTLE,
                                     .atkFunc =
                                         [](const FormationRecord& chosen) {
                                             // A choice without newIfQuickAct ends here: neither
                                             // the flag nor the line-up is stored.
                                             if (!chosen.newIfQuickAct) return;
                                             pvpMod::setIfQuickAct(*chosen.newIfQuickAct);
                                             if (chosen.closeSetArmy) chosen.closeSetArmy();
                                             pvpMod::setDisciple(chosen.embattle);
                                         },
                                     .formationTable = pvpMod::getDisciple()});
    });
}

void ContestOverlayObject::updateNotice(const ContestNotice& notice) {
    // The old fade is cancelled before its group is removed, so it doesn't go on with a group that
    // has left the screen. A notice for which no text is made still clears the strip.
    tween::cancelTag(noticeTag);
    display::remove(notice_);
    notice_ = pvpUi::createHegemonyNoticeText(this, notice, pvpUi::NoticeStyle::banner, noticePlace);
    if (!notice_) return;
    notice_->alpha = 0;
    tween::to(notice_, {.time = 300ms, .alpha = 1, .tag = noticeTag});
}

void ContestOverlayObject::buffTips(const ContestNotice& notice) {
    const auto tip = display::newGroup();
    const auto text = pvpUi::createHegemonyNoticeText(tip, notice, pvpUi::NoticeStyle::buffTip, {-180, 0});
    if (!text) return display::remove(tip);
    pvpUi::createIcon(tip, notice.EventType, {-220, 0})->setScale(0.5);
    gameUiMod::showMsgPopup({.showTime = 2500ms, .showGroup = tip});
}

void ContestOverlayObject::addStateBox() {
    stateBox_ = display::newGroup(this, {150, 230});
    const auto back = imageMod::create(stateBox_, "box", 3, "box_hegemony_state");
    back->onTap([] { return true; });

    // Two groups share this place, one for a held manor and one for none; updateSelfState shows
    // exactly one of them.
    holding_ = display::newGroup(stateBox_, {-back->width() / 2 + 16, 0});
    const auto line = [](const Group& parent, double x, double y, const char* str, int color) {
        return uiMod::plainText(
            {.parent = parent, .x = x, .y = y, .str = str, .size = 18, .color = color, .anchor = Anchor::left});
    };
    const char* labels[] = {"占领山庄 : ", "守军兵力 : ", "占领积分 : "};
    for (int row = 0; row < 3; ++row) line(holding_, 0, (row - 1) * stateRow, labels[row], 14);
    manorName_ = line(holding_, 96, -stateRow, "", 6);
    garrison_ = gameUiMod::createCutProgressBar(
        {.parent = holding_, .x = 100, .barType = 4, .barName = "bar_green", .anchor = Anchor::left});
    occupyScore_ = line(holding_, 96, stateRow, "0", 6);
    gain_ = line(holding_, 170, stateRow, "", 19);
    gain_->alpha = 0;

    idle_ = display::newGroup(stateBox_, {-back->width() / 2 + 16, 0});
    line(idle_, 0, 0, "占领山庄 : 无", 14);
}

// An id of 0 or below, or one without a row in the manor table, counts as holding nothing. The
// score shown is what CurrentScore has over LastScore: 120 against 100 gives 20.
void ContestOverlayObject::updateSelfState(int manorId) {
    const auto row = manorId > 0 ? pvpMod::getPvpManorCfg(manorId) : nullptr;
    holding_->isVisible = bool(row);
    idle_->isVisible = !row;
    if (!row) return;
    manorName_->setText(row->Name);
    const auto role = pvpMod::getPvpRoleData();
    occupyScore_->setText(std::to_string(*role.CurrentScore - *role.LastScore));
}

void ContestOverlayObject::disciplestateBar(std::int64_t inManor, std::int64_t atHome) {
    // The second argument is the total, not the troops at home: 300 in the manor and 100 at home
    // fill 300 of 400.
    garrison_->setProgress(double(inManor), double(inManor) + double(atHome));
}

void ContestOverlayObject::updateOccupyScore(std::int64_t score, std::int64_t gain) {
    animations::numEffect(occupyScore_, {.endNum = double(score)});
    gain_->setText("+" + std::to_string(gain));
    pvpUi::scoreFly(gain_);
}

namespace pvpMapDialog {

// Parts absent from the reply are skipped, and an empty EndTime keeps the stored one; the controls
// are built all the same. A second call would add another overlay to the view, as nothing here
// removes the first.
void initMatch(const Group& view, const ContestMap& map, const ContestReply& reply) {
    if (!map) return;
    if (reply.Manor) map->updateAllVilaState(*reply.Manor);
    if (reply.RoleStatus) map->initRoleStatus(*reply.RoleStatus);
    if (!reply.EndTime.empty()) pvpMod::setEndTime(reply.EndTime);
    createCommonItem(view, map);
}

void createCommonItem(const Group& view, const ContestMap& map) {
    map->overlay = display::make<ContestOverlayObject>(view, map);
    // The new overlay lies above what was there before, so the arrow is raised again to stay in
    // sight.
    map->raiseArrow();
}

}  // namespace pvpMapDialog
