#pragma once

#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"

namespace logicMod {

inline constexpr int maxReports = 100;

/// The cached detail of a report that has been opened before.
Row<SpyReport> getSpyReportInfo(std::int64_t reportId);
Row<BattleReport> getBattleReportInfo(std::int64_t reportId);
Row<ReturnReport> getReturnReportInfo(std::int64_t reportId);
Row<CollectReport> getCollectReportInfo(std::int64_t reportId);
Row<MonsterReport> getMonsterReportInfo(std::int64_t reportId);

/// Drops the oldest entries beyond `maxReports`, with their cached details. The unread counters stay.
void checkTbAllReport();

/// Removes one entry; the caller lowers `reportNum`.
void deleteReportInAllReport(std::int64_t id);

}  // namespace logicMod
