#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/jsonText.h"
#include "base/record.h"
#include "core/enums/mail.h"

/// What the row of some kinds of report needs besides its entry.
struct ReportExtra {
    std::string Name;  ///< Who holds the mine, or who attacked the garrison.
    int IsDefendBeAtk = 0;
    std::optional<int> ResType;  ///< What was gathered; -1 for ingots.
    std::int64_t Num = 0;
    std::optional<int> MLv;
};
RECORD(ReportExtra, Name, IsDefendBeAtk, ResType, Num, MLv)

/// An entry of the report list. The short reports in replies and pushes have the same form.
struct ReportEntry {
    std::int64_t Id = 0;
    enums::reportType ReportType = enums::reportType::BATTLE_REPORT;
    std::int64_t ReportId = 0;  ///< The key of the report's detail.
    std::string TargetName;
    int IsAttacker = 0;
    int HasRead = 0;
    std::string ReportTime;
    std::optional<int> IsWinner;
    JsonText<ReportExtra> Extra;
    int TargetType = 0;  ///< 0 a city, 1 a mine.
};
RECORD(ReportEntry, Id, ReportType, ReportId, TargetName, IsAttacker, HasRead, ReportTime, IsWinner, Extra, TargetType)

namespace runtime::data {
extern Rows<ReportEntry> TbAllReport;  ///< Newest first.
}

namespace rtUtils::report {

/// Puts the entry at the head and counts it as unread, unless its `Id` is listed already.
void insertNewAllReport(ReportEntry entry);

Row<ReportEntry> getItemAllReport(std::int64_t id);

/// Empties the list and zeroes its counters. The cached details stay.
void cleanAllReport();

}  // namespace rtUtils::report
