/*
 * Shows who holds a manor and how far the accusations against him have gone, and lets the player
 * attack, accuse or withdraw. The box draws the table's data at once and asks the server for the
 * rest. Each state then passes through `updateStatus`, which keeps it and rebuilds the lower half
 * of the box. An accusation is sent from its own dialog, and its answer comes back through
 * `updateAccuseValue`, which marks the manor as guarded when the limit is reached. The box and its
 * map item refer to each other until `release()` clears both ends.
 */
#include "game/contest/screens/accusation.h"

#include "core/common/dates.h"
#include "core/globals.h"
#include "core/tables/getSettingMod.h"
#include "game/contest/model/lineUp.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/model/pvpRequests.h"
#include "game/contest/screens/contestAttack.h"
#include "game/contest/screens/contestOverlay.h"
#include "game/rules/tableLookups.h"
#include "game/shop/model/goodsMod.h"
#include "ui/media/imageMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/progressBars.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/toast.h"

namespace pvpUi {
namespace {

// The id under which the number of tokens left is stored among the special items after an
// accusation.
constexpr int accuseToken = 13;
// The share of the limit from which the state reads "危险": with a limit of 100, a value of 70 is
// dangerous and 69 is not.
constexpr double dangerShare = 0.7;
/// Half a row of 22-point text, from its top to its middle.
constexpr double firstRowHalf = 15;

/// The holder as the box writes him, his alliance's short name in front whenever he is in one; nobody for a manor
/// that no player holds.
std::string shownName(const ManorDetail& detail) {
    // An attack on a free manor therefore goes out with an empty target name.
    if (detail.Status != ManorStatus::held) return {};
    const auto& extra = detail.Extra;
    // The alliance's id decides, not its short name. A holder "B" of the alliance "A" reads
    // "(A)B".
    return extra.AllianceId ? "(" + extra.ShortName + ")" + extra.NickName : extra.NickName;
}

// A value of 30 gives "30/100" under a limit of 100, and "30/-" when there is no limit.
std::string fraction(int value, std::optional<int> limit) {
    return std::to_string(value) + "/" + (limit ? std::to_string(*limit) : "-");
}

}  // namespace

std::optional<int> accuseLimit(int beAccuseTimes) {
    const auto limits = getSettingMod::getEnvCfg<std::vector<int>>("LongMenAccuseCfg");
    // An empty setting means no limit. The check also keeps `size() - 1` below from wrapping
    // round.
    if (limits.empty()) return {};
    // The count is held within the list at both ends. With limits of 10, 20 and 30, a count of 1
    // gives 20, a count of 5 gives 30, and a negative count gives 10.
    return limits[std::min(std::size_t(std::max(beAccuseTimes, 0)), limits.size() - 1)];
}

/// The older manor box: the holder, the accusation value, and attack, accuse or withdraw.
class OldManorBoxObject : public ManorBox {
public:
    void build(ManorItem item, ContestMap map) {
        item_ = std::move(item);
        map_ = std::move(map);
        // The earlier box goes before this one takes its place. Once `infoBox` is overwritten, the
        // item no longer leads to the old box and could not close it.
        if (item_->infoBox) item_->infoBox->removeGroup();
        item_->infoBox = Shared<ManorBox>(this);
        // Closing the popup runs `release()`, which is where the box lets go of the item, the map
        // and its countdown.
        box_ = gameUiMod::createPopupBoxBg(
            {.parent = Group(this), .height = 640, .titleText = "山庄信息", .closeListener = [this] { release(); }});
        const auto& row = item_->row();
        const double top = HALF_H - 230;
        uiMod::plainText({.parent = box_, .x = HALF_W, .y = top, .str = row->Name, .size = 28, .color = 9});
        uiMod::plainText({.parent = box_,
                          .x = HALF_W,
                          .y = top + 45,
                          .str = "等级 : " + std::to_string(row->Level),
                          .size = 22,
                          .color = 10});
        // The table's score is multiplied by 60 for the figure per minute: a score of 2 reads
        // "120/m".
        uiMod::plainText({.parent = box_,
                          .x = HALF_W,
                          .y = top + 85,
                          .str = "占领积分 : " + std::to_string(row->OccupyScore * 60) + "/m",
                          .size = 22,
                          .color = 10});
        pvpMod::getManorDetail(owned(this,
                                     [this](ManorDetail detail) {
                                         // The number of troops is worked out here from the
                                         // line-up, before the item and the box see the detail.
                                         // Without a line-up, `ManorNum` stays as the server sent
                                         // it.
                                         if (detail.Disciple)
                                             detail.ManorNum =
                                                 pvpMod::totalDisciple(pvpMod::updateDisciple(*detail.Disciple));
                                         item_->updateState(detail);
                                         updateStatus(detail);
                                     }),
                               item_->id());
    }

