/*
 * Sends the report requests and applies their replies to the list, the counters and the detail
 * caches. Five kinds of detail are looked up in their cache first and stored there when the reply
 * comes; the other kinds and all shared reports go straight from the reply to the callback.
 * Deleting and marking as read change the same list and counters that the first page fills, so the
 * order of these steps decides what the unread badges and totals show.
 */
#include "game/mail/model/reportRequests.h"

#include <algorithm>

#include "core/runtime/runtime.h"
#include "game/mail/model/reportRules.h"

namespace reportRequests {
namespace {

using namespace runtime::data;
using namespace reportActions;

template <class T, class Key>
bool dropCached(Rows<T>& cache, Key T::*field, std::int64_t id) {
    // Empty rows are skipped before the field is read. The first match alone is erased, and the
    // result tells whether there was one.
    const auto found = std::ranges::find_if(cache, [&](const Row<T>& row) { return row && (*row).*field == id; });
    if (found == cache.end()) return false;
    cache.erase(found);
    return true;
}

void dropDetail(std::int64_t reportId) {
    // A deletion knows the id but not the kind, so the caches are tried in turn. The || chain
    // stops at the first cache that held the id. Spy details are keyed by Id, the others by
    // ReportId.
    dropCached(TbBattleReport, &BattleReport::ReportId, reportId) ||
        dropCached(TbReturnReport, &ReturnReport::ReportId, reportId) ||
        dropCached(TbCollectReport, &CollectReport::ReportId, reportId) ||
        dropCached(TbMonsterReport, &MonsterReport::ReportId, reportId) ||
        dropCached(TbSpyReport, &SpyReport::Id, reportId);
}

template <class T>
void keep(Rows<T>& cache, T detail, const Callback<Row<T>>& callback) {
    auto row = makeRow(std::move(detail));
    // The row is stored before the callback runs, so a callback that looks the detail up again
    // already finds it.
    cache.push_back(row);
    if (callback) callback(row);
}

}  // namespace

void askPage(std::optional<std::int64_t> lastId, int count, Callback<PageReply> callback) {
    page.send({.LastShortReportId = lastId, .NeedShowNum = count}, std::move(callback));
}

void takeFirstPage(const PageReply& reply) {
    for (const auto& entry : reply.ReportList) TbAllReport.push_back(makeRow(entry));
    // Trimming lowers reportNum for the entries it drops, so it has to come before the counters
    // are set from the reply; afterwards it would lower the fresh total.
    logicMod::checkTbAllReport();
    runtime::report.unreadNum = reply.UnreadNum;
    runtime::ui.unreadReportNum = reply.UnreadNum;
    // Added in 64 bits and capped at maxReports: a ReportNum of 97 with 5 cached spy details makes
    // 102, which is stored as 100.
    const auto total = static_cast<std::int64_t>(reply.ReportNum) + std::ssize(TbSpyReport);
    runtime::report.reportNum = static_cast<int>(std::min<std::int64_t>(total, logicMod::maxReports));
    runtime::ui.reportListIsGet = true;
}

void askSpy(const ReportEntry& entry, Callback<Row<SpyReport>> callback) {
    // On a cache hit the callback runs inside this call, before it returns; otherwise it runs when
    // the reply arrives. Callers must cope with both. The same holds for the other cached kinds
    // below.
    if (auto cached = logicMod::getSpyReportInfo(entry.ReportId)) return callback(cached);
    spyDetail.send({.ReportId = entry.ReportId, .IsShare = 0},
                   [callback](const SpyReply& reply) { keep(TbSpyReport, reply.detail, callback); });
}

void askBattle(std::int64_t reportId, Callback<Row<BattleReport>> callback) {
    if (auto cached = logicMod::getBattleReportInfo(reportId)) return callback(cached);
    battleDetail.send({.ReportId = reportId},
                      [callback](const BattleReply& reply) { keep(TbBattleReport, reply.BattleReport, callback); });
}

void askReturn(std::int64_t reportId, Callback<Row<ReturnReport>> callback) {
    if (auto cached = logicMod::getReturnReportInfo(reportId)) return callback(cached);
    returnDetail.send({.ReportId = reportId},
                      [callback](const ReturnReply& reply) { keep(TbReturnReport, reply.detail, callback); });
}

void askCollect(const ReportEntry& entry, Callback<Row<CollectReport>> callback) {
    if (auto cached = logicMod::getCollectReportInfo(entry.ReportId)) return callback(cached);
    // The name is copied into the callback because entry is a reference that may be gone when the
    // reply arrives. It is written into the detail before caching, so later hits carry it too.
    collectDetail.send({.ReportId = entry.ReportId}, [callback, name = entry.TargetName](const CollectReply& reply) {
        CollectReport detail = reply.detail;
        detail.TargetName = name;
        keep(TbCollectReport, std::move(detail), callback);
    });
}

void askMonster(std::int64_t reportId, Callback<Row<MonsterReport>> callback) {
    if (auto cached = logicMod::getMonsterReportInfo(reportId)) return callback(cached);
    monsterDetail.send({.ReportId = reportId},
                       [callback](const MonsterReply& reply) { keep(TbMonsterReport, reply.detail, callback); });
}

void askBeSpied(std::int64_t entryId, Callback<BeSpiedReport> callback) {
    beSpiedDetail.send({.ReportId = entryId}, [callback](const BeSpiedReply& reply) { callback(reply.detail); });
}

void askDynSpy(std::int64_t reportId, Callback<DynSpyReport> callback) {
    dynSpyDetail.send({.ReportId = reportId}, [callback](const DynSpyReply& reply) { callback(reply.detail); });
}

void askCurse(std::int64_t reportId, Callback<CurseReport> callback) {
    curseDetail.send({.ReportId = reportId}, [callback](const CurseReply& reply) { callback(reply.detail); });
}

void askTower(std::int64_t reportId, Callback<TowerReport> callback) {
    towerDetail.send({.ReportId = reportId}, [callback](const TowerReply& reply) { callback(reply.detail); });
}

void askSharedBattle(std::int64_t reportId, Callback<BattleReport> callback) {
    // Skips the cache in both directions: IsShare is 1, and the reply's report is handed over
    // without being kept.
    battleDetail.send({.ReportId = reportId, .IsShare = 1},
                      [callback](const BattleReply& reply) { callback(reply.BattleReport); });
}

void askSharedCurse(std::int64_t reportId, Callback<CurseReport> callback) {
    curseDetail.send({.ReportId = reportId, .IsShare = 1},
                     [callback](const CurseReply& reply) { callback(reply.detail); });
}

void askSharedMonster(std::int64_t reportId, Callback<MonsterReport> callback) {
    monsterDetail.send({.ReportId = reportId, .IsShare = 1},
                       [callback](const MonsterReply& reply) { callback(reply.detail); });
}

bool markRead(std::int64_t entryId) {
    const auto entry = rtUtils::report::getItemAllReport(entryId);
    // An unknown or already read entry changes nothing, so a second call for the same entry cannot
    // lower the counters twice.
    if (!entry || entry->HasRead != 0) return false;
    entry->HasRead = 1;
    // Both counters stop at 0, since they are set from the server and may be lower than the number
    // of unread rows in the list.
    runtime::report.unreadNum = std::max(runtime::report.unreadNum - 1, 0);
    runtime::ui.unreadReportNum = std::max(runtime::ui.unreadReportNum - 1, 0);
    return true;
}

void removeFromList(std::int64_t allReportId) {
    logicMod::deleteReportInAllReport(allReportId);
    // The counter falls by one per call without checking that the id was listed, so call this once
    // per deletion.
    runtime::report.reportNum = std::max(runtime::report.reportNum - 1, 0);
}

void remove(std::int64_t allReportId, std::optional<std::int64_t> reportId, std::function<void()> onRemoved) {
    // The captures are copies, because the reply comes after this function has returned. The full
    // name reportActions::remove is needed, as plain remove would mean this function.
    reportActions::remove.send({.ReportId = allReportId}, [=](const Reply&) {
        if (reportId) dropDetail(*reportId);
        // A given onRemoved replaces the list's half of the deletion, so it has to call
        // removeFromList itself if the entry should leave the list.
        onRemoved ? onRemoved() : removeFromList(allReportId);
    });
}

void clearAll(std::function<void()> onCleared) {
    clear.send({}, [onCleared](const Reply&) {
        rtUtils::report::cleanAllReport();
        if (onCleared) onCleared();
    });
}

}  // namespace reportRequests

void reportActions::fromValue(const Value& value, SpyReply& reply) {
    reply.detail = record::read<SpyReport>(value);
    // The caches find a spy detail by Id, while the reply names it ReportId. The Id read a line
    // earlier serves as the fallback.
    reply.detail.Id = value["ReportId"].asInt64(reply.detail.Id);
}
