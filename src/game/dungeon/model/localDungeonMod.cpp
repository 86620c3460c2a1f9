/*
 * Plays the prologue from the tables of a script module, with its progress in one object of this
 * file. Dialog rows drive it: a tap advances from the current row, which may set the phase, start
 * marches, and enter or leave the dungeon. Marches that arrive look up a row of their own, which
 * can start further marches and dialogs. The way out runs through the countdown, the awards and
 * the home map to the dialog after the exit, and finish hands control back. cleanCfg drops all of
 * it.
 */
#include "game/dungeon/model/localDungeonMod.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/updater/loaderMod.h"
#include "game/account/model/sdkConfClass.h"
#include "game/common/mapScenes.h"
#include "game/common/model/show.h"
#include "game/dungeon/model/dungeonMap.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/dungeonSettlement.h"
#include "game/dungeon/model/localDungeonView.h"
#include "game/world/model/mapDataMod.h"
#include "platform/clock.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace localDungeonMod {
namespace {

constexpr auto scriptModule = "config.dungeon.prologue";
constexpr int prologueDungeon = 1;
constexpr Millis arrivalDialogDelay = 1000ms;
constexpr Millis returnDeferral = 1ms;
constexpr Millis awardsToHome = 1500ms;

// `phase` is the gate that a dialog row can ask for before it is shown. `currentRow` is the row on
// screen, empty between dialogs, and `isBusy` blocks taps while a tap's delays still run.
struct Prologue {
    std::optional<PrologueScript> script;
    int phase = 0;
    bool isRunning = false;
    std::function<void()> finished;
    std::optional<int> currentRow;
    bool isBusy = false;
    /// Makes the ids of the player's marches on one kind of stronghold differ.
    int marchCount = 0;
    timer::Handle countdown;
};

Prologue prologue;

// The member pointer chooses the table. Without a script, without a key or with an unknown key the
// result is null. The pointer leads into the loaded script and dies when that is reloaded or
// dropped, so code that goes on to run further steps copies the row first.
template <class Row>
const Row* rowOf(const std::map<int, Row> PrologueScript::*table, std::optional<int> key) {
    if (!prologue.script || !key) return nullptr;
    const auto& rows = (*prologue.script).*table;
    const auto found = rows.find(*key);
    return found == rows.end() ? nullptr : &found->second;
}

std::string roleName() {
    return runtime::data::Role.NickName;
}

void showDialog(std::optional<int> rowId);

/// The ids are those of the script's rows, and a march of the same row replaces the road of the one before.
void startMarches(const std::vector<int>& rows, bool isFriend) {
    for (const int id : rows) {
        const auto* row = getOtherFightRecordCfg(id);
        if (!row) continue;
        const auto now = serverClock::now();
        auto march = makeRow<DungeonNpcMarch>({});
        march->Id = row->Id + std::to_string(deviceClock::now());
        march->Status = row->Status;
        march->SX = row->SX;
        march->SY = row->SY;
        march->EX = row->EX;
        march->EY = row->EY;
        // Start and end come from the same reading of the clock, so the march lasts exactly
        // `MarchNeedTime`.
        march->ST = common::secToDate(now);
        march->ET = common::secToDate(now + row->MarchNeedTime);
        // Zero stands for "no response"; arrive turns it back into an empty key.
        march->ResponseId = row->ResponseId.value_or(0);
        march->NoTorch = row->NoTorch;
        dungeonMod::drawScriptedMarch(march, isFriend);
    }
}

// The script's row has the same type as a server's reply, so it serves directly as the scene's
// parameters. Without a row the scene does not change.
void enterDungeon(int dungeonId) {
    if (const auto* base = getBaseDungeonCfg(dungeonId)) {
        show::changeMap(mapScenes::dungeon, *base);
    }
}

void goHome() {
    show::changeMap(mapScenes::home, mapScenes::HomeMapParams{});
}

void finish() {
    localDungeonView::removeMask();
    prologue.isRunning = false;
    // The callback is taken out before it runs, so it runs once at most, even if finish is reached
    // again from inside it.
    if (const auto finished = std::exchange(prologue.finished, {})) finished();
    storeFirstGuideStep([] {
        // After a countdown the home map has been asked for already; this covers an end that is
        // reached while the dungeon is still on screen.
        if (scenes::currentName() == mapScenes::dungeon) goHome();
        forceFirstGuideStep();
    });
}

void endCountdown() {
    // The timer repeats, so it has to be stopped before anything else or the next second would end
    // the countdown again.
    timer::cancel(prologue.countdown);
    localDungeonView::removeCountdown();
    Awards awards;
    for (const auto& item : getFinishItemList()) {
        awards.push_back({.Type = static_cast<enums::goodsType>(item.Type), .Id = item.Id, .Count = item.Count});
    }
    // Only shown: the server grants them as it stores the first step of the tutorial, and its answer brings the
    // goods (the common fields), so that a lost or refused upload leaves the lord with what the server holds.
    localDungeonView::showAwards(awards, [] {
        localDungeonView::setIsShowTaskPanel(true);
        goHome();
        // The dialog after the exit waits 1500 ms from the change of map.
        timer::after(noOwner, awardsToHome, [] { afterDungeonExit(prologueDungeon); });
    });
}

void startCountdown(int seconds) {
    localDungeonView::removeMask();
    localDungeonView::showCountdown(seconds);
    timer::cancel(prologue.countdown);
    // The lambda keeps its own count between ticks. With 3 seconds the screen shows 3 at once,
    // then 2, 1 and 0, and the fourth tick ends the countdown.
    prologue.countdown = timer::every(noOwner, 1s, [left = seconds]() mutable {
        --left;
        if (left >= 0) return localDungeonView::showCountdown(left);
        endCountdown();
    });
}

void closeDialog(const DialogRow& row) {
    // With no current row, further taps do nothing while the steps below run.
    prologue.currentRow.reset();
    if (row.DungeonEnter) enterDungeon(prologueDungeon);
    // A delay above zero starts the countdown, which goes home by itself at its end; otherwise the
    // change of map is immediate.
    if (row.DungeonExit) row.ExitDelay > 0 ? startCountdown(row.ExitDelay) : goHome();
    if (row.DungeonEnd) finish();
    localDungeonView::removeSpeechBox();
}

void advance() {
    const auto* row = getDialogCfg(prologue.currentRow);
    if (!row) return;
    // A copy, because closing the dialog can run the callback of finish, and the script's tables
    // need not outlive that.
    const DialogRow current = *row;
    // The phase is set before the next row is checked, so a row can open the way for its own
    // successor: setting phase 2 here lets a next row that needs phase 2 appear at once.
    if (current.SetPhase) prologue.phase = *current.SetPhase;
    if (!current.EnemyFightRecord.empty()) startMarches(current.EnemyFightRecord, false);
    if (!current.FriendFightRecord.empty()) startMarches(current.FriendFightRecord, true);
    if (current.RemoveMask) localDungeonView::removeMask();
    if (!current.NextDialog) return closeDialog(current);
    const auto* next = getDialogCfg(current.NextDialog);
    if (!next) return closeDialog(current);
    // If the phase does not match, the current row stays, and the check is made again on a later
    // call.
    if (!next->NeedPhase || *next->NeedPhase == prologue.phase) showDialog(current.NextDialog);
}

void showDialog(std::optional<int> rowId) {
    const auto* row = getDialogCfg(rowId);
    if (!row) return;
    prologue.currentRow = rowId;
    // The name is filled into a copy, so the table keeps its placeholder for the next time.
    DialogRow shown = *row;
    shown.Content = common::replaceAll(shown.Content, "{role_name}", roleName());
    if (shown.IsRole) shown.Name = roleName();
    localDungeonView::showDialogRow(shown);
}

// Changes both the stored point and the scene, so that a redraw from the stored data shows the
// stronghold empty too.
void markFallen(int x, int y, bool isOwnSide) {
    if (const auto point = mapDataMod::getPoint(x, y)) point->discipleNum = 0;
    dungeonMod::markStrongholdFallen(x, y, isOwnSide);
}

void arrive(const Row<DungeonNpcMarch>& march, bool isFriend) {
    if (const auto* arrival = getOtherArriveCfg(march->ResponseId ? std::optional(march->ResponseId) : std::nullopt)) {
        const ScriptArrival row = *arrival;
        // A lost target takes precedence over a burning one. A friend's march hits the enemy's
        // side and an enemy's march the own side, hence the negation.
        if (row.IsTargetLost) {
            markFallen(march->EX, march->EY, !isFriend);
        } else if (row.IsTargetOnFire) {
            dungeonMod::setPosOnFire(march->EX, march->EY, true);
        }
        if (row.SetPhase) prologue.phase = *row.SetPhase;
        startMarches(row.EnemyFightRecord, false);
        startMarches(row.FriendFightRecord, true);
        if (row.DialogId) timer::after(noOwner, arrivalDialogDelay, [id = row.DialogId] { showDialog(id); });
    }
    // The march and its road go away even when the script has no row for the arrival.
    if (isFriend) {
        dungeonMod::removeFriendFightWithId(march->Id);
    } else {
        dungeonMod::removeEnemyFightWithId(march->Id);
    }
    dungeonMod::removeDungeonRoad(march->Id);
}

}  // namespace

