#pragma once

#include "game/dungeon/model/dungeonData.h"

/// Each handler applies the server's answer about an own march whose time is up, and redraws the map.
namespace dungeonMod {

void handleAfterDungeonFight(const dungeonData::AttackArrival& reply, Row<DungeonMarch> march);
void handleAfterDungeonReturn(const dungeonData::AttackReturn& reply, Row<DungeonMarch> march);
void handleAfterDungeonSpyArrive(const dungeonData::SpyArrival& reply, Row<DungeonMarch> march);
void handleAfterDungeonSpyReturn(const Reply& reply, Row<DungeonMarch> march);

/// Asks the server, or the prologue's script, what became of an own march whose time is up, and applies it. `release`
/// runs once however that ends, and at once for a march whose status has nothing to settle.
void settleMarch(const Row<DungeonMarch>& march, const dungeonData::Release& release);

}  // namespace dungeonMod
