/*
 * Defines the two alliance technology tables and finds rows in them by technology id, with or
 * without a level.
 */
#include "game/rules/allianceTechTables.h"

namespace getSetting {
DesignTable<AllianceTechRow> TcAllianceTech{"TcAllianceTech"};
DesignTable<AllianceTechLevelRow> TcAllianceTechLevel{"TcAllianceTechLevel"};
}  // namespace getSetting

namespace allianceMod {

using namespace getSetting;

const std::vector<AllianceTechRow>& getAllianceTech() {
    return TcAllianceTech.rows();
}

const AllianceTechRow& getAllianceTech(int id) {
    // Static, so that the returned reference outlives the call. An unknown id thus reads as Id 0
    // with MaxLevel 0.
    static const AllianceTechRow defaults{};
    const auto row = TcAllianceTech.find(&AllianceTechRow::Id, id);
    return row ? *row : defaults;
}

Ref<const AllianceTechLevelRow> getTcAllianceTechLevel(int techId, std::optional<int> level) {
    // An absent level matches every row of the technology, so the first one found is taken.
    return TcAllianceTechLevel.findIf(
        [=](const AllianceTechLevelRow& row) { return row.TechId == techId && (!level || row.Level == *level); });
}

}  // namespace allianceMod
