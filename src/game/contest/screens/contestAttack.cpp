/*
 * Carries an attack on a manor or a bandit from the button to its result. `launchContestAttack`
 * takes the saved line-up or lets the player choose one, `send` picks the request that fits the
 * target, and `applyReply` writes the answer into the role data, the map and the player's goods.
 * The role data is the shared state: its `Occupy` decides which request goes out and which manor
 * is freed afterwards. Countdown texts tick on the map's task list, and the bandit's box at the
 * end feeds the same path.
 */
#include "game/contest/screens/contestAttack.h"

#include <limits>

#include "core/common/dates.h"
#include "game/common/armyFormation.h"
#include "game/common/battleDoors.h"
#include "game/common/headMod.h"
#include "game/contest/model/lineUp.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestOverlay.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/toast.h"

namespace pvpUi {
namespace {

// The id under which the raid items left after an attack are stored among the special items.
constexpr int raidToken = 11;

void applyReply(const AttackOptions& options, const ContestAttackReply& reply, const std::function<void()>& closer) {
    // Runs for each answer that arrives here, also for one that changes nothing else. A quick
    // attack opened no dialog and passes an empty closer.
    if (closer) closer();
    // Such an answer leaves the role data, the map and the goods untouched.
    if (reply.Status == 2) return;
    const auto& map = options.mapGroup;
    // A bandit is no manor: the fight neither leaves the held manor nor takes one, and no manor keeps its result.
    const bool isManor = options.targetType != enums::battleType::HEGEMONY_BATTLE_MONSTER;
    // Read before anything is written, since `leaveHolding()` sets `Occupy` to 0.
    const int held = isManor ? pvpMod::getPvpRoleData().Occupy.value_or(0) : 0;
    // The old manor is given up whether or not the new one was won. With 3 held and 5 attacked, 3
    // turns free first, and `Occupy` then becomes 5 on success or stays 0. This block must precede
    // the next, or it would wipe the manor just taken.
    if (held > 0) {
        if (const auto manor = map->item(held)) manor->updateState({.ManorId = held, .Status = ManorStatus::free});
        leaveHolding();
        map->resetArrow();
    }
    if (isManor && reply.Status == 1) {
        ContestRoleStatus taken{.Occupy = options.id};
        if (reply.Result) {
            // The fallen of side "B" become the troops at home and its survivors those in the
            // manor. If the result has no such entry, the field stays unset and the stored value
            // remains.
            if (const auto lost = reply.Result->dead_stat.find("B"); lost != reply.Result->dead_stat.end()) {
                taken.HomeDisciple = ContestTroops{lost->second};
            }
            if (const auto alive = reply.Result->live_stat.find("B"); alive != reply.Result->live_stat.end()) {
                taken.ManorDisciple = ContestTroops{alive->second};
            }
        } else {
            // No battle was fought, so the saved line-up stands in the manor at full number and
            // nobody is at home. The empty record is set on purpose, because an absent field would
            // keep the old troops.
            gameUiMod::showMsgPopup("占领成功！");
            taken.ManorDisciple = savedTroops();
            taken.HomeDisciple = ContestTroops{};
        }
        pvpMod::setPvpRoleData(taken);
        map->resetArrow();
    }
    // Kept for a lost fight too, under the id of the manor attacked.
    if (isManor && reply.Result) map->saveResult(options.id, *reply.Result);
    if (reply.NextAttackTime) {
        pvpMod::setPvpRoleData({.NextAttackTime = reply.NextAttackTime});
        if (map->overlay) map->overlay->updateAttackTime(reply.NextAttackTime);
    }
    if (reply.NextRaidTime) pvpMod::setPvpRoleData({.NextRaidTime = reply.NextRaidTime});
    if (reply.RemainRaidItem) goodsMod::updateItemNum(enums::goodsType::SPECIAL_ITEM, raidToken, *reply.RemainRaidItem);
    if (reply.RemainGold) rtUtils::role::updateRoleGameGold(reply.RemainGold);
    if (options.attackType == AttackType::raid) {
        // The raid is counted here and not taken from the answer. A missing count starts at 0 and
        // becomes 1, and at the largest `int` it stays put instead of overflowing.
        const int made = pvpMod::getPvpRoleData().RaidTimes.value_or(0);
        pvpMod::setPvpRoleData({.RaidTimes = made < std::numeric_limits<int>::max() ? made + 1 : made});
    }
    if (reply.CurrentScore && map->topBar) {
        // `CurrentScore` is written only after the top bar has been told, so the role data still
        // holds the old current score while `updateScore` runs.
        pvpMod::setPvpRoleData({.LastScore = reply.CurrentScore});
        map->topBar->updateScore(*reply.CurrentScore, true);
        pvpMod::setPvpRoleData({.CurrentScore = reply.CurrentScore});
    }
}

void send(const AttackOptions& options, const Formation& lineUp, std::function<void()> closer) {
    // The info box goes as soon as the attack is sent, without waiting for the answer.
    display::remove(options.infoBox);
    const pvpMod::Assault assault{
        .targetId = options.id, .embattle = lineUp, .isRaid = options.attackType == AttackType::raid};
    // Options and closer are copied, because the answer arrives after this function has returned.
    auto onReply = [options, closer](const ContestAttackReply& reply) { applyReply(options, reply, closer); };
    // Comes before the check for a held manor: fighting bandits does not give that manor up.
    if (options.targetType == enums::battleType::HEGEMONY_BATTLE_MONSTER) {
        return innAction::attackBandit(owned(options.mapGroup, std::move(onReply)), assault);
    }
    // A player who holds a manor must leave it in the same request. The plain attack further down
    // is for one who holds none.
    if (pvpMod::getPvpRoleData().Occupy.value_or(0) > 0) {
        return pvpMod::withdrawAndAttack(owned(options.mapGroup, std::move(onReply)), assault);
    }
    pvpMod::occupyManor(owned(options.mapGroup, std::move(onReply)), assault);
}

}  // namespace

ContestTroops savedTroops() {
    return ContestTroops{pvpMod::updateDisciple(pvpMod::getDisciple())};
}

void leaveHolding() {
    // Zero and the empty troops are written out, because `setPvpRoleData` skips absent fields and
    // would leave the old holding in place.
    pvpMod::setPvpRoleData({.Occupy = 0, .ManorDisciple = ContestTroops{}, .HomeDisciple = savedTroops()});
}

void launchContestAttack(const AttackOptions& options) {
    // A quick attack goes out without the dialog, so there is nothing to close when the answer
    // comes.
    if (pvpMod::getIfQuickAct()) return send(options, pvpMod::getDisciple(), {});
    // The dialog's own closer travels with the attack and is called on the answer, not on the
    // press.
    battlePrepareDialog::create(
        {.battleType = enums::battleType::HEGEMONY_BATTLE,
         .atkFunc = [options](const FormationRecord& chosen) { send(options, chosen.embattle, chosen.closeSetArmy); },
         .formationTable = pvpMod::getDisciple(),
         .hegemonyInfo = {.targetName = options.targetName,
                          .ownerFormation = options.ownerFormation,
                          .starRank = options.starRank}});
}

void CountdownTextObject::start(ContestTaskList tasks, std::int64_t seconds, std::function<void()> onEnd) {
    tasks_ = std::move(tasks);
    onEnd_ = std::move(onEnd);
    // Shows the full time at once, since the task changes the text only when it first runs.
    setText(logicMod::transSecond(seconds));
    auto left = std::make_shared<std::int64_t>(seconds);
    tick_ = tasks_->add([this, left] {
        // Zero is still shown for one tick. From 2 the text reads 2, 1, 0, and the third tick ends
        // it.
        if (--*left >= 0) return setText(logicMod::transSecond(*left));
        // The tick comes off the list before `onEnd_`, so the end is reported only once.
        deleteTime();
        isVisible = false;
        // Has to stay last: the callback may remove this very text, as the manor box does when a
        // guard runs out.
        onEnd_();
    });
}

void CountdownTextObject::deleteTime() {
    // Does nothing before `start()` or after `release()`, when no task list is held, so a box may
    // call it on a countdown that is already gone.
    if (tasks_ && tick_) tasks_->remove(tick_);
}

void CountdownTextObject::release() {
    // Must come before `tasks_` is dropped. Otherwise the tick would stay on the list and run with
    // a pointer to a released text.
    deleteTime();
    StrokeTextObject::release();
    tasks_ = nullptr;
}

Shared<CountdownTextObject> createCountdownText(const Group& parent, const ContestTaskList& tasks, std::int64_t seconds,
                                                std::function<void()> onEnd, Point position) {
    const auto text = display::make<CountdownTextObject>(
        parent, uiMod::StrokeTextOptions{.x = position.x, .y = position.y, .size = 20, .color1 = 9});
    text->start(tasks, seconds, std::move(onEnd));
    return text;
}

namespace {

/// The bandits' troops by their slots, as a line-up.
Formation banditLineUp(const BanditRecord& record) {
    Formation lineUp;
    for (std::size_t slot = 0; slot < 6; ++slot) {
        // Types and numbers are two lists matched by slot, and either may be shorter than six: a
        // missing type means an empty slot, a missing number means 0.
        const int type = slot < record.DiscipleType.size() ? record.DiscipleType[slot] : 0;
        const std::int64_t count = slot < record.DiscipleNum.size() ? record.DiscipleNum[slot] : 0;
        // Empty slots are left out but still count for the position. Types 0 and 3 with numbers 0
        // and 50 give one entry: type 3, number 50, position 2.
        if (type) lineUp.push_back({.type = type, .num = count, .pos = int(slot) + 1});
    }
    return lineUp;
}

/// The attack, greyed with its countdown while the last one still rests.
void addAttackButton(const PopupBox& box, const AttackOptions& attack, const ContestMap& map) {
    const double buttonY = HALF_H + 372;
    const auto live =
        myWidget::textButton({.parent = box, .x = HALF_W, .y = buttonY, .text = "进   攻", .onRelease = [attack] {
                                  launchContestAttack(attack);
                              }});
    const auto grey =
        myWidget::textButton({.parent = box, .x = HALF_W, .y = buttonY, .text = "进   攻", .isGray = true});
    const auto next = pvpMod::getPvpRoleData().NextAttackTime;
    const auto left = next ? common::dateToSec(*next) - logicMod::getNowServerTime() : 0;
    live->isVisible = left <= 0;
    grey->isVisible = left > 0;
    // The countdown needs the map for its task list. The text is not kept here, and its own
    // `release()` takes the tick off.
    if (left > 0 && map) {
        createCountdownText(box, map->tasks(), left,
                            [live, grey] {
                                live->isVisible = true;
                                grey->isVisible = false;
                            },
                            {HALF_W, buttonY - 45});
    }
}

}  // namespace

void monsterInfoBox(const Group& bandit, const BanditRecord& record, const ContestMap& map) {
    const auto box = gameUiMod::createPopupBoxBg({.height = 820, .titleText = "山贼信息"});
    const double top = HALF_H - 330;
    const auto frame = imageMod::create(box, "box", 3, "building_bg", {HALF_W - 170, top + 90});
    frame->alpha = 0.5;
    imageMod::create(box, "other", 2, "hegemony_bandit_role", {HALF_W - 170, top + 90});
    const auto label = [&](const std::string& text, double textX, double textY, int color = 10) {
        return uiMod::plainText(
            {.parent = box, .x = textX, .y = textY, .str = text, .size = 22, .color = color, .anchor = Anchor::left});
    };
    label("山贼", HALF_W - 40, top + 30, 9);
    label("战胜积分 : " + std::to_string(record.Score), HALF_W - 40, top + 80);
    label("战胜奖励 : ", HALF_W - 40, top + 130);
    imageMod::create(box, "icon", 1, "accuse", {HALF_W + 100, top + 130})->setScale(0.4);
    label("弹劾令", HALF_W + 130, top + 130, 7);

    const Formation lineUp = banditLineUp(record);
    std::map<int, int> stars;
    // The stars are keyed by troop type, counted from 1: ranks of 2 and 4 become 1 → 2 and 2 → 4.
    for (std::size_t kind = 0; kind < record.Rank.size(); ++kind) stars[int(kind) + 1] = record.Rank[kind];
    // The view is as wide as the screen: drawn smaller, it stands inside the box's frame.
    constexpr double formationScale = 0.82;
    // The shift makes up for the scale so that the middle stays put: 0.18 of `HALF_W` plus 0.82 of
    // `HALF_W` is `HALF_W` again.
    const auto formation = display::newGroup(box, {HALF_W * (1 - formationScale), top + 210});
    formation->setScale(formationScale);
    gameUiMod::createArmyFormation({.parent = formation, .formation = lineUp, .starRank = stars, .txtType = 2});

    // The target type is what keeps the answer from touching the held manor. `infoBox` lets `send`
    // remove this box, and the line-up passed on is the one drawn above.
    const AttackOptions attack{.attackType = AttackType::attack,
                               .targetType = enums::battleType::HEGEMONY_BATTLE_MONSTER,
                               .id = record.Id,
                               .targetName = "山贼",
                               .ownerFormation = lineUp,
                               .starRank = record.Rank,
                               .infoBox = box,
                               .mapGroup = map,
                               .targetGroup = bandit};
    addAttackButton(box, attack, map);
}

}  // namespace pvpUi