// An empty progress and the text "None" both mean that no step of the tutorial has been stored.
bool needsPrologue() {
    const auto& progress = runtime::data::Role.NewbieGuide;
    return progress.empty() || progress == "None";
}

void initLocalCfg() {
    const auto module = loaderMod::load(scriptModule);
    // If the module cannot be loaded there is no script, and each row lookup gives null.
    prologue.script = module ? std::optional(record::read<PrologueScript>(*module)) : std::nullopt;
    prologue.phase = 1;
}

// When the script has a dialog before the entry, the scene does not open here but from the row
// that carries `DungeonEnter`, as that dialog closes. Otherwise it opens straight away.
void enterLocalDungeon(int dungeonId, std::function<void()> finished) {
    prologue.isRunning = true;
    initLocalCfg();
    prologue.finished = std::move(finished);
    localDungeonView::showMask();
    localDungeonView::removeSpeechBox();
    if (const auto* link = getPreEnterCfg(dungeonId); link && link->DialogId) {
        return showDialog(link->DialogId);
    }
    enterDungeon(dungeonId);
}

void afterDataInit(int extraCfgId) {
    // A server's instance may carry the field too: without the script there is nothing to start, and no mask.
    if (!prologue.script) return;
    localDungeonView::setIsShowTaskPanel(false);
    localDungeonView::showMask();
    const auto* extra = getExtraCfg(extraCfgId);
    if (!extra) return;
    const ScriptExtra row = *extra;
    startMarches(row.EnemyFightRecord, false);
    startMarches(row.FriendFightRecord, true);
    if (row.DialogId) showDialog(row.DialogId);
}

