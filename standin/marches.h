#pragma once

#include <initializer_list>

#include "core/enums/march.h"
#include "standin/game.h"

// The player's armies (`TbFightRecord`) and spies (`TbSpyRecord`). A step ends when the client asks about it, but the
// next one is timed from the moment that it was due, so a march loses no time while the player is away.
namespace standin {

bool hasStatus(const Value& march, std::initializer_list<enums::fightStatus> statuses);
/// The army with the request's `FightId`.
Value& requireMarch(Game& game, const Value& request);
/// The same, or else the spy.
Value& requireMarchOrSpy(Game& game, const Value& request);
void requireFreeQueue(Game& game);
/// Refuses, with the `Stat` that the client takes for "not yet", while the step has time left.
void requireDue(Game& game, const Value& march, int stat = 1);
Value* findGatherer(Game& game, const Value& x, const Value& y);

double distanceFromCity(Game& game, const Value& x, const Value& y);
/// One way, for an army's record.
Seconds travelTime(Game& game, const Value& march);

/// Starts the next step where the present one ends, or now if that is earlier.
void beginStep(Game& game, Value& march, enums::fightStatus status, Seconds span);
void sendHome(Game& game, Value& march);
/// Gives the guards back to the city and drops the record; returns their numbers by type.
Value disband(Game& game, Value march);

/// The army at a mine stays until it is laden or the mine is empty.
void startGathering(Game& game, Value& march, const Value& mine);
/// Loads what it has gathered so far and sends it home. Returns what is left in the mine.
std::int64_t stopGathering(Game& game, Value& march);
/// Sends every gathering army home, and lists them as {FightId, Status, EndTime}.
Value recallGatherers(Game& game);
/// The hostile marches to a tile turn back. The client drops them by itself.
void dropRaidsOn(Game& game, const Value& x, const Value& y);

/// Why the player may neither attack nor spy on that point; empty when nothing forbids it.
std::string truceWith(Game& game, const Value& point);
/// Settles an army's arrival. Its record may be gone afterwards.
void settleArrival(Game& game, Value& march, Value& reply);

/// The `Stat` of an arrival.
namespace arrival {
enum { cityTaken, defeated, turnedBack, notYet, gathering, mineTaken, monsterSlain, monsterHeld };
enum { towerStormed = 9, guarding };
}  // namespace arrival

}  // namespace standin
