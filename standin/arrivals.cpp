// What happens when one of the player's armies reaches its target.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/enums/goods.h"
#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/neighbours.h"
#include "standin/reports.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

namespace standin {
namespace {

using enum enums::reportType;
using enum enums::reportReturnType;

constexpr int loadBuff = 15;
constexpr int monsterExpBuff = 16;
constexpr int expPerMonsterLevel = 40;
/// Away from home, and against other lords, only so many of the fallen are saved.
constexpr int woundedInRaidsPercent = 60;
constexpr int gatherersPercent = 30;
constexpr Seconds towerRecoveryTime = 4 * 3600;
/// A report draws a band of the map's own monsters by its head.
constexpr int monsterHead = 1;

// Settles one arrival and is then done with. Each outcome sets Stat in the reply and gives the
// march its next step: the way home, guarding or gathering. The point is read once at the start,
// so point_ keeps showing the target as the army found it, even after the map has been changed.
class Arrival {
public:
    Arrival(Game& game, Value& march, Value& reply)
        : game_(game),
          march_(march),
          reply_(reply),
          x_(march["TargetX"].asInt()),
          y_(march["TargetY"].asInt()),
          point_(pointAt(game, x_, y_)) {}

    void settle() {
        const auto kind = point_["Kind"].asText();
        // The id is compared as well as the place, because another point may stand on the tile by
        // now; the army turns back instead of attacking it.
        if (point_.isAbsent() || point_["Id"].asText() != march_["TargetId"].asText()) {
            turnBack(TARGET_NO_EXIST);
        } else if (march_["IsDefend"].asInt() == 1) {
            guardCity();
        } else if (!truceWith(game_, point_).empty()) {
            // Two reasons lead to a truce: a protection still running is reported as such, and any
            // other truce as a friendly player.
            turnBack(game_.secondsUntil(point_["WarProtectEndTime"]) > 0 ? WAR_PROTECT : FRIEND_PLAYER);
        } else if (kind == "mine") {
            reachMine();
        } else if (kind == "city") {
            stormCity();
        } else if (kind == "tower") {
            stormTower();
        } else {
            fightMonster();
        }

        // Read after the branch has run, so that the client gets the status and times of the new
        // step, not those of the march that just ended.
        merge(reply_, pick(march_, {"Status", "StartTime", "EndTime"}));
        reply_["ReturnArmy"] = troopsOf(march_);
        // An army that lost everyone has nobody to send on, so it is dissolved at once. This stays
        // last, because the lines above still read the march.
        if (reply_["ReturnArmy"].size() == 0) disband(game_, march_);
    }

private:
    void report(enums::reportType kind, Value fields = {}, Value detail = {}) {
        merge(fields, pick(march_, {"TargetName", "TargetType"}));
        fields["IsAttacker"] = 1;
        reply_["BattleShortReport"] = fileReport(game_, kind, fields, std::move(detail));
    }

    /// The report of a fight, with the losses that it gave each side.
    void reportFight(enums::reportType kind, const FightOutcome& outcome, const Value& extra, Value detail = {}) {
        merge(detail,
              {{"ADeadStat", deadStat(outcome.attacker.losses)}, {"DDeadStat", deadStat(outcome.defender.losses)}});
        report(kind, {{"IsWinner", outcome.attackerWon ? 1 : 0}, {"HistoryId", outcome.historyId}, {"Extra", extra}},
               std::move(detail));
    }

    // No fight takes place here, so the army goes home with its troops unchanged.
    void turnBack(enums::reportReturnType reason) {
        reply_["Stat"] = int{arrival::turnedBack};
        report(RETURN_REPORT, {{"ReturnType", reason}});
        sendHome(game_, march_);
    }

    // Fights with the march's present troops and leaves the survivors in the march, where settle
    // later reads ReturnArmy. The losses are split by woundedPercent: at 60, 6 of 10 fallen come
    // back as wounded.
    FightOutcome attack(const Fighter& defender, int woundedPercent, Battlefield field = Battlefield::open) {
        const auto outcome = fight(game_, lordWith(game_, troopsOf(march_), field), defender);
        setTroops(march_, outcome.attacker.survivors);
        reply_["HurtArmy"] = takeLosses(game_, outcome.attacker.losses, woundedPercent).wounded;
        return outcome;
    }

