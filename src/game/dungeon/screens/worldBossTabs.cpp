// The tabs under the boss's fight panel: the two rankings, the challenge of another player's army, and the formation of
// the own army there.
#include "game/dungeon/screens/worldBossTabs.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/armyFormation.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBoss.h"
#include "game/dungeon/model/worldBossFight.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/numberText.h"
#include "game/trials/model/lostSkillMod.h"
#include "platform/scene.h"
#include "platform/scrollView.h"
#include "platform/timer.h"
#include "ui/media/imageMod.h"
#include "ui/media/musicMod.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/labels.h"
#include "ui/widgets/ninePatch.h"
#include "ui/widgets/popups.h"
#include "ui/widgets/tabSet.h"
#include "ui/widgets/toast.h"

namespace {

using enums::fightStatus;

// Shared origin of the tabs' layout: the ranking list starts 24 below it and formationTop lies 28
// above it, at 832. Heights are taken from SCREEN_H, so a new value here moves the top edges and
// leaves the bottom ones in place.
constexpr double tabTop = 860;
/// Tall enough for the challenge button.
constexpr double rowPitch = 84;
// The last column holds the challenge button, which must stay inside the panel's frame.
constexpr double columns[] = {60, 210, 370, 480, 570};

// False both when marchAt finds no march for the boss and when the march it finds has another
// status, so callers need no null check of their own.
bool isAttackingBoss(const Row<WorldBoss>& boss) {
    const auto march = models::worldBoss::marchAt(boss);
    return march && march->Status == fightStatus::WORLD_BOSS_ATTACKING;
}

/// Closes itself once the boss has gone or the army has left it.
void showChallenge(const BossRank& entry, const Row<WorldBoss>& boss) {
    const auto box = gameUiMod::createPopupBoxBg({.parent = globalGroup(), .height = 470, .titleText = "挑战"});
    const double top = HALF_H - 130;
    uiMod::plainText({.parent = box,
                      .x = 110,
                      .y = top,
                      .str = "挑战目标 : " + entry.Name,
                      .size = 24,
                      .color = 10,
                      .anchor = Anchor::left});
    uiMod::plainText({.parent = box,
                      .x = 110,
                      .y = top + 44,
                      .str = fmt::format("目标战力 : {}", entry.Power),
                      .size = 24,
                      .color = 10,
                      .anchor = Anchor::left});
    imageMod::create(box, "other", 1, "line_4", {HALF_W, top + 84});
    uiMod::plainText(
        {.parent = box, .x = HALF_W, .y = top + 118, .str = "(挑战损失的部队20%会进入医馆)", .size = 22, .color = 9});
    // Created without text, because the first call of refresh below fills it in before the timer
    // is set up.
    const auto coolDown = uiMod::plainText({.parent = box, .x = HALF_W, .y = top + 160, .size = 22, .color = 7});
    // The call goes out on a timer that is not tied to box, since box is removed in the same
    // handler. Only the guid is captured from the entry, so the delayed call needs nothing of the
    // popup.
    const auto active = myWidget::textButton(
        {.parent = box, .x = HALF_W, .y = top + 230, .text = "挑   战", .onRelease = [box, roleGuid = entry.RoleGuid] {
             timer::after({}, 1ms, [roleGuid] { worldBossMod::challengePlayerAtk(roleGuid); });
             box->removeGroup();
         }});
    // Sits exactly on the active button. The two form one switch, and refresh shows one of them at
    // a time.
    const auto grey =
        myWidget::textButton({.parent = box, .x = HALF_W, .y = top + 230, .text = "挑   战", .isGray = true});
    // Shows either the countdown with the grey button or the active button, and returns whether
    // the wait still runs. The moment of readiness itself still counts as cooling, because 0
    // passes the >= test. Once the time is past, the text is still set but hidden.
    const auto refresh = [coolDown, active, grey] {
        const auto left = worldBossMod::challengeReadyAt() - serverClock::now();
        const bool isCooling = left >= 0;
        coolDown->isVisible = grey->isVisible = isCooling;
        active->isVisible = !isCooling;
        coolDown->setText("冷却中 : " + logicMod::transSecond(left, false));
        return isCooling;
    };
    // The first call sets the state at once. The timer is needed only while cooling, and it ends
    // by itself when refresh returns false, which is also the call that shows the active button.
    if (refresh()) timer::repeatWhile(box, 1s, refresh);
    // Copied out as text, so that the listeners can compare ids later without holding the row.
    const std::string bossId = boss ? boss->Id.text() : "";
    eventManager::addEventListener(events::worldBossBeKilled, box, [box, bossId](const events::BossKilled& event) {
        if (event.bossId == bossId) box->removeGroup();
    });
    eventManager::addEventListener(events::worldBossFightStatusChange, box,
                                   [box, bossId](const events::BossFightStatus& event) {
                                       // News of another boss is ignored, and so is a repeated
                                       // attacking status, which would otherwise close the popup
                                       // in the middle of a fight.
                                       if (event.bossId == bossId && event.status != fightStatus::WORLD_BOSS_ATTACKING)
                                           box->removeGroup();
                                   });
}

// One class serves both rankings. The kind picks the titles, the first list and the event to
// listen to; afterwards each event passes a complete list to fill, which brings rows_ into line
// with it. The alliance ranking has no last column.
class RankTab : public tabPanel::TabContent {
public:
    void build(RankKind kind) {
        kind_ = kind;
        const bool isRole = kind == RankKind::role;
        // With y as the centre, the frame runs from 835 to SCREEN_H - 5: half the height,
        // (SCREEN_H - 840) / 2, on either side of (830 + SCREEN_H) / 2. The list below ends at
        // SCREEN_H - 6, just inside it.
        uiMod::createRegularNinePatchImage({.parent = this,
                                            .x = HALF_W,
                                            .y = (tabTop - 30 + SCREEN_H) / 2,
                                            .width = SCREEN_W - 20,
                                            .height = SCREEN_H - tabTop + 20});
        const std::vector<std::string> titles = isRole ? std::vector<std::string>{"名称", "部队战力", "伤害"}
                                                       : std::vector<std::string>{"联盟名称", "总战力", "总伤害"};
        // The rank column gets no title, hence index + 1. The name title is moved 40 to the left,
        // to 170, and addRow moves the names by the same amount; change both together.
        for (std::size_t index = 0; index < titles.size(); ++index) {
            uiMod::strokeText({.parent = this,
                               .x = columns[index + 1] - (index == 0 ? 40 : 0),
                               .y = tabTop,
                               .str = titles[index],
                               .size = 20,
                               .color1 = 13});
        }
        list_ = widget::newScrollView({.parent = this,
                                       .x = HALF_W,
                                       .top = tabTop + 24,
                                       .width = SCREEN_W,
                                       .height = SCREEN_H - tabTop - 30,
                                       .horizontalScrollDisabled = true});
        // The stored ranking fills the list at once, so the tab is not empty until the next event
        // arrives.
        const auto& fight = worldBossMod::getBattleInfo();
        fill(isRole ? fight.RoleRankList : fight.AllianceRankList);
        if (isRole) {
            eventManager::addEventListener(events::worldBossRoleRankChange, this,
                                           [this](const events::BossRoleRanks& event) { fill(event.rankList); });
        } else {
            eventManager::addEventListener(events::worldBossAllnRankChange, this,
                                           [this](const events::BossAllianceRanks& event) { fill(event.rankList); });
        }
    }

private:
    /// The rankings come every ten seconds, mostly unchanged: only the rows that differ are drawn again.
    void fill(const std::vector<BossRank>& ranks) {
        // Rows are matched by their place in the list, not by player. If two neighbours swap, both
        // places differ and both rows are drawn again, while the rest stay untouched.
        for (std::size_t index = 0; index < ranks.size(); ++index) {
            const auto& entry = ranks[index];
            if (index < rows_.size() && isSame(rows_[index].first, entry)) continue;
            // The y is the middle of the row: 42 for index 0, 126 for index 1. It follows the
            // index and not entry.Rank, so gaps or ties in the ranks leave no holes.
            const auto row = addRow(entry, rowPitch / 2 + rowPitch * static_cast<double>(index));
            // Indexes are visited in order, so one that is missing from rows_ is always the next
            // to append. The pair keeps the entry beside its row, since the next comparison needs
            // the data the row was drawn from.
            if (index < rows_.size()) {
                rows_[index].second->removeSelf();
                rows_[index] = {entry, row};
            } else {
                rows_.emplace_back(entry, row);
            }
        }
        // A shorter list leaves rows over at the end. With five rows and three ranks, rows 4 and 3
        // (counted from 0) go, and their groups are removed before the pairs are dropped.
        while (rows_.size() > ranks.size()) {
            rows_.back().second->removeSelf();
            rows_.pop_back();
        }
    }

