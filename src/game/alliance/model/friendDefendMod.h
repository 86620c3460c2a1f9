#pragma once

#include "core/hooks.h"
#include "game/rules/marchRecords.h"

/// The allied troops stationed in the own city: the entries of `TbFriendFight` whose status is `DEFEND`.
namespace friendDefendMod {

Rows<IncomingMarch> getInDefendFight();
/// The strongest first.
Rows<IncomingMarch> getSortInDefendFight();
Row<IncomingMarch> getDefendFgihtById(const std::string& id);
std::int64_t getDefendFgihtPower(const IncomingMarch& garrison);
std::int64_t getSelfDenfendNumLimit();

/// Removes the allied march, whatever its status.
void removeDefendFight(const std::string& id);

/// Turns every garrison into a march home that takes as long as its way here. Nothing is sent.
void setAllFriendDefendBack();
/// Draws a garrison's march home on the world map, answered by the world's model.
inline Hook<void(const IncomingMarch& march)> showMarchHome;

}  // namespace friendDefendMod