    /// `lord` is the city point of the defender's lord; `spoils` go into the report's detail.
    FightOutcome attackLord(const Fighter& defender, const Value& lord, Battlefield field = Battlefield::open,
                            const std::function<Value(const FightOutcome&)>& spoils = {}) {
        const auto outcome = attack(defender, woundedInRaidsPercent, field);
        Value detail = fightSides(game_, lordOf(game_, game_.roleId()), lord, point_);
        // The spoils depend on the outcome and belong in the report, so they are worked out
        // between the fight and the filing.
        if (spoils) merge(detail, spoils(outcome));
        reportFight(BATTLE_REPORT, outcome, {{"Name", defender.name}}, detail);
        const PathGain gain = advancePath(game_, "Badao", outcome.defender.losses, reply_);
        // Needs the short report that reportFight has just put into the reply, so it cannot move
        // above it.
        creditFight(game_, reply_["BattleShortReport"], true, outcome.attackerWon, gain);
        // Merit is the number of the defender's men who fell, won or lost: 1000 before and 400
        // after give 600.
        const auto merit = headCount(defender.armys) - headCount(outcome.defender.survivors);
        add(game_.role("TotalFightExp"), merit);
        merge(reply_, {{"IsAtkPlayer", 1}, {"AddFightExp", merit}});
        return outcome;
    }

    void guardCity() {
        const Value stationed{{"Status", enums::fightStatus::DEFEND}, {"TargetId", point_["Id"]}};
        if (!isAllied(game_, point_["AllianceId"])) return turnBack(CAN_NOT_DEFEND_ENEMY);
        // A city takes one guarding army of the player. The arriving march has not begun its
        // DEFEND step yet, so the search cannot find the march itself.
        if (findRow(game_.data.get("TbFightRecord"), stationed)) return turnBack(HAS_DEFEND_GARRISON);
        reply_["Stat"] = int{arrival::guarding};
        beginStep(game_, march_, enums::fightStatus::DEFEND, 0);
    }

    void reachMine() {
        // A second army of the player does not join the first at the same mine; it turns back.
        if (findGatherer(game_, x_, y_)) return turnBack(NONE_COLLECT);
        reply_["Stat"] = int{arrival::gathering};
        // A mine without a holder goes straight to gathering. Otherwise the holder defends with
        // the gatherers' share of the army, and Stat is replaced by the result of that fight.
        if (const Value holder = lordOf(game_, point_["Holder"]); !holder.isAbsent()) {
            const bool isTaken = attackLord(armyOf(holder, gatherersPercent), holder).attackerWon;
            reply_["Stat"] = isTaken ? int{arrival::mineTaken} : int{arrival::defeated};
            if (!isTaken) return sendHome(game_, march_);
            // An empty Holder is what the map view reads as a free mine. It is cleared before the
            // player's own gathering begins.
            changePoint(game_, x_, y_, {{"Holder", ""}});
        }
        startGathering(game_, march_, point_);
    }

    void fightMonster() {
        const int level = point_["Lv"].asInt();
        const Fighter outlaws = outlawsOf(game_, point_);
        const auto outcome = attack(outlaws, 100);
        // A win counts as nobody left, whatever the outcome lists as survivors.
        const auto left = outcome.attackerWon ? 0 : headCount(outcome.defender.survivors);
        const double whole = std::max(point_["InitArmyNum"].asNumber(), 1.0);
        // The share is measured against the band's first strength, so several fights against one
        // band add up to one full reward. With 200 at first, 150 on arrival and 50 left, it is
        // 0.5; at level 10 that makes 40 * 10 * 0.5 = 200 experience before the buff.
        const double slainShare = (point_["RestArmyNum"].asNumber() - left) / whole;
        const double exp = std::floor(buff(game_, monsterExpBuff).raise(expPerMonsterLevel * level * slainShare));

        // Drops are for the fight that finishes the band, while experience is paid for any
        // progress. A share too small for one whole point adds no entry.
        Value rewards = left == 0 ? monsterDrops(level) : Value::list();
        if (exp > 0) rewards.push(Value::list({enums::goodsType::EXP, 0, exp}));
        const std::string spoils = awardText(grantAll(game_, rewards));
        const bool isDynamic = point_["Kind"].asText() == "dynMonster";
        merge(reply_, {{"Stat", outcome.attackerWon ? int{arrival::monsterSlain} : int{arrival::monsterHeld}},
                       {"IsDynNpc", isDynamic ? 1 : 0},
                       {"ArmyPercent", 100 * left / whole},
                       {"Rewards", spoils}});
        // Any band still standing reads as at least 1 %, so that only a slain one reads 0.
        reportFight(MONSTER_REPORT, outcome, {{"MLv", level}},
                    {{"MName", outlaws.name},
                     {"MLv", level},
                     {"MType", point_["Type"]},
                     {"MShowType", isDynamic ? point_["ShowType"].asInt() : monsterHead},
                     {"MX", x_},
                     {"MY", y_},
                     {"MArmyPercent", std::ceil(100 * left / whole)},
                     {"Rewards", spoils}});
        // A weakened band keeps its remaining number on the map, and the next fight starts from
        // there.
        left == 0 ? removePoint(game_, x_, y_) : changePoint(game_, x_, y_, {{"RestArmyNum", left}});
        sendHome(game_, march_);
    }

