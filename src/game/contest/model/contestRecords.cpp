#include "game/contest/model/contestRecords.h"

#include "game/contest/model/lineUp.h"
#include "game/rules/tableLookups.h"

void fromValue(const Value& value, ContestTroops& troops) {
    troops = {pvpMod::updateDisciple(record::read<Formation>(value))};
    // A troop type that the tables do not know is no troop: the reinforcement would draw a nameless row for each.
    std::erase_if(troops, [](const auto& entry) { return !logicMod::getDiscipleCfg(entry.first); });
}

void fromValue(const Value& value, SentStatus& status) {
    if (!value.toNumber()) return;
    status = static_cast<ContestStatus>(value.asInt(0));
}

Value toValue(const SentStatus& status) {
    return status.isSent ? Value(static_cast<int>(status.value)) : Value();
}

void fromValue(const Value& value, Presence& presence) {
    presence.isPresent = !value.isAbsent();
}

Value toValue(const Presence& presence) {
    return presence.isPresent ? Value(1) : Value();
}
