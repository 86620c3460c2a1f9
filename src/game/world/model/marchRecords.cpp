/*
 * Holds the role's lists of marches and fills them from the login data. The reader registered at
 * the bottom calls `readMarches` in the `records` step. It copies the own marches first, then
 * merges the spies into that same list, then copies the hostile, friendly and defending ones.
 */
#include "game/world/model/marchRecords.h"

#include "core/runtime/roleData.h"
#include "game/login/model/loginData.h"

namespace runtime {
namespace data {
ROLE_DATA(TbFightRecord);
ROLE_DATA(TbEnemyFight);
ROLE_DATA(TbFriendFight);
ROLE_DATA(TbDefendArmy);
}  // namespace data

Row<IncomingMarch> getEnemyFight(const std::string& id) {
    return findRow(data::TbEnemyFight, &IncomingMarch::Id, id);
}

}  // namespace runtime

namespace {

/// Spies travel in a list of their own, but are marches like any other.
void addSpyMarches(const Value& spies) {
    using runtime::data::TbFightRecord;
    for (const auto& spy : record::read<std::vector<Value>>(spies)) {
        // Entries that are not maps are skipped, so one malformed entry does not stop the rest.
        if (!spy.isMap()) continue;
        const auto march = makeRow<FightRecord>({.Id = spy["Id"].asText(),
                                                 .Status = record::read<enums::fightStatus>(spy["Status"]),
                                                 .TargetX = spy["X"].asInt(),
                                                 .TargetY = spy["Y"].asInt(),
                                                 .StartTime = spy["StartTime"].asText(),
                                                 .EndTime = spy["EndTime"].asText()});
        // A row with the same id goes first, so a spy listed twice is kept once, in its later
        // form.
        eraseRows(TbFightRecord, &FightRecord::Id, march->Id);
        TbFightRecord.push_back(march);
    }
}

void readMarches(const Value& data) {
    using namespace runtime::data;
    using loginMod::copyIfPresent;
    copyIfPresent(TbFightRecord, data["TbFightRecord"]);
    // Follows the copy of `TbFightRecord`, so that the erase by id also covers the rows which that
    // copy brought.
    addSpyMarches(data["TbSpyRecord"]);
    copyIfPresent(TbEnemyFight, data["EnemyFightList"]);
    copyIfPresent(TbFriendFight, data["FriendFightList"]);
    copyIfPresent(TbDefendArmy, data["TbDefendArmy"]);
}

}  // namespace

const loginMod::ReadsLoginData readsMarches{loginMod::LoginStep::records, readMarches};
