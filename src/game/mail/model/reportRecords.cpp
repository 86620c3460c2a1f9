/*
 * Holds the report list, its counters and the cached details of five kinds of report, and empties
 * them all at logout. New entries go in at the head of the list, and one insertion raises three
 * counters together, so code that changes the list must keep runtime::report and runtime::ui in
 * step.
 */
#include "game/mail/model/reportRecords.h"

#include "core/runtime/runtime.h"
#include "game/common/model/loginData.h"
#include "game/mail/model/reportDetails.h"
#include "game/rules/rounding.h"

namespace runtime::data {
ROLE_DATA(TbAllReport);
ROLE_DATA(TbSpyReport);
ROLE_DATA(TbBattleReport);
ROLE_DATA(TbReturnReport);
ROLE_DATA(TbCollectReport);
ROLE_DATA(TbMonsterReport);
}  // namespace runtime::data

void fromValue(const Value& value, ReportTroops& troops) {
    // Reading through the base map makes record handle the plain map type instead of ReportTroops
    // itself.
    auto& counts = static_cast<std::map<int, std::int64_t>&>(troops);
    counts = record::read<std::map<int, std::int64_t>>(value);
}

Value toValue(const ReportTroops& troops) {
    return record::write(static_cast<const std::map<int, std::int64_t>&>(troops));
}

namespace rtUtils::report {

using runtime::data::TbAllReport;

void insertNewAllReport(ReportEntry entry) {
    if (getItemAllReport(entry.Id)) return;
    TbAllReport.insert(TbAllReport.begin(), makeRow(std::move(entry)));
    // The sum is formed in 64 bits, so adding one cannot overflow an int before toInt converts it.
    for (int* counter : {&runtime::report.unreadNum, &runtime::report.reportNum, &runtime::ui.unreadReportNum}) {
        *counter = logicMod::toInt(*counter + std::int64_t{1});
    }
}

Row<ReportEntry> getItemAllReport(std::int64_t id) {
    return findRow(TbAllReport, &ReportEntry::Id, id);
}

void cleanAllReport() {
    TbAllReport.clear();
    runtime::report = {};
    runtime::ui.unreadReportNum = 0;
}

}  // namespace rtUtils::report

namespace {

void clearReports() {
    using namespace runtime::data;
    // Marks the list as not fetched, which cleanAllReport leaves alone.
    runtime::ui.reportListIsGet = false;
    runtime::report = {};
    TbAllReport.clear();
    TbSpyReport.clear();
    TbBattleReport.clear();
    TbReturnReport.clear();
    TbCollectReport.clear();
    TbMonsterReport.clear();
}

}  // namespace

const loginMod::ClearsAtLogout clearsReports{clearReports};
