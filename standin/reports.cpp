/*
 * Files reports in the hidden `Reports` list, amends them after a fight and condenses them for
 * sharing. fileReport stores an entry and has the unread number counted again; creditFight and
 * sharedSummary later find it by its id. The bulky detail lives only in the stored entry, under
 * `Detail`, and is absent from what fileReport returns.
 */
#include "standin/reports.h"

#include "base/json.h"
#include "standin/rows.h"
#include "standin/worldMap.h"

namespace standin {

Value fileReport(Game& game, enums::reportType kind, Value fields, Value detail) {
    constexpr std::size_t reportsKept = 100;
    const int id = game.newNumber();
    merge(fields, {{"Id", id}, {"ReportId", id}, {"ReportType", kind}, {"ReportTime", game.timeIn()}});
    // From here on `Extra` is JSON text, which sharedSummary has to decode again.
    if (fields.has("Extra")) fields["Extra"] = json::encode(fields["Extra"]);

    auto& reports = game.hidden["Reports"].editItems();
    // New entries go to the back, so the front one is the oldest; with 100 stored, it makes way
    // for the new one.
    if (reports.size() >= reportsKept) reports.erase(reports.begin());
    reports.push_back(fields);
    // Added to the stored entry after `fields` was pushed, so the returned value stays without it.
    if (!detail.isAbsent()) reports.back()["Detail"] = std::move(detail);
    countUnreadReports(game);
    return fields;
}

void countUnreadReports(Game& game) {
    // Counted anew over both lists rather than adjusted, so the number also comes right after
    // entries were read, moved or dropped.
    int unread = 0;
    for (const char* list : {"ReportArchive", "Reports"}) {
        for (const Value& entry : game.hidden.get(list).items()) unread += entry["HasRead"].asInt() == 0 ? 1 : 0;
    }
    game.data["UnreadReportNum"] = unread;
}

Value fightSides(Game& game, const Value& attacker, const Value& defender, const Value& place) {
    Value sides{{"ARoleGuid", attacker["Id"]},
                {"AName", attacker["NickName"]},
                {"AMasterId", attacker["MasterId"]},
                {"ALevel", attacker["RoleLevel"]},
                {"AX", attacker["X"]},
                {"AY", attacker["Y"]},
                {"DId", defender["Id"]},
                {"DName", defender["NickName"]},
                {"DMasterId", defender["MasterId"]},
                {"DLevel", defender["RoleLevel"]},
                {"X", place["X"]},
                {"Y", place["Y"]},
                {"TName", nameOf(game, place)}};
    // An alliance is named only for a side, or a city, that has one.
    for (const auto& [prefix, lord] : {std::pair{"A", &attacker}, std::pair{"D", &defender}, std::pair{"T", &place}}) {
        if ((*lord)["AllianceName"].asText().empty()) continue;
        sides[std::string(prefix) + "AllianceName"] = (*lord)["AllianceName"];
        // The place gets an alliance name but no short name.
        if (*prefix != 'T') sides[std::string(prefix) + "ShortName"] = (*lord)["ShortName"];
    }
    return sides;
}

void creditFight(Game& game, const Value& shortReport, bool playerAttacked, bool playerWon, const PathGain& gain) {
    Value* entry = findRow(game.hidden["Reports"], {{"Id", shortReport["Id"]}});
    // The report may already have been pushed out by newer ones; then there is nothing to credit.
    if (!entry) return;
    Value& detail = (*entry)["Detail"];
    // The key for the gain depends on who won, the one for the overflow on who attacked. A player
    // who defends, loses and gains 40 at the cap gets `LoserGainJG` 40 and `OverflowD` 1.
    detail[playerWon ? "GainJG" : "LoserGainJG"] = gain.exp;
    if (gain.wasAtCap) detail[playerAttacked ? "OverflowA" : "OverflowD"] = 1;
}

Value sharedSummary(Game& game, const Value& reportId) {
    using enum enums::reportType;
    const Value pattern{{"ReportId", reportId}};
    const Value* entry = findRow(game.hidden["Reports"], pattern);
    // Archived reports can be shared too, but the current list is searched first.
    if (!entry) entry = findRow(game.hidden["ReportArchive"], pattern);
    require(entry != nullptr, "报告不存在");
    const auto kind = static_cast<enums::reportType>((*entry)["ReportType"].asInt());
    const bool attacked = (*entry)["IsAttacker"].asInt() == 1;
    const Value extra = decoded((*entry)["Extra"]);
    const Value& detail = (*entry)["Detail"];
    Value summary{{"ReportType", kind}, {"ReportId", reportId}};
    if (kind == BATTLE_REPORT) {
        // The rival is the other side of the detail, else whom the entry names.
        const std::string side = attacked ? "D" : "A";
        // The name in `Extra` goes before `TargetName`, and both serve only when the detail names
        // nobody.
        const std::string named = extra["Name"].asText((*entry)["TargetName"].asText());
        merge(summary, {{"RivalName", detail[side + "Name"].asText(named)}, {"Attack", attacked ? 1 : 0}});
        if (!detail[side + "AllianceName"].asText().empty()) summary["RivalAlliance"] = detail[side + "AllianceName"];
    } else if (kind == MONSTER_REPORT) {
        merge(summary, {{"MName", (*entry)["TargetName"]}, {"MLv", extra["MLv"].asInt(1)}});
    } else if (kind == CURSE_REPORT) {
        summary["IsCurser"] = attacked ? 1 : 0;
        // `TargetName` in the entry is always the other party: the victim if the player cursed,
        // the curser if the player was cursed.
        summary[attacked ? "TargetName" : "CurseRoleName"] = (*entry)["TargetName"];
    }
    return summary;
}

std::string deadStat(const Value& losses) {
    Value fallen = Value::map();
    for (const auto& [type, count] : losses.fields()) {
        // Types without losses are left out: 12 of type 3 and 0 of type 5 leave only type 3.
        if (count.asInt64() > 0) fallen[type] = count;
    }
    return json::encode(fallen);
}

}  // namespace standin