    // Decides whether a drawn row may stay. Any further field that addRow draws or passes to the
    // challenge must be compared here as well, or the row would keep its old value.
    static bool isSame(const BossRank& a, const BossRank& b) {
        return a.Rank == b.Rank && a.Name == b.Name && a.Power == b.Power && a.Damage == b.Damage &&
               a.RoleGuid == b.RoleGuid && a.MasterId == b.MasterId && a.Status == b.Status;
    }

    // Draws one row into the scroll content and returns its group, which fill keeps for later
    // removal. In the player ranking the last column depends on Status; a status other than 1, 2
    // or 3 leaves it blank.
    Group addRow(const BossRank& entry, double y) {
        const auto row = display::newGroup(list_->content(), {0, y});
        // The kind is tested too, so an alliance entry is never highlighted as the player's own.
        const bool isOwn = kind_ == RankKind::role && entry.RoleGuid == runtime::data::Role.RoleGuid;
        const int color = isOwn ? 7 : 11;
        // The first three ranks show a cup picture whose name ends in the rank; the others, and a
        // rank below 1, show the number.
        if (entry.Rank >= 1 && entry.Rank <= 3) {
            imageMod::create(row, "other", 1, fmt::format("boss_rank_cup_{}", entry.Rank), {columns[0], 0});
        } else {
            uiMod::plainText({.parent = row, .x = columns[0], .str = entry.Rank, .size = 22, .color = color});
        }
        uiMod::plainText({.parent = row, .x = columns[1] - 40, .str = entry.Name, .size = 20, .color = color});
        uiMod::plainText({.parent = row,
                          .x = columns[2],
                          .str = logicMod::transNumToLong(static_cast<double>(entry.Power)),
                          .size = 20,
                          .color = color});
        uiMod::plainText(
            {.parent = row, .x = columns[3], .str = std::to_string(entry.Damage), .size = 20, .color = color});
        if (kind_ != RankKind::role) return row;
        // Tested before Status, so the player's own row never offers a challenge, whatever status
        // the server gives it.
        if (isOwn) {
            uiMod::plainText({.parent = row, .x = columns[4], .str = "我", .size = 22, .color = color});
        } else if (entry.Status == 1) {
            imageMod::create(row, "other", 1, "small_alliance_icon", {columns[4], 0});
        } else if (entry.Status == 2) {
            uiMod::plainText({.parent = row, .x = columns[4], .str = "离开", .size = 20, .color = 9});
        } else if (entry.Status == 3) {
            const auto button = display::newGroup(row, {columns[4], 0});
            imageMod::create(button, "button", 1, "btn_world_boss_challenge");
            uiMod::strokeText({.parent = button, .str = "挑战", .size = 18});
            // The entry is captured by value, since the vector it came from may be gone by the
            // time of the press.
            gameUiMod2::btnClick({.target = button,
                                  .finishListener =
                                      [entry] {
                                          // The boss and the march are looked up at the press and
                                          // not when the row is drawn, because an unchanged row
                                          // can stay on screen while the army leaves. Without a
                                          // boss the press does nothing.
                                          const auto boss = worldBossMod::getSceneBossInfo();
                                          if (!boss) return;
                                          if (!isAttackingBoss(boss)) {
                                              return gameUiMod::showMsgPopup("没有部队攻打当前魔王，请先派遣部队!");
                                          }
                                          showChallenge(entry, boss);
                                      },
                                  .musicType = 1});
        }
        return row;
    }

