/*
 * Shows a popup for one manor and keeps its countdowns running while it is open. A tap asks the
 * server for a detail, which first updates the manor on the map and then builds a new box in place
 * of the old one. Building the body and the buttons fills the end times and the buff refresher,
 * and a tick each second turns them into texts and into live or grey buttons. The manor item holds
 * its open box in infoBox, through which later replies reach it. Attack, raid and withdrawal copy
 * what they need out of the box before closing it.
 */
#include "game/contest/screens/manorInfoBox.h"

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/tables/getSettingMod.h"
#include "game/common/armyFormation.h"
#include "game/common/costDialog.h"
#include "game/common/headCards.h"
#include "game/contest/model/lineUp.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestAttack.h"
#include "game/contest/screens/contestOverlay.h"
#include "game/rules/numberText.h"
#include "game/rules/tableLookups.h"
#include "platform/scrollView.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/toast.h"

namespace {

constexpr double boxHeight = 900;
// The body fills the paper from under the title to the protection line, and the buttons stand at the paper's foot,
// so that the first row of a garrison shows whole, its counts and names too, before any scrolling.
constexpr double bodyWidth = 560;
// With a box 900 high the body starts at HALF_H - 430 and ends 692 lower, at HALF_H + 262. The
// protection line stands 110 above the button row, at HALF_H + 280, so a taller body would run
// into it.
constexpr double bodyTop = HALF_H - boxHeight / 2 + 20;
constexpr double bodyHeight = 692;
constexpr double buttonRowY = HALF_H + 390;

std::int64_t now() {
    return logicMod::getNowServerTime();
}

// Gives an end only while it is still ahead: a missing or empty time, and one equal to the present
// second, all give nothing. Callers can therefore read an empty result as "no wait".
std::optional<std::int64_t> endAhead(const std::optional<std::string>& time) {
    if (!time || time->empty()) return {};
    const auto end = common::dateToSec(*time);
    if (end <= now()) return {};
    return end;
}

std::string branchName() {
    return pvpMod::getPvpType() == ContestKind::expedition ? "军营" : "分舵";
}

// The price rises with the raids already made and stays at the last entry once the table runs out.
// With the default table no raids cost 10, three cost 40 and twelve cost 100, since index 12 is
// cut to 9. A negative count is read as 0, and an empty table is answered first because size() - 1
// would wrap around.
std::int64_t raidCost() {
    const auto costs = getSettingMod::getEnvCfg<std::vector<std::int64_t>>(
        "LongMenRaidCfg", std::vector<std::int64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    if (costs.empty()) return 0;
    const auto made = std::size_t(std::max(pvpMod::getPvpRoleData().RaidTimes.value_or(0), 0));
    return costs[std::min(made, costs.size() - 1)];
}

Text label(const Group& parent, const std::string& text, double labelX, double labelY, int color = 10,
           double size = 22) {
    return uiMod::plainText({.parent = parent,
                             .x = labelX,
                             .y = labelY,
                             .str = text,
                             .size = size,
                             .color = color,
                             .anchor = Anchor::left});
}

}  // namespace

namespace pvpUi {

// Both states are built at once, the "no buff" text and the group with the details, and visibility
// picks between them. The refresh function handed back updates the time left and switches to the
// "no buff" text when the buff runs out. It is null when there is nothing to count, so the caller
// must test it before calling.
Group createBuffPanel(const Group& parent, const ManorBuff& buff, Point position, std::function<void()>& refresh) {
    const auto panel = display::newGroup(parent, position);
    uiMod::createRegularNinePatchImage({.parent = panel, .width = 520, .height = 120});
    const auto none = uiMod::plainText({.parent = panel, .str = "暂无增益信息", .size = 22, .color = 10});
    const auto shown = display::newGroup(panel);
    refresh = nullptr;
    const auto type = pvpMod::buffToEventType(buff);
    // The income buff comes first, as the buff's kind does: its effect and its end are the panel's.
    const bool isScore = buff.Score.has_value();
    const std::string& end = isScore ? buff.ScoreEndTime : buff.AttackEndTime;
    if (!type || end.empty()) {
        shown->isVisible = false;
        return panel;
    }
    none->isVisible = false;
    createIcon(shown, *type, {-200, 0})->setScale(0.8);
    static const std::map<int, std::string> titles{{4, "富饶之城"}, {5, "腐败"}, {6, "神武之力"}};
    // at() throws for a kind without a title, so any kind that buffToEventType can give for a buff
    // with an end time needs an entry in this map.
    label(shown, titles.at(*type), -140, -34, 7, 24);
    label(shown, "持续 : ", 20, -34, 10);
    const auto left = label(shown, "", 90, -34, 6);
    std::vector<std::string> effect;
    std::vector<int> colors;
    if (!isScore) {
        effect = {"联盟成员增加", "20%", "攻击"};
        colors = {11, 7, 7};
    } else if (buff.Score == 0.5) {
        effect = {"占领", "收益减少50%"};
        colors = {11, 9};
    } else {
        effect = {"占领", "收益翻倍"};
        colors = {11, 11};
    }
    uiMod::mulColorText({.parent = shown, .x = -140, .y = 20, .strs = effect, .colors = colors, .size = 22});
    const auto endSec = common::dateToSec(end);
    refresh = [left, shown, none, endSec] {
        const auto rest = endSec - now();
        // Zero seconds left still counts as running, so the panel switches only in the second
        // after the end.
        if (rest < 0) {
            shown->isVisible = false;
            none->isVisible = true;
            return;
        }
        left->setText(logicMod::transSecond(rest, false));
    };
    // Run once here so that the time is filled in before the first tick, and a buff already over
    // is hidden from the start.
    refresh();
    return panel;
}

// The old box goes first, whatever the status, so a manor never keeps two boxes. A guarded manor
// gets just a toast with the time left, and no new box is made for it.
void showManorDetail(const ManorItem& item, const ContestMap& map, ManorDetail detail) {
    if (item->infoBox) item->infoBox->removeGroup();
    if (detail.Status == ManorStatus::guarded) {
        const auto rest = common::dateToSec(detail.Extra.EndTime) - now();
        return gameUiMod::showMsgPopup(item->row()->Name + "已被御林军占领!剩余" + logicMod::transSecond(rest));
    }
    // The item keeps the box here, and that reference is what refreshOpenBox and the next
    // showManorDetail find.
    item->infoBox = display::make<ManorInfoBoxObject>(globalGroup(), item, map, detail);
}

void manorInfoBox(const ManorItem& item, const ContestMap& map) {
    const int id = item->id();
    pvpMod::getManorDetail(owned(item,
                                 [item, map, id](ManorDetail detail) {
                                     // The troop count for the map's bar is worked out from the
                                     // garrison in the reply, and has to be set before updateState
                                     // reads it. Without a garrison ManorNum stays as it came.
                                     if (detail.Disciple) {
                                         detail.ManorNum =
                                             pvpMod::totalDisciple(pvpMod::updateDisciple(*detail.Disciple));
                                     }
                                     item->updateState(detail);
                                     // The role data still names this manor as the player's own
                                     // while the server reports it free, so leaveHolding is called
                                     // as it is after a withdrawal. An empty Occupy never equals
                                     // an id, so a player without a holding is not affected.
                                     if (detail.Status == ManorStatus::free && pvpMod::getPvpRoleData().Occupy == id) {
                                         leaveHolding();
                                     }
                                     showManorDetail(item, map, std::move(detail));
                                 }),
                           id);
}

void refreshOpenBox(const ManorItem& item, const ContestMap& map) {
    if (!item || !item->infoBox) return;
    pvpMod::getManorDetail(owned(item,
                                 [item, map](ManorDetail detail) {
                                     // The box may have been closed while the request was under
                                     // way, so it is tested again here, after the test made before
                                     // asking.
                                     if (!item->infoBox) return;
                                     if (detail.Disciple) {
                                         detail.ManorNum =
                                             pvpMod::totalDisciple(pvpMod::updateDisciple(*detail.Disciple));
                                     }
                                     item->infoBox->updateStatus(detail);
                                 }),
                           item->id());
}

}  // namespace pvpUi

void ManorInfoBoxObject::build(const ManorItem& item, const ContestMap& map, const ManorDetail& detail) {
    item_ = item;
    map_ = map;
    detail_ = detail;
    const auto& extra = detail.Extra;
    // Any status other than held counts as hostile, a free or unopened manor too, so that the
    // attack buttons are offered. A held manor is hostile only if its owner is neither the player
    // nor a member of the player's own side.
    isHostile_ = detail.Status != ManorStatus::held || (!pvpMod::ifSelf(extra.Owner) && !pvpMod::ifOwnMember(extra));
    box_ = gameUiMod::createPopupBoxBg(
        {.parent = Group(this), .height = boxHeight, .titleText = "山庄信息", .closeListener = [this] { release(); }});
    const auto body = widget::newScrollView({.parent = box_,
                                             .x = HALF_W,
                                             .y = bodyTop + bodyHeight / 2,
                                             .width = bodyWidth,
                                             .height = bodyHeight,
                                             .horizontalScrollDisabled = true});
    addBody(body->content(), detail);
    addButtons(detail);
    // The first tick must follow addBody and addButtons, which create the texts and buttons it
    // sets. Running it now fills the countdowns at once instead of a second after opening.
    tick();
    timer_ = timer::every(this, 1000ms, [this] { tick(); });
}

// The timer is cancelled first because its callback uses this object. The item's infoBox is
// cleared only if it still points here: when a newer box has already taken the place, a late
// release of the old one must not drop it.
void ManorInfoBoxObject::release() {
    timer::cancel(timer_);
    if (item_ && item_->infoBox.get() == this) item_->infoBox = nullptr;
    item_ = nullptr;
    map_ = nullptr;
    updateBuffTime_ = nullptr;
    GroupObject::release();
}

void ManorInfoBoxObject::removeGroup() {
    if (box_) box_->removeGroup();
}

void ManorInfoBoxObject::addBody(const Group& body, const ManorDetail& detail) {
    const auto& row = item_->row();
    const double left = 20;
    const auto frame = imageMod::create(body, "box", 3, "building_bg", {120, 100});
    frame->alpha = 0.5;
    const auto image = std::to_string(row->ImageId);
    const bool isExpedition = pvpMod::getPvpType() == ContestKind::expedition;
    imageMod::create(body, "building", isExpedition ? 1 : 2,
                     (isExpedition ? "main_building_" : "manor_building_") + image, {120, 100})
        ->setScale(0.7);
    label(body, row->Name, 250, 30, 9, 26);
    label(body, "等级 : " + std::to_string(row->Level), 250, 75);
    label(body, "攻克积分 : " + std::to_string(row->AttackScore), 250, 115);
    label(body, "占领积分 : " + std::to_string(row->OccupyScore) + "/s", 250, 155);
    buffPanel_ = pvpUi::createBuffPanel(body, detail.Buff, {bodyWidth / 2, 260}, updateBuffTime_);
    label(body, "● 守军状态", left, 345, 9, 24);
    imageMod::create(body, "other", 1, "line_4", {bodyWidth / 2, 370})->setWidth(520);
    // Only a held manor has a holder and a garrison to show, so the other statuses end with a line
    // of text and skip the rest of the body.
    if (detail.Status != ManorStatus::held) {
        uiMod::plainText({.parent = body,
                          .x = bodyWidth / 2,
                          .y = 410,
                          .str = "暂无守军,点击进攻或奇袭可直接占领。",
                          .size = 22,
                          .color = 10});
        return;
    }
    const auto& extra = detail.Extra;
    headMod::newRoleHead({.parent = body, .x = 70, .y = 430, .masterId = std::max(extra.HeadId, 1)})->setScale(0.7);
    label(body, pvpUi::holderName(extra), 130, 430, isHostile_ ? 9 : 10, 24);
    std::map<int, int> stars;
    for (std::size_t kind = 0; kind < detail.DiscipleRank.size(); ++kind) {
        // The ranks arrive as a list counted from 0, while the formation looks them up by kind
        // counted from 1: the first entry goes to key 1, the second to key 2.
        stars[int(kind) + 1] = detail.DiscipleRank[kind];
    }
    // The line-up is laid out about the screen's middle; scaled, that middle is brought to the body's.
    constexpr double formationScale = 0.9;
    const auto formation = gameUiMod::createArmyFormation({.parent = body,
                                                           .x = bodyWidth / 2 - HALF_W * formationScale,
                                                           .y = 480,
                                                           .formation = detail.Disciple.value_or(Formation{}),
                                                           .starRank = stars,
                                                           .txtType = 2});
    formation->setScale(formationScale);
}

void ManorInfoBoxObject::addButtons(const ManorDetail& detail) {
    const auto row = display::newGroup(box_, {HALF_W, buttonRowY});
    const auto& extra = detail.Extra;
    const bool isOwn = detail.Status == ManorStatus::held && pvpMod::ifSelf(extra.Owner);
    const int occupy = pvpMod::getPvpRoleData().Occupy.value_or(0);
    // The centre stays closed until the player holds a manor with an id of at least
    // firstBranchManor. A player without a holding is taken as 0 for this test.
    const bool isLockedCentre = item_->id() == pvpUi::centralManor && occupy < pvpUi::firstBranchManor;

    if (detail.Status == ManorStatus::held && !pvpMod::ifSelf(extra.Owner) && isHostile_ &&
        !detail.BeOccupyTime.empty()) {
        // Protection runs from the moment of capture for the configured number of seconds, 10 by
        // default: a manor taken at second 1000 is protected until 1010. An end already reached is
        // not stored, so no countdown starts for it.
        const auto end =
            common::dateToSec(detail.BeOccupyTime) + getSettingMod::getEnvCfg("LongMenOccupyPretectTime", 10);
        if (end > now()) ends_.protectionEnd = end;
    }
    if (detail.Status == ManorStatus::notOpen && !extra.CanAttackTime.empty()) {
        // The opening time of an unopened manor goes into the same field as the protection end, so
        // tick needs no case of its own to count it down and keep the buttons grey.
        ends_.protectionEnd = common::dateToSec(extra.CanAttackTime);
    }
    const auto role = pvpMod::getPvpRoleData();
    ends_.attackEnd = endAhead(role.NextAttackTime);
    ends_.raidEnd = endAhead(role.NextRaidTime);
    if (ends_.attackEnd && map_->overlay) map_->overlay->updateAttackTime(role.NextAttackTime);

    // Created before the early return below, because tick can also show this line in a box that
    // has no attack buttons, such as that of a locked centre.
    protection_ = uiMod::plainText({.parent = row, .y = -110, .size = 22, .color = 9});
    protection_->isVisible = false;
    if (isLockedCentre) {
        uiMod::plainText(
            {.parent = row, .y = -60, .str = "需要占领" + branchName() + "后才能进攻", .size = 24, .color = 9});
    }
    if (isOwn) {
        myWidget::textButton({.parent = row, .text = "撤   回", .onRelease = [this] { withdraw(); }});
    }
    // From here on the box belongs to a manor that can be attacked. Returning leaves attack_ null,
    // and tick relies on that to leave the buttons and their countdowns alone.
    if (!isHostile_ || isLockedCentre) return;

    raid_ = myWidget::textButton({.parent = row, .x = -170, .text = "奇   袭", .onRelease = [this] { attack(true); }});
    // Each action has a live and a grey button in the same place, and tick shows one of the two.
    // The grey ones have no release handler, so a press during a wait starts nothing.
    raidGrey_ = myWidget::textButton({.parent = row, .x = -170, .text = "奇   袭", .isGray = true});
    attack_ =
        myWidget::textButton({.parent = row, .x = 170, .text = "进   攻", .onRelease = [this] { attack(false); }});
    attackGrey_ = myWidget::textButton({.parent = row, .x = 170, .text = "进   攻", .isGray = true});
    attackCd_ = uiMod::plainText({.parent = row, .x = 170, .y = -55, .size = 22, .color = 9});
    raidCd_ = uiMod::plainText({.parent = row, .x = -170, .y = -55, .size = 22, .color = 9});
    const auto bonus = pvpMod::getRaidAddAttack();
    // Shares its place with raidCd_; tick shows the bonus only when no raid wait is left, so the
    // two texts never overlap.
    raidBonus_ = uiMod::plainText({.parent = row,
                                   .x = -170,
                                   .y = -55,
                                   .str = "必先手(+" + logicMod::transNum(bonus) + "%攻)",
                                   .size = 22,
                                   .color = 9});
    attackCd_->isVisible = raidCd_->isVisible = raidBonus_->isVisible = false;
}

void ManorInfoBoxObject::tick() {
    if (updateBuffTime_) updateBuffTime_();
    if (!isHostile_ || !attack_) {
        if (protection_ && ends_.protectionEnd) {
            const auto rest = *ends_.protectionEnd - now();
            protection_->isVisible = rest >= 0;
            protection_->setText("对方处于保护中 : " + logicMod::transSecond(rest, false));
        }
        return;
    }
    const auto t = now();
    // Gives the seconds left, and forgets an end once it has passed. Zero still counts as waiting:
    // with an end at 100 the action is blocked at 100 and free at 101.
    const auto restOf = [t](std::optional<std::int64_t>& end) -> std::optional<std::int64_t> {
        if (!end) return {};
        if (*end - t < 0) {
            end.reset();
            return {};
        }
        return *end - t;
    };
    const auto protection = restOf(ends_.protectionEnd);
    protection_->isVisible = bool(protection);
    if (protection) protection_->setText("对方处于保护中 : " + logicMod::transSecond(*protection, false));
    const auto attackRest = restOf(ends_.attackEnd);
    // Protection outranks the waits: while it lasts the CD texts and the raid bonus are hidden and
    // both buttons are grey. Once it ends, attack and raid each depend on their own wait alone.
    attackCd_->isVisible = attackRest && !protection;
    if (attackRest) attackCd_->setText("CD : " + logicMod::transSecond(*attackRest, false));
    const auto raidRest = restOf(ends_.raidEnd);
    raidCd_->isVisible = raidRest && !protection;
    if (raidRest) raidCd_->setText("CD : " + logicMod::transSecond(*raidRest, false));
    raidBonus_->isVisible = !raidRest && !protection;

    const bool attackLive = !attackRest && !protection;
    const bool raidLive = !raidRest && !protection;
    attack_->isVisible = attackLive;
    attackGrey_->isVisible = !attackLive;
    raid_->isVisible = raidLive;
    raidGrey_->isVisible = !raidLive;
}

void ManorInfoBoxObject::withdraw() {
    gameUiMod::showConfirmDialog(
        {.content = "撤出后将不再占领山庄！是否撤回？", .okListener = [item = item_, map = map_, this] {
             removeGroup();
             pvpMod::withdrawManor(owned(map, [item, map](const WithdrawalReply& reply) {
                 if (!reply.CurrentScore) return gameUiMod::showMsgPopup("撤回失败！");
                 pvpUi::leaveHolding();
                 map->resetArrow();
                 pvpMod::setPvpRoleData({.CurrentScore = reply.CurrentScore});
                 // The map shows the manor as free straight from the reply, without asking for its
                 // detail again.
                 item->updateState({.ManorId = item->id(), .Status = ManorStatus::free});
                 gameUiMod::showMsgPopup("撤回成功！");
             }));
         }});
}

void ManorInfoBoxObject::attack(bool isRaid) {
    // The options copy item_ and map_ before removeGroup is called, since release sets both to
    // null. A raid closes the box first and asks for its price, and starts only on confirmation; a
    // plain attack starts at once with the box still open.
    const pvpUi::AttackOptions options{.attackType = isRaid ? pvpUi::AttackType::raid : pvpUi::AttackType::attack,
                                       .targetType = enums::battleType::HEGEMONY_BATTLE_MANOR,
                                       .id = item_->id(),
                                       .targetName = item_->row()->Name,
                                       .ownerFormation = detail_.Disciple.value_or(Formation{}),
                                       .starRank = detail_.DiscipleRank,
                                       .infoBox = Group(this),
                                       .mapGroup = map_,
                                       .singleVilaGroup = item_};
    if (!isRaid) return pvpUi::launchContestAttack(options);
    removeGroup();
    gameUiMod::showCostGameGoldDialog(
        {.costNum = raidCost(), .title = "奇   袭", .desc = "是否确认奇袭？", .okListener = [options] {
             pvpUi::launchContestAttack(options);
         }});
}

void ManorInfoBoxObject::updateStatus(const ManorDetail& detail) {
    pvpUi::showManorDetail(item_, map_, detail);
}
