#pragma once

#include <vector>

#include "standin/game.h"

// What stands on the world map. Mines and monsters follow from the tile's coordinates and the client's own layers; the
// rest comes from the save. A point is a record with `Kind`, `Id`, `X` and `Y`, and by kind:
//
//     "mine"        ResType, Lv, ResNum, and Holder: the Rid of a neighbour who gathers there
//     "monster"     Type, Lv, InitArmyNum, RestArmyNum
//     "dynMonster"  the same, with ShowType (1 a monster, 2 a fort) and ShowCfg
//     "city"        a row of `Neighbours`, or the same fields of the player; its Id is the Rid
//     "office"      AllianceId, Name, ShortName
//     "tower"       Rid, Status, Durable, TotalDurable, VisibleRange
//
// The area fetch also reports the road rows in `game.hidden["Roads"]` that have not ended.
namespace standin {

/// Absent when nothing stands there.
Value pointAt(Game& game, int x, int y);
Value findPoint(Game& game, const Value& id);
/// Within the world, with nothing fixed and no point on it.
bool isOpenLand(Game& game, int x, int y);

/// What marches and reports call a point, and the level that they give it.
std::string nameOf(Game& game, const Value& point);
int levelOf(const Value& point);

/// The player or a neighbour as a "city" point; absent for nobody.
Value lordOf(Game& game, const Value& rid);
/// The player's own alliance; empty outside one.
std::string ownAllianceId(Game& game);
bool isAllied(Game& game, const Value& allianceId);

// These two are for all points but cities and the player's own towers and headquarters, which have their own records.
void changePoint(Game& game, int x, int y, const Value& fields);
/// The point is back, as new, once the span has passed.
void removePoint(Game& game, int x, int y, Seconds span = 1800);

/// Every point of the square.
std::vector<Value> pointsAround(Game& game, int x, int y, int halfWidth);

/// Every tower and headquarters of the world.
std::vector<Value> builtPoints(Game& game);

/// The highest levels in each of the rings of equal breadth round the world's centre, from the outermost inwards.
struct BandLevels {
    int mine;
    int monster;
};
inline constexpr BandLevels bandLevels[] = {{2, 9}, {2, 12}, {3, 15}, {3, 18}, {4, 21}, {4, 24}, {5, 27}, {6, 30}};

/// What a monster of that level may drop, as award triples.
Value monsterDrops(int level);

}  // namespace standin