    RankKind kind_{};
    widget::ScrollView list_;
    std::vector<std::pair<BossRank, Group>> rows_;
};

/// The power, the recall and the formation scroll together, so that the formation's second row can be reached.
class FormationTab : public tabPanel::TabContent {
public:
    void build() {
        const auto stars = lostSkillMod::getSelfStarRankList();
        // Keys run from 1, as nth is called with the job itself. The map is filled once, before
        // the first drawFormation, and later redraws use the same stars.
        for (int job = 1; job <= static_cast<int>(stars.size()); ++job) starRank_[job] = nth(stars, job);
        list_ = widget::newScrollView({.parent = this,
                                       .x = HALF_W,
                                       .top = formationTop,
                                       .width = SCREEN_W,
                                       .height = SCREEN_H - formationTop,
                                       .bottomPadding = 24,
                                       .horizontalScrollDisabled = true});
        const auto content = list_->content();
        power_ = uiMod::strokeText(
            {.parent = content, .x = 40, .y = headRowY, .size = 22, .color1 = 13, .anchor = Anchor::left});
        recall_ = myWidget::textButton(
            {.parent = content, .x = 520, .y = headRowY, .text = "召 回", .onRelease = [] {
                 // The march is fetched at the press. One that is absent or not attacking ends the
                 // handler silently, before any question is asked.
                 const auto boss = worldBossMod::getSceneBossInfo();
                 const auto march = models::worldBoss::marchAt(boss);
                 if (!march || march->Status != fightStatus::WORLD_BOSS_ATTACKING) return;
                 // The dialog keeps the march it was opened for, and nothing is recalled until the
                 // player confirms.
                 gameUiMod::showConfirmDialog(
                     {.title = "召 回 部 队", .content = "是否将进攻魔王的部队召回？", .okListener = [march] {
                          gameUiMod::showMsgPopup("部队开始返回!");
                          worldBossMod::callBossFightBack(march);
                          scenes::hideOverlay(scenes::Effect::slideDown, 300ms);
                      }});
             }});
        // Placed exactly on recall_; drawFormation decides which of the two is seen.
        grey_ = myWidget::textButton({.parent = content, .x = 520, .y = headRowY, .text = "召 回", .isGray = true});
        // Must come after the power text and both buttons have been created, since it sets all
        // three. The same function then answers each change of formation.
        drawFormation();
        eventManager::addEventListener(events::worldBossFormationChange, this, [this] { drawFormation(); });
    }

private:
    static constexpr double formationTop = tabTop - 28;
    static constexpr double headRowY = 28;

