/*
 * Answers questions about alliance levels, stages, goals, skills, flags and storehouse racks from
 * the design tables and environment settings. Look-ups that return a reference go through
 * rowOrDefaults and so have a row to give even for an unknown key. Those returning an optional or
 * a Ref leave it empty instead, and the caller must test it. Nothing here changes a table or a
 * setting.
 */
#include "game/alliance/model/allianceLookups.h"

#include <algorithm>

#include "core/tables/getSettingMod.h"
#include "game/rules/rounding.h"

namespace allianceMod {
namespace {

using namespace getSetting;
using getSettingMod::getEnvCfg;

// The column to search is passed as a member pointer, so one body serves all these row types. The
// defaults are static, one per row type, because the returned reference must outlive the call.
template <class RowType>
const RowType& rowOrDefaults(const DesignTable<RowType>& table, int RowType::*key, int value) {
    static const RowType defaults{};
    const auto row = table.find(key, value);
    return row ? *row : defaults;
}

}  // namespace

const AllianceAuthRow& getAllianceAuth(int authLv) {
    return rowOrDefaults(TcAllianceAuth, &AllianceAuthRow::AuthLv, authLv);
}

const AllianceLevelRow& getAllianceLevel(int level) {
    return rowOrDefaults(TcAllianceLevel, &AllianceLevelRow::Level, level);
}

// Counting from 1, n = 2 gives MemberNum and n = 4 UpgradeNeedStage. An unknown level gives
// nothing, where getAllianceLevel would give defaults. The order of the list below is what
// callers' numbers refer to, so it must not change.
std::optional<int> getSingleAllianceLevel(int level, int n) {
    const auto row = TcAllianceLevel.find(&AllianceLevelRow::Level, level);
    if (!row) return {};
    using Values = std::vector<std::optional<int>>;
    return nth(Values{row->Level, row->MemberNum, row->GetDailyTaskLevel, row->UpgradeNeedStage}, n);
}

const AllianceStageRow& getAllianceStage(int stage) {
    return rowOrDefaults(TcAllianceStage, &AllianceStageRow::Stage, stage);
}

const AllianceGoalRow& getAllianceGoal(int id) {
    return rowOrDefaults(TcAllianceGoal, &AllianceGoalRow::Id, id);
}

std::vector<Ref<const AllianceGoalRow>> getAllianceGoalStage(int stage) {
    return TcAllianceGoal.findAll(&AllianceGoalRow::Stage, stage);
}

// Finds the goal's stage first, then counts through that stage's goals: with ids 11, 12, 13 in the
// stage, goal 12 is at place 2. Without a row for the goal, stage 1 is searched, and the result is
// empty if no id matches.
std::optional<int> getAllianceGoalIndex(int goalId) {
    const auto row = TcAllianceGoal.at(goalId);
    int place = 0;
    for (const auto& goal : getAllianceGoalStage(row ? row->Stage : 1)) {
        ++place;
        if (goal->Id == goalId) return place;
    }
    return {};
}

const AllianceDonateRow& getAllianceDonate(int donateTime) {
    return rowOrDefaults(TcAllianceDonate, &AllianceDonateRow::DonateTime, donateTime);
}

const ActiveSkillRow& getAllianceSkill(int id) {
    return rowOrDefaults(TcAllianceSkill, &ActiveSkillRow::Id, id);
}

// An empty optional means the stage has no row; an empty list inside it means the row names no
// skills.
std::optional<std::vector<int>> getAllianceSkillId(int stage) {
    const auto row = TcAllianceSkillStage.find(&AllianceSkillStageRow::Stage, stage);
    if (!row) return {};
    return row->TalentIdList;
}

Ref<const AllianceTextRow> getAllianceText(int id) {
    return TcAllianceText.find(&AllianceTextRow::Id, id);
}

// An unknown flag gets the price of the default row, so the result alone does not show that the
// flag exists.
int getFlagPrice(int flagId) {
    return rowOrDefaults(TcAllianceFlag, &AllianceFlagRow::FlagId, flagId).FlagPrice;
}

Price flagPrice(int flagId) {
    return Price::ingots(getFlagPrice(flagId));
}

Price creationPrice() {
    return Price::ingots(getEnvCfg<std::int64_t>("CreateAllianceCost", 100));
}

// Reads the same setting with the same fallback as allianceHall::afterFounded, so the flag left
// out is the one a new alliance receives. The others keep the table's order.
std::vector<int> getFlagIdTable() {
    const int defaultFlag = getEnvCfg("AllianceDefaultFlagId", 1);
    std::vector<int> ids;
    for (const auto& row : TcAllianceFlag) {
        if (row.FlagId != defaultFlag) ids.push_back(row.FlagId);
    }
    return ids;
}

int getStorehouseRackNum(int extendCount) {
    // The number of extensions comes from the server: counted wide, so that no value overflows.
    const std::int64_t initial = getEnvCfg("InitialRackNum", 0);
    const std::int64_t added = getEnvCfg("ExtendRackAddNum", 0);
    // With 20 racks at first, 5 per extension and 3 extensions, the result is 35. Narrowing to int
    // comes last, after the wide sum.
    return logicMod::toInt(initial + added * extendCount);
}

}  // namespace allianceMod
