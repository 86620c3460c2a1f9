#include "game/contest/model/contestRecords.h"

#include "game/contest/model/lineUp.h"

void fromValue(const Value& value, ContestTroops& troops) {
    troops = {pvpMod::updateDisciple(record::read<Formation>(value))};
}
