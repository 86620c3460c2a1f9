#pragma once

#include <functional>

#include "game/rules/marchRecords.h"

/// What the mission list can order an army to do. `done` runs once the order has been carried out.
namespace missionOrders {

/// Brings a gathering or garrisoned army home.
void sendHome(Row<FightRecord> march, std::function<void()> done);

/// Whether ingots can end the march: on its way out, with its fight, or on its way home.
bool canFinish(const FightRecord& march);
/// Sends nothing once the march has gone, or has left the status for which the price was quoted.
void finishForIngots(Row<FightRecord> march, enums::fightStatus quotedStatus, std::function<void()> done);

}  // namespace missionOrders