// Answers an attack order from the script, in the form of the server's reply and before this
// function returns. For an unknown key the callback is not called.
void localDungeonMarch(int marchResponseId, netProtocol::Callback<dungeonData::AttackReply> callback) {
    const auto* row = getMarchResponseCfg(marchResponseId);
    if (!row || !callback) return;
    dungeonData::AttackReply reply;
    // Up to three marches may be out, and the rows of the list are told apart by their ids.
    reply.FightId = row->FightId + "-" + std::to_string(++prologue.marchCount);
    reply.ResponseId = row->ResponseId;
    reply.EndTime = common::secToDate(serverClock::now() + row->MarchNeedTime);
    callback(reply);
}

void handleAfterLocalDungeonFight(const Row<DungeonMarch>& march, const dungeonData::Release& release) {
    if (const auto* row = getAtkResponseCfg(march->ResponseId)) {
        // Must precede the next line, which overwrites the arrival time that becomes the start of
        // the way back.
        march->StartTime = march->EndTime;
        march->EndTime = common::secToDate(serverClock::now() + row->MarchNeedTime);
        march->Status = row->Status;
        if (row->IsTargetLost) markFallen(march->TargetX, march->TargetY, false);
    }
    // Runs with or without a row, as the caller counts on one release for each march.
    if (release) release();
    dungeonMod::updateMapElement();
}

// Rebuilds the returning army from the slots of the march itself, as the script reports no losses.
// Empty slots are left out, and the shorter of the two lists sets the limit.
void handleAfterLocalDungeonReturn(const Row<DungeonMarch>& march, const dungeonData::Release& release) {
    dungeonData::AttackReturn reply;
    for (std::size_t slot = 0; slot < march->ArmyNumList.size() && slot < march->ArmyTypeList.size(); ++slot) {
        if (march->ArmyNumList[slot] > 0) reply.ReturnArmy[march->ArmyTypeList[slot]] = march->ArmyNumList[slot];
    }
    // The delay lets `release` run first; the handler then removes the march. Reply and march are
    // captured by value, since this function has ended by then.
    timer::after(noOwner, returnDeferral, [reply, march] { dungeonMod::handleAfterDungeonReturn(reply, march); });
    if (release) release();
}

