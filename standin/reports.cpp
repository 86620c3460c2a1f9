#include "standin/reports.h"

#include "base/json.h"
#include "standin/rows.h"

namespace standin {

Value fileReport(Game& game, enums::reportType kind, Value fields, Value detail) {
    constexpr std::size_t reportsKept = 100;
    const int id = game.newNumber();
    merge(fields, {{"Id", id}, {"ReportId", id}, {"ReportType", kind}, {"ReportTime", game.timeIn()}});
    if (fields.has("Extra")) fields["Extra"] = json::encode(fields["Extra"]);

    auto& reports = game.hidden["Reports"].editItems();
    if (reports.size() >= reportsKept) reports.erase(reports.begin());
    reports.push_back(fields);
    if (!detail.isAbsent()) reports.back()["Detail"] = std::move(detail);
    game.data["UnreadReportNum"] = reports.size();
    return fields;
}

std::string deadStat(const Value& losses) {
    Value fallen = Value::map();
    for (const auto& [type, count] : losses.fields()) {
        if (count.asInt64() > 0) fallen[type] = count;
    }
    return json::encode(fallen);
}

}  // namespace standin
