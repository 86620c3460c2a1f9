// The marches that the login reply brings, spies among them.
#include "game/rules/marchRecords.h"

#include "game/common/model/loginData.h"

namespace {

/// Spies travel in a list of their own, but are marches like any other.
void addSpyMarches(const Value& spies) {
    using runtime::data::TbFightRecord;
    // Each spy becomes a march with only an id, a status, a target tile and its times; the other
    // fields keep their defaults, so there is no army in it.
    for (const auto& spy : record::read<std::vector<Value>>(spies)) {
        // Entries that are not maps are skipped, and the rest are still read.
        if (!spy.isMap()) continue;
        const auto march = makeRow<FightRecord>({.Id = WireId(spy["Id"]),
                                                 .Status = record::read<enums::fightStatus>(spy["Status"]),
                                                 .TargetX = spy["X"].asInt(),
                                                 .TargetY = spy["Y"].asInt(),
                                                 .StartTime = spy["StartTime"].asText(),
                                                 .EndTime = spy["EndTime"].asText()});
        // A march with the same id makes way for the new row, so that a lookup by id finds just
        // one.
        eraseRows(TbFightRecord, &FightRecord::Id, march->Id);
        TbFightRecord.push_back(march);
    }
}

void readMarches(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    copyIfPresent(TbFightRecord, data["TbFightRecord"]);
    // The spies come after the marches have been copied, because they are added to that same list
    // and a later copy could replace them.
    addSpyMarches(data["TbSpyRecord"]);
    copyIfPresent(TbEnemyFight, data["EnemyFightList"]);
    copyIfPresent(TbFriendFight, data["FriendFightList"]);
    copyIfPresent(TbDefendArmy, data["TbDefendArmy"]);
}

}  // namespace

// Registers the reader for the records step of the login.
const loginMod::ReadsLoginData readsMarches{loginMod::LoginStep::records, readMarches};