    void updateStatus(const ManorDetail& detail) override {
        // Kept because `attack()` and `updateAccuseValue()` run later, from a button or an answer,
        // and need the state then on show.
        detail_ = detail;
        // All that depends on the state hangs under this one group, so replacing it leaves no
        // button or name of the state before.
        display::remove(lower_);
        // The countdown ticks on the map's task list. Stopped here, it cannot end later and change
        // the buttons of a newer state.
        if (countdown_) countdown_->deleteTime();
        lower_ = display::newGroup(box_);
        const double lowY = HALF_H - 20;
        const auto& extra = detail.Extra;
        const bool isSelf = detail.Status == ManorStatus::held && pvpMod::ifSelf(extra.Owner);
        // A manor held by someone on the player's own side is neither `isSelf` nor `isEnemy`: its
        // holder is shown, but no button is.
        const bool isEnemy = detail.Status == ManorStatus::held && !isSelf && !pvpMod::ifOwnMember(extra);
        if (detail.Status == ManorStatus::held) {
            addHolder(detail, isEnemy, lowY);
        } else if (detail.Status == ManorStatus::guarded && !extra.EndTime.empty()) {
            // A guard without an end time gets no countdown, only the grey button further down.
            countdown_ = createCountdownText(
                lower_, map_->tasks(), common::dateToSec(extra.EndTime) - logicMod::getNowServerTime(),
                [this] {
                    // When the guard runs out, the box turns to a free manor by itself, without
                    // asking the server again. The new detail carries no holder and no line-up.
                    updateStatus({{}, {.ManorId = item_->id(), .Status = ManorStatus::free}});
                },
                {HALF_W, lowY});
        } else if (detail.Status == ManorStatus::free && pvpMod::getPvpRoleData().Occupy == item_->id()) {
            // The manor is free although the role data still names it as held, so the player has
            // lost it since. The stored holding is cleared to match, which also brings the saved
            // troops home.
            leaveHolding();
        }
        const double buttonY = HALF_H + 230;
        if (detail.Status == ManorStatus::free || isEnemy) addAttackButton(buttonY);
        if (isEnemy) {
            myWidget::textButton({.parent = lower_,
                                  .x = HALF_W - 140,
                                  .y = buttonY,
                                  .text = "弹   劾",
                                  .onRelease = [this, owner = extra.Owner] {
                                      // The owner is copied when the button is made, so the
                                      // accusation goes to the holder who was on show.
                                      accuseBox(owner, item_->id(), Shared<OldManorBoxObject>(this));
                                  }});
        }
        if (isSelf) {
            // Takes the same place as the accuse button. The two never meet, since `isEnemy`
            // excludes `isSelf`.
            myWidget::textButton(
                {.parent = lower_, .x = HALF_W - 140, .y = buttonY, .text = "撤   回", .onRelease = [this] {
                     withdraw();
                 }});
        }
        if (detail.Status == ManorStatus::guarded) {
            // Grey and without a listener: a guarded manor cannot be attacked from here.
            myWidget::textButton(
                {.parent = lower_, .x = HALF_W + 140, .y = buttonY, .text = "进   攻", .isGray = true});
        }
    }

