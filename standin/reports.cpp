#include "standin/reports.h"

#include "base/json.h"
#include "standin/rows.h"

namespace standin {

Value fileReport(Game& game, enums::reportType kind, Value fields) {
    constexpr std::size_t reportsKept = 100;
    const int id = game.newNumber();
    merge(fields, {{"Id", id}, {"ReportId", id}, {"ReportType", kind}, {"ReportTime", game.timeIn()}});
    if (fields.has("Extra")) fields["Extra"] = json::encode(fields["Extra"]);

    auto& reports = game.hidden["Reports"].editItems();
    if (reports.size() >= reportsKept) reports.erase(reports.begin());
    reports.push_back(fields);
    game.data["UnreadReportNum"] = reports.size();
    return fields;
}

}  // namespace standin
