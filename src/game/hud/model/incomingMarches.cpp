/*
 * Settles marches of other players whose arrival date has passed, by asking the server how they
 * ended and applying the answer to the runtime tables, the map and the reports. settleNext picks a
 * due march and opens a question on the check; the reply's `Stat` then selects the branch that
 * finishes a battle, sends a spy home, waits longer or drops the march. Battles share two steps:
 * recordBattle files the report and books the wounded, and finishBattle recounts the guards,
 * forgets the attacker and refreshes the display. What is particular to a city, field or tower
 * battle happens between the two.
 */
#include "game/hud/model/incomingMarches.h"

#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/friendDefendMod.h"
#include "game/common/model/show.h"
#include "game/hud/model/deadlines.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/runtimeLookups.h"
#include "game/rules/troopCounts.h"
#include "game/services/model/gateMod.h"
#include "game/shop/model/roleRtUtils.h"
#include "game/world/model/actions.h"
#include "game/world/model/formationRules.h"
#include "game/world/model/marchRtUtils.h"
#include "game/world/model/watchTowerMod.h"
#include "game/world/model/worldMapLogicMod.h"
#include "platform/timer.h"

namespace incomingMarches {
namespace {

using enums::fightStatus;
using runtime::data::Role;
using OnSettled = CompletionCheck::OnSettled;

/// How long the battle at the city is seen to rage before its result shows.
constexpr Millis battleTime = 1600ms;
// Added to the server's present time when a hostile march is not yet settled. At 1000 the new date
// is 1005, and as a march is due only once its date has passed, it comes up again from 1006.
constexpr std::int64_t graceSeconds = 5;

// The `Stat` of a reply about a hostile arrival. A code that is not listed here falls through the
// switch in applyHostileResult and is shown as a refusal.
enum class HostileResult {
    cityBattle = 0,
    fieldBattle = 1,
    notYet = 2,
    turnedBack = 3,
    spied = 4,
    towerBattle = 5,
    gone = 10
};
enum class AlliedResult { stationed = 0, notYet = 1, turnedBack = 2 };

/// The allied garrison that fought for the city; without lists when none of it is left.
struct GarrisonLeft {
    std::string FightId;
    std::optional<std::vector<int>> ArmyTypeList;
    std::optional<std::vector<std::int64_t>> ArmyNumList;
};
RECORD(GarrisonLeft, FightId, ArmyTypeList, ArmyNumList)

struct Defence {
    // Fields that are optional change nothing when the reply lacks them, so one record serves
    // city, field and tower battles alike.
    ReportEntry BattleShortReport;
    TroopMap HurtArmy;
    TroopMap DeadArmy;
    std::vector<std::int64_t> ResNumList;
    std::optional<CityGate> TbCityGate;
    std::string SelfFightRecordId;
    Formation NewArmy;
    std::optional<std::string> NewEndTime;
    std::optional<std::int64_t> Durable;
    std::optional<std::string> FireEndTime;
    std::optional<int> BadaoLevel;
    std::optional<std::int64_t> BadaoExp;
    std::optional<GarrisonLeft> FriendArmyInfo;
};
RECORD(Defence, BattleShortReport, HurtArmy, DeadArmy, ResNumList, TbCityGate, SelfFightRecordId, NewArmy, NewEndTime,
       Durable, FireEndTime, BadaoLevel, BadaoExp, FriendArmyInfo)

void forget(const IncomingMarch& march) {
    rtUtils::enemyFight::removeEnemyFight(march.Id);
    worldMapLogicMod::updateMapElement();
}

/// What every battle starts with.
Defence recordBattle(const Value& reply, enums::reportType kind) {
    auto defence = record::read<Defence>(reply);
    auto& report = defence.BattleShortReport;
    report.ReportType = kind;
    // A reply that names no winner counts as a successful defence. finishCityBattle relies on this
    // value being filled in when it chooses between fire and smoke.
    report.IsWinner = report.IsWinner.value_or(1);
    fileReport(report);
    logicMod::handleDiscipleHurt(defence.HurtArmy);
    return defence;
}

void updateGarrison(const GarrisonLeft& left) {
    // One missing list is enough to drop the garrison; the lists are only replaced together, so
    // that types and numbers stay in step.
    if (!left.ArmyTypeList || !left.ArmyNumList) return friendDefendMod::removeDefendFight(left.FightId);
    if (const auto garrison = friendDefendMod::getDefendFgihtById(left.FightId)) {
        garrison->ArmyTypeList = *left.ArmyTypeList;
        garrison->ArmyNumList = *left.ArmyNumList;
    }
}

void finishBattle(const Defence& defence, const IncomingMarch& attacker) {
    // The totals are recounted after the callers have booked the losses; recounting earlier would
    // leave them at the strength before the battle.
    for (const auto& guards : runtime::data::TbDisciple) {
        guards->Total = logicMod::getDiscipleTotalNum(guards->DiscipleType);
    }
    if (defence.FireEndTime) Role.FireEndTime = *defence.FireEndTime;
    // Level and experience are taken over only as a pair, since experience without its level would
    // be counted against the wrong one.
    if (defence.BadaoLevel && defence.BadaoExp) {
        Role.BadaoLevel = *defence.BadaoLevel;
        Role.BadaoExp = *defence.BadaoExp;
    }
    if (defence.FriendArmyInfo) updateGarrison(*defence.FriendArmyInfo);
    forget(attacker);
    show::badges();
    fightPowerMod::updateTxtFightPower();
}

void finishCityBattle(const Defence& defence, const IncomingMarch& attacker) {
    worldMapLogicMod::setPlayerBattle(Role.X, Role.Y, false);
    // The wounded and the dead are both taken off the guards here. recordBattle has already
    // entered the wounded as hurt, so this must not be repeated there.
    logicMod::handleDiscipleReduce(defence.HurtArmy);
    logicMod::handleDiscipleReduce(defence.DeadArmy);
    rtUtils::role::resetAllResNum(defence.ResNumList);
    if (defence.TbCityGate) gateMod::updateTbCityGate(*defence.TbCityGate);
    finishBattle(defence, attacker);

    const bool hasHeld = defence.BattleShortReport.IsWinner != 0;
    // A lost city is set on fire. A held one has its fire cleared and then gets smoke instead.
    worldMapLogicMod::setPosOnFire(Role.X, Role.Y, !hasHeld);
    if (hasHeld) worldMapLogicMod::setPosOnSmoke(Role.X, Role.Y);
}

void finishFieldBattle(const Defence& defence, const IncomingMarch& attacker) {
    const auto army = logicMod::getFightRecordData(defence.SelfFightRecordId);
    // If nothing of the army is left, its own record goes, along with hostile marches on that
    // point, and the point passes to another occupant. Survivors keep their record with the new
    // formation, and a new end date if one was sent. Without a record of the army only the common
    // ending runs.
    if (army && logicMod::checkIfFormationAlldie(defence.NewArmy)) {
        rtUtils::fightRecord::removeFightRecord(army->Id);
        rtUtils::enemyFight::removeEnemyFightToXY(attacker.EX, attacker.EY);
        worldMapLogicMod::setResPosOccupy(attacker.EX, attacker.EY, worldMapLogicMod::Occupier::other);
    } else if (army) {
        if (defence.NewEndTime) army->EndTime = *defence.NewEndTime;
        rtUtils::fightRecord::updateFightRecordWithFormation(army, defence.NewArmy);
    }
    finishBattle(defence, attacker);
}

void finishTowerBattle(const Defence& defence, const IncomingMarch& attacker) {
    const auto tower = watchTowerMod::getTowerInfoByXY(attacker.EX, attacker.EY);
    // An empty optional does not equal 0, so a reply without `Durable` neither removes the tower
    // nor changes it. Only an explicit 0 takes it off the map.
    if (defence.Durable == 0) {
        watchTowerMod::removeTowerByXY(attacker.EX, attacker.EY);
        worldMapLogicMod::removePoint(attacker.EX, attacker.EY);
    } else if (tower && defence.Durable) {
        tower->Durable = *defence.Durable;
    }
    finishBattle(defence, attacker);
}

void sendSpyHome(const IncomingMarch& spy) {
    // The way here must leave the map first: a second road of the same id would not be drawn.
    forget(spy);
    worldMapLogicMod::addNewOtherMarchData(spyWayHome(spy));
}

void applyHostileResult(const Value& reply, const Row<IncomingMarch>& march, const OnSettled& settle) {
    using enum enums::reportType;
    const Reply status = readStatus(reply);
    const auto result = static_cast<HostileResult>(status.Stat);
    // A city battle keeps its question open until the timer below has run. Until then isAsking
    // holds back the next march, so this one cannot be asked about again while its battle is still
    // being shown.
    if (result != HostileResult::cityBattle) settle(false);

    switch (result) {
        case HostileResult::cityBattle:
            // recordBattle runs at once, while the capture is built: the report is filed and the
            // wounded are booked before the wait. Resources, fire and the removal of the march
            // follow 1.6 s later.
            timer::after(noOwner, battleTime, [defence = recordBattle(reply, BATTLE_REPORT), march, settle] {
                settle(false);
                finishCityBattle(defence, *march);
            });
            return;
        case HostileResult::fieldBattle:
            return finishFieldBattle(recordBattle(reply, BATTLE_REPORT), *march);
        case HostileResult::towerBattle:
            return finishTowerBattle(recordBattle(reply, TOWER_FIGHT_REPORT), *march);
        case HostileResult::notYet:
            // Moving the date also lets another march become the earliest one, so a delayed
            // arrival does not hold up the rest.
            march->ET = common::secToDate(serverClock::now() + graceSeconds);
            return;
        case HostileResult::turnedBack:
            worldMapLogicMod::setPlayerBattle(Role.X, Role.Y, false);
            return forget(*march);
        case HostileResult::spied:
            fileReport(record::read<ReportEntry>(reply));
            sendSpyHome(*march);
            return show::badges();
        case HostileResult::gone:
            return forget(*march);
    }
    netProtocol::showRefusal(status);
}

void resolveHostile(const Row<IncomingMarch>& march, CompletionCheck& check) {
    // Such a march is dropped without a question, so the check stays free and settleNext can still
    // go on to a reinforcement in the same call.
    if (march->Status == fightStatus::DEFEND_FRIEND) return forget(*march);
    const auto settle = check.begin();
    worldActions::hostileArrival.exchange(
        {.FightRecordId = march->Id, .IsSpy = march->Status == fightStatus::GO_SPY ? 1 : 0},
        [march, settle](const Value& reply) { applyHostileResult(reply, march, settle); }, [settle] { settle(false); });
}

// On `notYet` the date stays as it was, unlike for hostile marches. The march therefore remains
// due, and the limit in takeAsk is what ends the questions.
void applyAlliedResult(const worldActions::ReinforcementReply& reply, IncomingMarch& march) {
    switch (static_cast<AlliedResult>(reply.Stat)) {
        case AlliedResult::stationed:
            march.Status = fightStatus::DEFEND;
            march.ArmyTypeList = reply.ArmyTypeList;
            march.ArmyNumList = reply.ArmyNumList;
            return worldMapLogicMod::updateMapElement();
        case AlliedResult::notYet:
            return;
        case AlliedResult::turnedBack:
            friendDefendMod::removeDefendFight(march.Id);
            return worldMapLogicMod::updateMapElement();
    }
    netProtocol::showRefusal(reply);
}

void resolveAllied(const Row<IncomingMarch>& march, CompletionCheck& check) {
    const auto settle = check.begin();
    const auto onReply = [march, settle](const worldActions::ReinforcementReply& reply) {
        settle(false);
        applyAlliedResult(reply, *march);
    };
    // The same handler takes accepted and refused replies, because codes such as `notYet` and
    // `turnedBack` are ordinary results here. applyAlliedResult sorts out the real refusals.
    worldActions::alliedArrival.send({.FightRecordId = march->Id}, onReply, onReply, [settle] { settle(false); });
}

}  // namespace

IncomingMarch spyWayHome(IncomingMarch spy) {
    const auto arrival = common::dateToSec(spy.ET);
    const auto travelSeconds = arrival - common::dateToSec(spy.ST);
    spy.Status = fightStatus::SPY_RETURN;
    // The old arrival becomes the new start. A spy that left at 100 and arrived at 160 travels
    // home from 160 to 220. The argument is a copy, so the caller's march keeps its dates.
    spy.ST = std::exchange(spy.ET, common::secToDate(arrival + travelSeconds));
    return spy;
}

void settleNext(CompletionCheck& check) {
    const auto isDue = [&check](const Row<IncomingMarch>& march) {
        // takeAsk comes last because it counts: a march that is not due, or that meets an open
        // question, must not use up one of its asks. The check is read anew for each march, so a
        // hostile question just opened keeps the reinforcement waiting.
        return march && !check.isAsking() && deadlines::secondsLeft(march->ET) < 0 && deadlines::takeAsk(*march);
    };
    if (const auto hostile = logicMod::getRecentEnemyFight(); isDue(hostile)) resolveHostile(hostile, check);
    if (const auto allied = logicMod::getRecentFriendFight(); isDue(allied)) resolveAllied(allied, check);
}

void fileReport(ReportEntry report) {
    // These fields overwrite whatever the server sent, so a report filed here shows the player as
    // the defender, is unread and bears the server's time.
    report.IsAttacker = 0;
    report.HasRead = 0;
    report.ReportTime = serverClock::nowText();
    rtUtils::report::insertNewAllReport(std::move(report));
}

void sendBack(const Row<IncomingMarch>& garrison, std::function<void()> sentBack) {
    worldActions::sendBackGarrison.send({.FightId = garrison->Id}, [garrison, sentBack](const Reply&) {
        // The garrison leaves the list before the callback runs, so a view that redraws itself
        // there no longer finds it. The callback may be empty.
        friendDefendMod::removeDefendFight(garrison->Id);
        if (sentBack) sentBack();
    });
}

}  // namespace incomingMarches

namespace logicMod {

Row<IncomingMarch> getRecentEnemyFight() {
    using enums::fightStatus;
    const auto ownAlliance = allianceMod::getAllianceInfo();
    return earliest(runtime::data::TbEnemyFight, &IncomingMarch::ET, [&](const IncomingMarch& march) {
        // Without an alliance there are no allies to leave out, so the search covers the whole
        // table.
        if (!ownAlliance) return true;
        return march.AllianceId != *ownAlliance && march.Status != fightStatus::DEFEND_FRIEND &&
               march.Status != fightStatus::DOING_DEFEND_FRIEND;
    });
}

}  // namespace logicMod