    /// The holder's name, and the bar of how far the accusations have gone.
    void addHolder(const ManorDetail& detail, bool isEnemy, double lowY) {
        uiMod::plainText({.parent = lower_,
                          .x = HALF_W,
                          .y = lowY,
                          .str = shownName(detail),
                          .size = 24,
                          .color = isEnemy ? 9 : 10});
        accuseBar_ = gameUiMod::createCutProgressBar({.parent = lower_,
                                                      .x = HALF_W - 120,
                                                      .y = lowY + 50,
                                                      .barType = 3,
                                                      .barName = "bar_blue",
                                                      .anchor = Anchor::left});
        accuseText_ =
            uiMod::strokeText({.parent = lower_, .x = HALF_W + 90, .y = lowY + 50, .size = 20, .anchor = Anchor::left});
        // Has to follow the creation of both the bar and its text, which it fills.
        updateAccuseValue(detail.BeAccuseTimes, detail.CurrentAccuse);
    }

    /// The attack, greyed with its countdown while the last one still rests.
    void addAttackButton(double buttonY) {
        // Two buttons share one spot and only one of them is visible, so the end of the rest
        // merely swaps them.
        const auto live = myWidget::textButton(
            {.parent = lower_, .x = HALF_W + 140, .y = buttonY, .text = "进   攻", .onRelease = [this] { attack(); }});
        const auto grey = myWidget::textButton(
            {.parent = lower_, .x = HALF_W + 140, .y = buttonY, .text = "进   攻", .isGray = true});
        grey->isVisible = false;
        const auto next = pvpMod::getPvpRoleData().NextAttackTime;
        // Without a stored time nothing is left to wait for, and the live button stays. A time
        // already past gives zero or less, with the same effect.
        const auto left = next ? common::dateToSec(*next) - logicMod::getNowServerTime() : 0;
        if (left > 0) {
            // The map's overlay is given the same time, so that it and the box go by one value.
            if (map_->overlay) map_->overlay->updateAttackTime(next);
            live->isVisible = false;
            grey->isVisible = true;
            // `countdown_` is free for this use: the guard's countdown belongs to the guarded
            // state, in which this button is not drawn.
            countdown_ = createCountdownText(lower_, map_->tasks(), left,
                                             [live, grey] {
                                                 live->isVisible = true;
                                                 grey->isVisible = false;
                                             },
                                             {HALF_W + 140, buttonY - 50});
        }
    }

    void updateAccuseValue(std::optional<int> count, int value) {
        // The bar is first made when a holder is shown, so a box that has shown none has nothing
        // to update.
        if (!accuseBar_) return;
        // The answer to an accusation brings no count, and the limit then follows the count in the
        // detail last shown.
        const auto limit = accuseLimit(count.value_or(detail_.BeAccuseTimes));
        accuseBar_->setProgress(value, limit.value_or(0));
        accuseText_->setText(fraction(value, limit));
        // Reaching the limit counts: with a limit of 100, a value of 100 marks the manor as
        // guarded and 99 does not. The item changes at once, without a new request. Without a
        // limit this never happens.
        if (limit && value >= *limit) item_->updateState({.ManorId = item_->id(), .Status = ManorStatus::guarded});
    }

    // Closes the popup and not this group directly, so that its close listener runs `release()`.
    void removeGroup() override { box_->removeGroup(); }

private:
    void release() override {
        if (countdown_) countdown_->deleteTime();
        // Clears the item's reference only while it still points here. If a newer box has been
        // opened for the same manor, that one keeps its place.
        if (item_ && item_->infoBox.get() == this) item_->infoBox = nullptr;
        // From here on `item_` and `map_` are null, so a callback that may outlive the box must
        // hold its own copies, as `withdraw()` does.
        item_ = nullptr;
        map_ = nullptr;
        GroupObject::release();
    }

    void attack() {
        // The state is read at the press. A manor without a line-up passes an empty formation, and
        // the box hands itself over so that sending the attack can take it off the screen.
        launchContestAttack({.attackType = AttackType::attack,
                             .targetType = enums::battleType::HEGEMONY_BATTLE_MANOR,
                             .id = item_->id(),
                             .targetName = shownName(detail_),
                             .ownerFormation = detail_.Disciple.value_or(Formation{}),
                             .starRank = detail_.DiscipleRank,
                             .infoBox = Group(this),
                             .mapGroup = map_,
                             .singleVilaGroup = item_});
    }

