/*
 * Reads and holds the alliance's design tables, with a rank's rights kept as a map by column name.
 */
#include "game/alliance/model/allianceTables.h"

bool AllianceAuthRow::holds(const std::string& right) const {
    const auto found = rights.find(right);
    // A column that the row lacks counts as a right not held, as does any value but 1.
    return found != rights.end() && found->second == 1;
}

void fromValue(const Value& value, AllianceAuthRow& row) {
    record::merge(row.AuthLv, value["AuthLv"]);
    record::merge(row.rights, value);
    // The merge takes in every column. Left there, the leader's AuthLv of 1 would read as a right.
    row.rights.erase("AuthLv");
}

namespace getSetting {
DesignTable<AllianceAuthRow> TcAllianceAuth{"TcAllianceAuth"};
DesignTable<AllianceDonateRow> TcAllianceDonate{"TcAllianceDonate"};
DesignTable<AllianceFlagRow> TcAllianceFlag{"TcAllianceFlag"};
DesignTable<AllianceGoalRow> TcAllianceGoal{"TcAllianceGoal"};
DesignTable<AllianceLevelRow> TcAllianceLevel{"TcAllianceLevel"};
DesignTable<AllianceStageRow> TcAllianceStage{"TcAllianceStage"};
DesignTable<AllianceTextRow> TcAllianceText{"TcAllianceText"};
DesignTable<MysteryChapterRow> TcAllnMystery{"TcAllnMystery"};
}  // namespace getSetting