void handleAfterLocalDungeonEnemyArrive(const Row<DungeonNpcMarch>& march) {
    arrive(march, false);
}

void handleAfterLocalDungeonFriendArrive(const Row<DungeonNpcMarch>& march) {
    arrive(march, true);
}

// With a dialog, finish is left to a row that carries `DungeonEnd`; without one it comes at once.
void afterDungeonExit(int dungeonId) {
    if (const auto* link = getAfterExitCfg(dungeonId); link && link->DialogId) {
        return showDialog(link->DialogId);
    }
    finish();
}

void tapSpeechBox() {
    if (prologue.isBusy) return;
    const auto* row = getDialogCfg(prologue.currentRow);
    if (!row) return;
    prologue.isBusy = true;
    const auto ready = [] { prologue.isBusy = false; };
    // Both delays are read before advance, which may replace or drop the script that `row` points
    // into.
    const Millis stay{row->StayDelay.value_or(0)};
    const Millis delay{row->DelayTime.value_or(0)};
    if (row->SpeedX && row->SpeedY) {
        const double vx = *row->SpeedX;
        const double vy = *row->SpeedY;
        // With a stay, the dialog moves on first and the map follows: a stay of 500 and a delay of
        // 800 free the box after 1300 ms. Without one, the map moves first and the dialog advances
        // after the delay.
        if (row->StayDelay) {
            advance();
            timer::after(noOwner, stay, [vx, vy, delay, ready] {
                dungeonMod::moveDungeonMap(vx, vy);
                timer::after(noOwner, delay, ready);
            });
        } else {
            dungeonMod::moveDungeonMap(vx, vy);
            timer::after(noOwner, delay, [ready] {
                advance();
                ready();
            });
        }
    } else if (row->StayDelay) {
        advance();
        timer::after(noOwner, stay, ready);
    } else {
        advance();
        ready();
    }
}

void cleanCfg() {
    // The handle lies in the state that the next line replaces, so the timer must be cancelled
    // while it is still known. A pending `finished` callback is dropped without being called.
    timer::cancel(prologue.countdown);
    prologue = {};
    localDungeonView::removeSpeechBox();
    localDungeonView::forgetPortraits();
    localDungeonView::removeMask();
    localDungeonView::removeCountdown();
}

bool checkDungeonIsDoing() {
    return prologue.isRunning;
}

const DungeonReply* getBaseDungeonCfg(std::optional<int> dungeonId) {
    return rowOf(&PrologueScript::dungeonBaseCfg, dungeonId);
}

const DialogLink* getPreEnterCfg(std::optional<int> dungeonId) {
    return rowOf(&PrologueScript::preEnterCfg, dungeonId);
}

const DialogLink* getAfterExitCfg(std::optional<int> dungeonId) {
    return rowOf(&PrologueScript::afterExitCfg, dungeonId);
}

const ScriptExtra* getExtraCfg(std::optional<int> extraCfgId) {
    return rowOf(&PrologueScript::extraCfg, extraCfgId);
}

const ScriptMarch* getOtherFightRecordCfg(std::optional<int> marchId) {
    return rowOf(&PrologueScript::otherFightRecordCfg, marchId);
}

const MarchResponse* getMarchResponseCfg(std::optional<int> marchResponseId) {
    return rowOf(&PrologueScript::marchResponseCfg, marchResponseId);
}

const AttackResponse* getAtkResponseCfg(std::optional<int> responseId) {
    return rowOf(&PrologueScript::atkResponseCfg, responseId);
}

const ScriptArrival* getOtherArriveCfg(std::optional<int> responseId) {
    return rowOf(&PrologueScript::otherArriveCfg, responseId);
}

const DialogRow* getDialogCfg(std::optional<int> dialogId) {
    return rowOf(&PrologueScript::dialogCfg, dialogId);
}

const std::vector<ScriptAward>& getFinishItemList() {
    return getScript().finishItemList;
}

int getDungeonPhase() {
    return prologue.phase;
}

void setDungeonPhase(int phase) {
    prologue.phase = phase;
}

const PrologueScript& getScript() {
    // The empty script lets callers such as getFinishItemList return a reference to an empty list
    // when nothing is loaded.
    static const PrologueScript none;
    return prologue.script ? *prologue.script : none;
}

}  // namespace localDungeonMod
