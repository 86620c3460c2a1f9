#include "game/contest/model/contestRecords.h"

#include "game/contest/model/lineUp.h"

void fromValue(const Value& value, ContestTroops& troops) {
    troops = {pvpMod::updateDisciple(record::read<Formation>(value))};
}

void fromValue(const Value& value, SentStatus& status) {
    if (!value.toNumber()) return;
    status = static_cast<ContestStatus>(value.asInt(0));
}

Value toValue(const SentStatus& status) {
    return status.isSent ? Value(static_cast<int>(status.value)) : Value();
}
