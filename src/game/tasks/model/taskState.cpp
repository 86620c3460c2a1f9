#include "game/tasks/model/taskState.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/alliance/model/allianceRecords.h"
#include "game/city/model/buildingOutput.h"
#include "game/city/model/buildingRecords.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/techRecords.h"
#include "game/trials/model/lostSkillRecords.h"

namespace taskLogicMod {
namespace {

using namespace runtime::data;

/// `ST` of a condition on the state.
enum Check { field = 1, bestRow = 2, rowCount = 3, output = 4, fightPower = 5, trialPassed = 6 };

template <auto& table>
Value copyOf() {
    return record::write(table);
}

const std::map<std::string, Value (*)()> namedTables{
    {"TbRole", copyOf<Role>},
    {"TbRoleDynamicData", copyOf<Role>},
    {"Role", copyOf<Role>},
    {"TbUpgradeableBuilding", copyOf<TbHomeBuilding>},
    {"TbHomeBuilding", copyOf<TbHomeBuilding>},
    {"TbResourceBuilding", copyOf<TbResourceBuilding>},
    {"TbTechLevel", copyOf<TbTechLevel>},
    {"TbDisciple", copyOf<TbDisciple>},
    {"TbItem", copyOf<TbItem>},
    {"TbFightRecord", copyOf<TbFightRecord>},
    {"TbLostSkill", copyOf<TbLostSkill>},
    {"TbAlliance", copyOf<TbAlliance>},
    {"TbAllianceMember", copyOf<TbAllianceMember>},
};

Judgement reaching(const TaskCondition& condition, std::int64_t value) {
    const auto threshold = condition.CdtV.asInt64();
    return {value >= threshold, value, condition.Num.asInt64(threshold)};
}

std::int64_t filterMatches(const TaskCondition& condition, const Value& row) {
    return std::ranges::count(condition.FltV, row[condition.FltK]);
}

Judgement judgeBestRow(const TaskCondition& condition, const Value& rows) {
    Judgement best = reaching(condition, 0);
    best.isMet = false;
    for (const Value& row : rows.items()) {
        if (filterMatches(condition, row) == 0) continue;
        best = reaching(condition, std::max(*best.current, row[condition.CdtK].asInt64()));
        if (best.isMet) break;
    }
    return best;
}

Judgement judgeRowCount(const TaskCondition& condition, const Value& rows) {
    const bool hasFilter = !condition.FltK.empty() && !condition.FltV.empty();
    const bool hasThreshold = !condition.CdtK.empty() && !condition.CdtV.isAbsent();
    std::int64_t count = 0;
    for (const Value& row : rows.items()) {
        if (hasThreshold && row[condition.CdtK].asNumber() < condition.CdtV.asNumber()) continue;
        count += hasFilter ? filterMatches(condition, row) : 1;
    }
    Judgement judgement = reaching(condition, count);
    judgement.isMet = !condition.Num.isAbsent() && count >= condition.Num.asInt64();
    return judgement;
}

bool hasPassedTrial(const TaskCondition& condition, const Value& rows) {
    const int wanted = condition.CdtV.at(1).asInt();
    return std::ranges::any_of(rows.items(), [&](const Value& row) {
        const int level = row["Level"].asInt();
        return row["TrainClass"] == condition.CdtV.at(0) &&
               (level > wanted || (level == wanted && row["IsPass"].asInt() != 1));
    });
}

}  // namespace

Judgement judgeTable(const TaskCondition& condition, const Value& table) {
    if (table.isAbsent()) return {};
    switch (condition.ST) {
        case field:
            return reaching(condition, table[condition.CdtK].asInt64());
        case bestRow:
            return judgeBestRow(condition, table);
        case rowCount:
            return judgeRowCount(condition, table);
        default:
            return {.isMet = hasPassedTrial(condition, table)};
    }
}

Judgement StateView::judge(const TaskCondition& condition) {
    switch (condition.ST) {
        case field:
        case bestRow:
        case rowCount:
        case trialPassed:
            return judgeTable(condition, table(condition.TbName));
        case output:
            return reaching(condition, nth(buildingMod::getAllResourceOutput(), condition.ResType.asInt()));
        case fightPower:
            return reaching(condition, fightPowerMod::getCurrentFightPower());
        default:
            return {.current = 0, .target = reaching(condition, 0).target};
    }
}

const Value& StateView::table(const std::string& name) {
    const auto [entry, isNew] = tables_.try_emplace(name);
    if (const auto source = namedTables.find(name); isNew && source != namedTables.end())
        entry->second = source->second();
    return entry->second;
}

}  // namespace taskLogicMod