    // Redraws everything that depends on the formation: the power, the choice of button and the
    // view of the army. Without a formation it shows six empty places, a power of 0 and the grey
    // button.
    void drawFormation() {
        const auto formation = worldBossMod::getSceneBossFightFormation();
        Formation shown;
        if (formation) {
            shown = *formation;
        } else {
            // Places are numbered from 1 to 6, and the zeros leave each one without a soldier, so
            // the grid is still drawn.
            for (int pos = 1; pos <= 6; ++pos) shown.push_back({0, 0, pos});
        }
        recall_->isVisible = formation.has_value();
        grey_->isVisible = !formation;
        power_->setText(fmt::format("部队战力 : {}", formation ? fightPowerMod::getBattleArrayFightPower(shown) : 0));
        // The old view goes first, or each change would stack another one on top. On the first
        // call view_ is still empty.
        display::remove(view_);
        view_ = gameUiMod::createArmyFormation(
            {.parent = list_->content(), .y = headRowY + 30, .formation = shown, .starRank = starRank_});
        // The new view was added to the same content after the buttons and would lie over them, so
        // they are raised again after each redraw.
        recall_->toFront();
        grey_->toFront();
    }

    std::map<int, int> starRank_;
    widget::ScrollView list_;
    StrokeText power_;
    Object recall_;
    Object grey_;
    Group view_;
};

}  // namespace

Group worldBossRankDialog::create(const Group& parent, RankKind kind) {
    return display::make<RankTab>(parent, kind);
}

Group worldBossFormationDialog::create(const Group& parent) {
    return display::make<FormationTab>(parent);
}
