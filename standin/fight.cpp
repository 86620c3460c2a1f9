/*
 * Turns two fighters into one battle record, has the battle rules decide it, and counts what each
 * side has left and lost. The player's fighter is gathered from skill ranks and buff bonuses, one
 * entry for each troop class. A live battle draws an id and a seed from the game, is decided, and
 * is then kept in the hidden part of the save. Deciding itself reads nothing of the game's state,
 * so the same fighters and seed give the same record.
 */
#include "standin/fight.h"

#include <cmath>
#include <span>

#include "game/battle/model/fight.h"
#include "standin/actions.h"

namespace standin {
namespace {

constexpr int jobCount = 4;
constexpr std::size_t battlesKept = 60;

/// The buff kinds that raise a stat on one battlefield; 0 where none does.
struct StatBuffs {
    const char* stat;
    int ofAllClasses;
    /// The other classes follow it.
    int ofFirstClass;
};

// Job 3 gets its attack from kind 47 plus kind 1 + 3 - 1 = 3. A first class of 1 thus covers the
// kinds 1 to 4, and health goes on at 5.
constexpr StatBuffs anywhere[] = {{"attack", 47, 1},  {"health", 48, 5}, {"precision", 9, 63}, {"dodge", 10, 75},
                                  {"strike", 11, 67}, {"armor", 12, 71}, {"destroy", 13, 0},   {"defend", 14, 0}};
constexpr StatBuffs inSieges[] = {{"attack", 0, 57}, {"health", 0, 86}, {"precision", 94, 0},
                                  {"strike", 95, 0}, {"armor", 96, 0},  {"dodge", 97, 0}};
constexpr StatBuffs atHome[] = {{"attack", 0, 90}, {"health", 0, 53}, {"precision", 98, 0},
                                {"strike", 99, 0}, {"armor", 100, 0}, {"dodge", 101, 0}};

double amount(Game& game, int type) {
    if (type == 0) return 0;
    const Buff bonus = buff(game, type);
    return bonus.fixed + bonus.percent;
}

void addBonuses(Game& game, int job, std::span<const StatBuffs> buffs, Value& row) {
    for (const auto& [stat, ofAllClasses, ofFirstClass] : buffs) {
        add(row[stat], amount(game, ofAllClasses) + (ofFirstClass == 0 ? 0 : amount(game, ofFirstClass + job - 1)));
    }
}

Value classBonuses(Game& game, int job, Battlefield field) {
    Value row{{"job", job}};
    addBonuses(game, job, anywhere, row);
    if (field == Battlefield::siege) addBonuses(game, job, inSieges, row);
    if (field == Battlefield::ownCity) addBonuses(game, job, atHome, row);
    return row;
}

battle::Tables shippedTables() {
    // Function statics, so each table is read once, at the first battle.
    static const auto troops = record::read<std::vector<DiscipleRow>>(table("TcDisciple"));
    static const auto halos = record::read<std::vector<HaloRow>>(table("TcHalo"));
    static const auto skills = record::read<std::vector<BattleSkillRow>>(table("TcSkill"));
    static const auto restraints = record::read<std::vector<RestrainRow>>(table("TcRestrain"));
    return {troops, halos, skills, restraints};
}

void addSide(Value& initData, const std::string& side, const Fighter& fighter) {
    initData[side] = {{"armys", fighter.armys}, {"buffs", fighter.buffs}};
    initData[side + "Info"] = {{"name", fighter.name},
                               {"lv", fighter.level},
                               {"rank", fighter.rank},
                               {"startValue", troopPower(fighter.armys)}};
}

// Survivors are matched to the original armies by index, so both lists must keep the same order.
// Losses add up by type: two slots of one type that fall from 100 to 40 and from 50 to 45 give 65.
Casualties casualtiesOf(const battle::Fight& decided, battle::Side side) {
    Casualties casualties;
    for (std::size_t index = 0; index < decided.armies[side].size(); ++index) {
        const FormationSlot& left = decided.survivors[side].at(index);
        casualties.survivors.push({{"type", left.type}, {"num", left.num}, {"pos", left.pos}});
        add(casualties.losses[std::to_string(left.type)], decided.armies[side][index].num - left.num);
    }
    return casualties;
}

}  // namespace

void store(Game& game, const FightOutcome& outcome) {
    auto& battles = game.hidden["Battles"].editItems();
    // The oldest battle makes room first, so a list of 60 stays at 60.
    if (battles.size() >= battlesKept) battles.erase(battles.begin());
    battles.push_back({{"HistoryId", outcome.historyId}, {"InitData", outcome.initData}});
}

Fighter lordWith(Game& game, const Value& armys, Battlefield field) {
    // The rank starts as an empty list because the loop pushes one entry for each job; behind the
    // default four zeros the ranks would land in the wrong places.
    Fighter lord{.armys = decoded(armys),
                 .name = game.role("NickName").asText(),
                 .level = game.role("RoleLevel").asInt(),
                 .rank = Value::list()};
    for (int job = 1; job <= jobCount; ++job) {
        const Value* skills = findRow(game.data.get("TbLostSkill"), {{"JobId", job}});
        lord.rank.push(skills ? skills->get("Rank").asInt() : 0);
        lord.buffs.push(classBonuses(game, job, field));
    }
    return lord;
}

Value slotsOf(const Value& types, const Value& numbers) {
    Value slots = Value::list();
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (numbers.at(index).asInt64() <= 0) continue;
        // The position is the place in the parallel lists, not in the result: numbers of 100, 0
        // and 50 give the positions 1 and 3.
        slots.push({{"type", types.at(index)}, {"num", numbers.at(index)}, {"pos", index + 1}});
    }
    return slots;
}

std::int64_t troopPower(const Value& armys) {
    double power = 0;
    for (const Value& slot : armys.items()) {
        const Value* troop = findRow(table("TcDisciple"), {{"DiscipleType", slot["type"]}});
        if (!troop || slot["num"].asNumber() <= 0) continue;
        // Rounded up slot by slot, so splitting counts: 16 troops with a FightPower of 1.3 give 8
        // * 1.3 = 10.4, hence 11, and two such slots give 22, not 21.
        power += std::ceil(std::pow(slot["num"].asNumber(), 0.75) * troop->get("FightPower").asNumber());
    }
    return static_cast<std::int64_t>(power);
}

FightOutcome decide(const Fighter& attacker, const Fighter& defender, std::int64_t randomSeed) {
    FightOutcome outcome;
    outcome.initData["RandomSeed"] = randomSeed;
    addSide(outcome.initData, "A", defender);
    addSide(outcome.initData, "B", attacker);

    // The rules read the same record that is handed out and stored, so a replay starts from just
    // what was decided here.
    const auto decided = battle::decide(record::read<FightInitData>(outcome.initData), shippedTables());
    outcome.attackerWon = decided.winner == battle::Side::B;
    outcome.attacker = casualtiesOf(decided, battle::Side::B);
    outcome.defender = casualtiesOf(decided, battle::Side::A);
    return outcome;
}

FightOutcome fight(Game& game, const Fighter& attacker, const Fighter& defender) {
    // The id takes its number before the seed does. With the last number at 1040 and the clock at
    // 1715767200, the id is battle-1041 and the seed 767200 + 1042 = 768242.
    const std::string historyId = game.newId("battle");
    FightOutcome outcome = decide(attacker, defender, game.now() % 1'000'000 + game.newNumber());
    outcome.historyId = historyId;
    store(game, outcome);
    return outcome;
}

}  // namespace standin