    void withdraw() {
        // The item and the map are captured beside `this`, because the box may have dropped its
        // own by the time the player confirms or the server answers.
        gameUiMod::showConfirmDialog(
            {.content = "撤出后将不再占领山庄！是否撤回？",
             .okListener = owned(this, [this, item = item_, map = map_] {
                 // `self` holds a reference to the box until the answer has been handled, since
                 // the handler still calls its methods.
                 pvpMod::withdrawManor(owned(map, [this, item, map, self = Group(this)](const WithdrawalReply& reply) {
                     // Closes the box whatever the result. This can empty `item_` and `map_`, so
                     // the lines below use the captured ones.
                     removeGroup();
                     // Any result but 1 is a failure: a message appears, and the holding, the
                     // score and the map stay as they were.
                     if (reply.Result != 1) return gameUiMod::showMsgPopup("撤回失败！");
                     leaveHolding();
                     // Follows `leaveHolding()`, so the arrow is reset when the role data already
                     // says that no manor is held.
                     map->resetArrow();
                     // Only the score is present in this record, so the other role data keeps its
                     // values.
                     pvpMod::setPvpRoleData({.CurrentScore = reply.CurrentScore});
                     item->updateState({.ManorId = item->id(), .Status = ManorStatus::free});
                     gameUiMod::showMsgPopup("撤回成功！");
                 }));
             })});
    }

