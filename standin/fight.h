#pragma once

#include "standin/game.h"

// Fights, decided by the rules that the client replays them with. Troops are lists of slots {type, num, pos}.
namespace standin {

struct Fighter {
    Value armys;
    std::string name;
    int level = 1;
    /// Stars, by troop class.
    Value rank = Value::list({0, 0, 0, 0});
    /// Bonus rows {job, attack, health, ...}.
    Value buffs = Value::list();
};

/// Some bonuses count only in an attack on a city, or in the defence of one's own.
enum class Battlefield { open, siege, ownCity };

/// The player with these troops, which may be JSON text, and with the bonuses that the lord has now there.
Fighter lordWith(Game& game, const Value& armys, Battlefield field = Battlefield::open);
/// The slots of two parallel lists, such as `ArmyTypeList` and `ArmyNumList`.
Value slotsOf(const Value& types, const Value& numbers);
std::int64_t troopPower(const Value& armys);

struct Casualties {
    /// The slots that fought, with what is left of them.
    Value survivors = Value::list();
    /// The troops lost, by type.
    Value losses = Value::map();
};

struct FightOutcome {
    /// The `FightInitData` of a reply: side A is the defender, side B the attacker.
    Value initData;
    /// Fetches the battle again, with action 19901.
    std::string historyId;
    bool attackerWon = false;
    Casualties attacker;
    Casualties defender;
};

/// Decides and stores a battle. The troops themselves are the caller's to change.
FightOutcome fight(Game& game, const Fighter& attacker, const Fighter& defender);

/// Decides a battle with this seed of its draws, and neither stores it nor takes a number of the game's: for a fight
/// of the past, which must come out the same whatever the game has drawn. Its `historyId` is empty.
FightOutcome decide(const Fighter& attacker, const Fighter& defender, std::int64_t randomSeed);
/// Keeps a decided battle for action 19901 under this id.
void store(Game& game, const FightOutcome& outcome);

}  // namespace standin
