/*
 * Looks up cached report details and keeps the report list within maxReports. Trimming an entry
 * also drops its cached detail, chosen by the entry's kind, while deleting a single entry leaves
 * the caches and counters to the caller.
 */
#include "game/mail/model/reportRules.h"

#include "core/runtime/runtime.h"

namespace logicMod {
namespace {

using namespace runtime::data;

bool dropDetail(const ReportEntry& entry) {
    using enum enums::reportType;
    // Here the kind is known, so one cache is searched. Kinds without a cache give false.
    switch (entry.ReportType) {
        case SPY_REPORT:
            return eraseRows(TbSpyReport, &SpyReport::Id, entry.ReportId);
        case BATTLE_REPORT:
            return eraseRows(TbBattleReport, &BattleReport::ReportId, entry.ReportId);
        case RETURN_REPORT:
            return eraseRows(TbReturnReport, &ReturnReport::ReportId, entry.ReportId);
        case COLLECT_REPORT:
            return eraseRows(TbCollectReport, &CollectReport::ReportId, entry.ReportId);
        case MONSTER_REPORT:
            return eraseRows(TbMonsterReport, &MonsterReport::ReportId, entry.ReportId);
        default:
            return false;
    }
}

}  // namespace

Row<SpyReport> getSpyReportInfo(std::int64_t reportId) {
    return findRow(TbSpyReport, &SpyReport::Id, reportId);
}

Row<BattleReport> getBattleReportInfo(std::int64_t reportId) {
    return findRow(TbBattleReport, &BattleReport::ReportId, reportId);
}

Row<ReturnReport> getReturnReportInfo(std::int64_t reportId) {
    return findRow(TbReturnReport, &ReturnReport::ReportId, reportId);
}

Row<CollectReport> getCollectReportInfo(std::int64_t reportId) {
    return findRow(TbCollectReport, &CollectReport::ReportId, reportId);
}

Row<MonsterReport> getMonsterReportInfo(std::int64_t reportId) {
    return findRow(TbMonsterReport, &MonsterReport::ReportId, reportId);
}

void checkTbAllReport() {
    while (std::ssize(TbAllReport) > maxReports) {
        // The list is newest first, so the oldest entry is at the back. Its detail goes first,
        // because the lookup reads the row that pop_back removes. With 103 entries the loop runs
        // three times, and reportNum falls by up to three without going below 0.
        dropDetail(*TbAllReport.back());
        TbAllReport.pop_back();
        if (runtime::report.reportNum > 0) --runtime::report.reportNum;
    }
}

void deleteReportInAllReport(std::int64_t id) {
    // Looks the row up by id, then erases by comparing rows with the one found.
    std::erase(TbAllReport, rtUtils::report::getItemAllReport(id));
}

}  // namespace logicMod