    ManorItem item_;
    ContestMap map_;
    ManorDetail detail_;
    PopupBox box_;
    // The part that `updateStatus` throws away and builds anew for each state.
    Group lower_;
    ProgressBar accuseBar_;
    StrokeText accuseText_;
    // Counts down either the guard or the rest between attacks, never both at once.
    Shared<CountdownTextObject> countdown_;
};

/// "花费" with the tokens chosen, which it returns so that the slider can change them, and "拥有" with those held.
Text addAccuseCost(const Group& content, double y, std::int64_t chosen, std::int64_t tokens) {
    uiMod::plainText({.parent = content,
                      .x = HALF_W - 200,
                      .y = y,
                      .str = "花费 : ",
                      .size = 22,
                      .color = 10,
                      .anchor = Anchor::left});
    imageMod::create(content, "icon", 1, "accuse", {HALF_W - 100, y})->setScale(0.35);
    auto spend = uiMod::plainText(
        {.parent = content, .x = HALF_W - 70, .y = y, .str = chosen, .size = 22, .color = 7, .anchor = Anchor::left});
    uiMod::plainText({.parent = content,
                      .x = HALF_W + 40,
                      .y = y,
                      .str = "拥有 : ",
                      .size = 22,
                      .color = 10,
                      .anchor = Anchor::left});
    imageMod::create(content, "icon", 1, "accuse", {HALF_W + 140, y})->setScale(0.35);
    uiMod::plainText(
        {.parent = content, .x = HALF_W + 170, .y = y, .str = tokens, .size = 22, .color = 7, .anchor = Anchor::left});
    return spend;
}

void accuseBox(const std::string& holderId, int manorId, const Shared<OldManorBoxObject>& box) {
    const auto tokens = goodsMod::getSpecItemNum("AccuseItem");
    // Shared between the slider, which writes it, and the confirm listener, which reads it, since
    // both run after this function has returned. It starts at 1, or at 0 for a player without
    // tokens.
    auto chosen = std::make_shared<std::int64_t>(tokens > 0 ? 1 : 0);
    const auto content = display::newGroup();
    const double top = HALF_H - 120;
    uiMod::mulColorText({.parent = content,
                         .x = HALF_W - 250,
                         .y = top,
                         .strs = {"使用", "弹劾令", "（进攻山贼获得）可增加目标", "弹劾值",
                                  "，当目标弹劾值达到一定值后，目标将受到御林军讨伐，被逐出山庄。"},
                         .colors = {11, 7, 11, 7, 11},
                         .size = 24,
                         .width = 500});
    const auto spend = addAccuseCost(content, top + 110, *chosen, tokens);
    imageMod::create(content, "other", 1, "line_7", {HALF_W, top + 150});
    // The lower end drops to 0 along with the tokens. A fixed minimum of 1 would lie above a
    // maximum of 0.
    gameUiMod::createMySlider({.parent = content,
                               .x = HALF_W,
                               .y = top + 190,
                               .minNum = tokens > 0 ? 1 : 0,
                               .maxValue = tokens,
                               .haveSliderTxt = true,
                               .updateUi = [chosen, spend](std::int64_t value) {
                                   *chosen = value;
                                   spend->setText(std::to_string(value));
                               }});
    gameUiMod::showConfirmDialog(
        {.title = "提示", .showG = content, .height = 520, .okListener = [holderId, manorId, box, chosen] {
             // The holder, the manor and the box are copied into the listener, because the
             // arguments may be gone when the player confirms. The number is read only then, so
             // the slider's last position counts.
             innAction::accuse(owned(box,
                                     [box](const AccusationReply& reply) {
                                         // Both fields of the answer are optional, and an absent
                                         // one leaves the bar or the stored number of tokens
                                         // alone.
                                         if (reply.CurrentAccuse) box->updateAccuseValue({}, *reply.CurrentAccuse);
                                         if (reply.RemainNum) {
                                             goodsMod::updateItemNum(enums::goodsType::SPECIAL_ITEM, accuseToken,
                                                                     *reply.RemainNum);
                                         }
                                     }),
                               manorId, holderId, int(*chosen));
         }});
}

void accuseValueBox(int value, int limit) {
    const auto content = display::newGroup();
    // The cast keeps the fraction: 70 of 100 gives 0.7, where whole numbers would give 0. A limit
    // of 0 or less counts as a share of 0, which avoids the division and reads "安全".
    const double share = limit > 0 ? double(value) / limit : 0;
    const double top = HALF_H - 90;
    uiMod::plainText({.parent = content,
                      .x = HALF_W - 230,
                      .y = top,
                      .str = "状态 : ",
                      .size = 22,
                      .color = 10,
                      .anchor = Anchor::left});
    uiMod::plainText({.parent = content,
                      .x = HALF_W - 150,
                      .y = top,
                      .str = share >= dangerShare ? "危险" : "安全",
                      .size = 22,
                      .color = share >= dangerShare ? 9 : 7,
                      .anchor = Anchor::left});
    uiMod::plainText({.parent = content,
                      .x = HALF_W - 230,
                      .y = top + 70,
                      .str = "当前 : ",
                      .size = 22,
                      .color = 10,
                      .anchor = Anchor::left});
    gameUiMod::createCutProgressBar({.parent = content,
                                     .x = HALF_W - 150,
                                     .y = top + 70,
                                     .barType = 7,
                                     .barName = "bar_red",
                                     .anchor = Anchor::left})
        ->setBarScale(share);
    uiMod::strokeText({.parent = content, .x = HALF_W - 10, .y = top + 70, .str = fraction(value, limit), .size = 20});
    uiMod::plainText(
        {.parent = content,
         .x = HALF_W - 230,
         // Its first row's middle stands on the third line, 70 below the second like the others.
         .y = top + 140 - firstRowHalf,
         .str = "说明 : "
                "当占领山庄后会受到其他玩家的弹劾从而增加你的弹劾值，当弹劾值达到上限后，你将被御林军讨伐驱逐出山庄。",
         .size = 22,
         .color = 10,
         .anchor = Anchor::topLeft,
         .width = 500});
    gameUiMod::showBubblePopup({.height = 420, .title = "弹劾值", .showG = content});
}

void manorInfoBox_p(const ManorItem& item, const ContestMap& map) {
    display::make<OldManorBoxObject>(globalGroup(), item, map);
}

}  // namespace pvpUi