    /// A won storm carries off what the army's load holds of the city's stores, the same share of each; the stores
    /// fall by it, and the report tells it.
    void stormCity() {
        // A reference to the stored city, so that the losses, stores and fire set below stay with
        // it. point_ remains the picture from the arrival.
        Value& lord = cityOf(game_, point_["Id"]);
        Fighter defender = armyOf(lord);
        // The fighter is built from the lord as a whole, but its troops are replaced by those the
        // city has at present, so that losses from an earlier storm still count.
        defender.armys = troopsOf(lord);
        // Runs inside attackLord, after the fight and before the report. The load comes from the
        // survivors, so heavy losses mean less loot. After a defeat the loot stays at five zeros,
        // which leave the stores alone but still fill the march's Take fields.
        const auto carry = [&](const FightOutcome& outcome) {
            Value loot = Value::list({0, 0, 0, 0, 0});
            if (outcome.attackerWon) {
                loot = plunder(lord["Stock"], buff(game_, loadBuff).raise(loadOf(outcome.attacker.survivors)));
            }
            for (std::size_t i = 0; i < resourceFields.size(); ++i) {
                // Stock and loot follow the order of resourceFields and need an entry for each of
                // them.
                add(lord["Stock"].editItems().at(i), -loot.at(i).asNumber());
                march_[std::string("Take") + resourceFields[i]] = loot.at(i);
            }
            return Value{{"Rewards", ""}, {"ResNumList", loot}};
        };
        const auto outcome = attackLord(defender, lordOf(game_, point_["Id"]), Battlefield::siege, carry);
        setTroops(lord, outcome.defender.survivors);
        lord["RecoveryTime"] = game_.timeIn(cityRecoveryTime);

        reply_["Stat"] = outcome.attackerWon ? int{arrival::cityTaken} : int{arrival::defeated};
        // After a failed storm, -1 puts the end of the fire one second into the past, so the city
        // does not burn.
        lord["FireEndTime"] = game_.timeIn(outcome.attackerWon ? burningTime : -1);
        sendHome(game_, march_);
    }

    void stormTower() {
        // A tower does not fight back: the army keeps all its troops, and the report always names
        // it the winner. At zero the point is removed for the recovery time; above zero just its
        // durability falls.
        const auto left = durabilityAfterStorm(point_);
        left == 0 ? removePoint(game_, x_, y_, towerRecoveryTime) : changePoint(game_, x_, y_, {{"Durable", left}});
        merge(reply_, {{"Stat", int{arrival::towerStormed}}, {"Durable", left}});
        report(TOWER_FIGHT_REPORT, {{"IsWinner", 1}});
        sendHome(game_, march_);
    }

    // Joins awards as "type,id,count" with semicolons between them, such as "1,5,10;3,2,1". No
    // awards give an empty text.
    static std::string awardText(const Value& awards) {
        std::string text;
        for (const Value& award : awards.items()) {
            if (!text.empty()) text += ';';
            text += fmt::format("{},{},{}", award["Type"].asInt(), award["Id"].asInt(), award["Count"].asInt64());
        }
        return text;
    }

    Game& game_;
    Value& march_;
    Value& reply_;
    // Both coordinates must stay declared before point_, because members are initialised in the
    // order of their declaration and point_ is looked up with them.
    int x_;
    int y_;
    const Value point_;
};

}  // namespace

void settleArrival(Game& game, Value& march, Value& reply) {
    Arrival(game, march, reply).settle();
}

}  // namespace standin
