/*
 * Judges conditions that name a table and its fields as text, by copying those fields into generic
 * values. StateView::judge chooses the check by ST; for the checks on a table, StateView::table
 * finds the source in namedTables, adds the fields not yet copied and passes the rows to
 * judgeTable. Output and fight power are asked from their own modules instead. Copied fields are
 * not refreshed, so a view that outlived its walk would judge old values.
 */
#include "game/tasks/model/taskState.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/city/model/buildingOutput.h"
#include "game/role/model/fightPowerMod.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingRecords.h"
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

template <class T>
constexpr bool isList = false;
// Matches the bare Rows type only, which is why addField strips the reference from decltype(table)
// before asking.
template <class T>
constexpr bool isList<Rows<T>> = true;

/// Adds one field to what the view holds of a table: to each row of a list, or to a single record. Conditions read
/// a field or two of a table, so the view copies those alone, and only once in a pass.
template <auto& table>
void addField(Value& view, const std::string& name) {
    // A list without rows is still a table, which the first field read shapes.
    if constexpr (isList<std::remove_cvref_t<decltype(table)>>) {
        if (view.isAbsent()) {
            view = Value::list();
            for (std::size_t row = 0; row < table.size(); ++row) view.push(Value::map());
        }
        // An empty name adds no field, but by now the rows have been shaped, which is enough to
        // count them.
        if (name.empty()) return;
        auto& rows = view.editItems();
        // Rows are matched by position. The view keeps the length it had at the first read, so
        // both sizes bound the loop in case the table's length has changed since.
        for (std::size_t row = 0; row < table.size() && row < rows.size(); ++row) {
            rows[row][name] = record::field(*table[row], name);
        }
    } else {
        if (view.isAbsent()) view = Value::map();
        if (!name.empty()) view[name] = record::field(table, name);
    }
}

using AddField = void (*)(Value&, const std::string&);

// Several names may lead to one table. The view is keyed by the name used, so each such name gets
// its own copy.
const std::map<std::string, AddField, std::less<>> namedTables{
    {"TbRole", addField<Role>},
    {"TbRoleDynamicData", addField<Role>},
    {"Role", addField<Role>},
    {"TbUpgradeableBuilding", addField<TbHomeBuilding>},
    {"TbHomeBuilding", addField<TbHomeBuilding>},
    {"TbResourceBuilding", addField<TbResourceBuilding>},
    {"TbTechLevel", addField<TbTechLevel>},
    {"TbDisciple", addField<TbDisciple>},
    {"TbItem", addField<TbItem>},
    {"TbFightRecord", addField<TbFightRecord>},
    {"TbLostSkill", addField<TbLostSkill>},
    {"TbAlliance", addField<TbAlliance>},
    {"TbAllianceMember", addField<TbAllianceMember>},
};

// The fields hasPassedTrial reads. The condition does not name them, so the two must be kept in
// step.
constexpr std::array trialFields{"TrainClass", "Level", "IsPass"};

// CdtV alone decides whether the condition is met; Num, if present, only replaces the target
// shown. With CdtV 10, no Num and a value of 7, the result is 7 of 10 and not met.
Judgement reaching(const TaskCondition& condition, std::int64_t value) {
    const auto threshold = condition.CdtV.asInt64();
    return {value >= threshold, value, condition.Num.asInt64(threshold)};
}

// Counts the entries of FltV equal to the row's field, so a value listed twice counts its row
// twice.
std::int64_t filterMatches(const TaskCondition& condition, const Value& row) {
    return std::ranges::count(condition.FltV, row[condition.FltK]);
}

Judgement judgeBestRow(const TaskCondition& condition, const Value& rows) {
    Judgement best = reaching(condition, 0);
    // A threshold of 0 would otherwise be met before any row has matched.
    best.isMet = false;
    for (const Value& row : rows.items()) {
        if (filterMatches(condition, row) == 0) continue;
        // Carries the highest value so far and stops at the first that suffices: with a threshold
        // of 5, matching rows at 3, 6 and 9 end at 6 of 5.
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
    // reaching compared the count with CdtV, which here is the threshold of a single row, so the
    // result is replaced. With CdtV 10, Num 3 and unfiltered rows at 12, 10 and 4, the count is 2
    // of 3 and not met. Without Num it is never met.
    judgement.isMet = !condition.Num.isAbsent() && count >= condition.Num.asInt64();
    return judgement;
}

bool hasPassedTrial(const TaskCondition& condition, const Value& rows) {
    // CdtV holds the class first, then the level: for class 2 and level 5, a row of class 2 at
    // level 6 is enough.
    const int wanted = condition.CdtV.at(1).asInt();
    return std::ranges::any_of(rows.items(), [&](const Value& row) {
        const int level = row["Level"].asInt();
        return row["TrainClass"] == condition.CdtV.at(0) &&
               (level > wanted || (level == wanted && row["IsPass"].asInt() != 1));
    });
}

}  // namespace

Judgement judgeTable(const TaskCondition& condition, const Value& table) {
    // An unknown table leaves the shown progress as it was, whereas a list without rows is judged
    // and shows 0.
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
            return judgeTable(condition, table(condition));
        case output:
            return reaching(condition, nth(buildingMod::getAllResourceOutput(), condition.ResType.asInt()));
        case fightPower:
            return reaching(condition, fightPowerMod::getCurrentFightPower());
        default:
            // An unknown check is never met and shows 0 of its target.
            return {.current = 0, .target = reaching(condition, 0).target};
    }
}

const Value& StateView::table(const TaskCondition& condition) {
    static const Value none;
    const auto source = namedTables.find(condition.TbName);
    if (source == namedTables.end()) return none;
    auto& view = tables_[condition.TbName];
    const auto read = [&](std::string_view name) {
        // Each name is recorded as it is copied, so later conditions on the same table reuse the
        // field.
        if (!view.fields.contains(name)) source->second(view.rows, *view.fields.emplace(name).first);
    };
    if (condition.ST == trialPassed) {
        std::ranges::for_each(trialFields, read);
    } else {
        // Either name may be empty; reading it still shapes the view, so a count of rows without
        // filter or threshold works.
        read(condition.FltK);
        read(condition.CdtK);
    }
    return view.rows;
}

}  // namespace taskLogicMod
