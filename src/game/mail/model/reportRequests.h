#pragma once

#include <functional>
#include <optional>

#include "core/hooks.h"
#include "game/mail/model/actions.h"

/// A challenge at the world boss, as its report tells it.
namespace actions::worldBoss {

struct ChallengeReport : Reply {
    std::int64_t ReportId = 0;
    std::string HistoryId;
    std::string AName;
    std::string AShortName;
    std::string DName;
    std::string DShortName;
    int AMasterId = 0;
    int DMasterId = 0;
    int ALevel = 0;
    int DLevel = 0;
    int X = 0;
    int Y = 0;
    int AX = 0;
    int AY = 0;
    std::string WinnerId;
    std::string DId;
    ReportTroopMap ADeadStat;  ///< A row each.
    ReportTroopMap DDeadStat;
    std::string TName;
};
RECORD(ChallengeReport, ReportId, HistoryId, AName, AShortName, DName, DShortName, AMasterId, DMasterId, ALevel, DLevel,
       X, Y, AX, AY, WinnerId, DId, ADeadStat, DDeadStat, TName)

}  // namespace actions::worldBoss

/// Fetching, caching and deleting reports. Callbacks run on success only; a refusal shows the server's words.
namespace reportRequests {

template <class T>
using Callback = std::function<void(const T&)>;

/// The entries after `lastId`, or the newest ones.
void askPage(std::optional<std::int64_t> lastId, int count, Callback<reportActions::PageReply> callback);
/// Appends the first page of this login behind what replies inserted, and sets the counters from it.
void takeFirstPage(const reportActions::PageReply& page);

/// The kinds that are cached ask only once.
void askSpy(const ReportEntry& entry, Callback<Row<SpyReport>> callback);
void askBattle(std::int64_t reportId, Callback<Row<BattleReport>> callback);
void askReturn(std::int64_t reportId, Callback<Row<ReturnReport>> callback);
void askCollect(const ReportEntry& entry, Callback<Row<CollectReport>> callback);
void askMonster(std::int64_t reportId, Callback<Row<MonsterReport>> callback);
/// Keyed by the entry's own `Id`.
void askBeSpied(std::int64_t entryId, Callback<BeSpiedReport> callback);
void askDynSpy(std::int64_t reportId, Callback<DynSpyReport> callback);
void askCurse(std::int64_t reportId, Callback<CurseReport> callback);
void askTower(std::int64_t reportId, Callback<TowerReport> callback);

/// A report that another player shared in chat; nothing is cached.
void askSharedBattle(std::int64_t reportId, Callback<BattleReport> callback);
void askSharedMonster(std::int64_t reportId, Callback<MonsterReport> callback);
void askSharedCurse(std::int64_t reportId, Callback<CurseReport> callback);

/// The report of a challenge at the world boss, which the world boss's requests ask, announcing the rankings that
/// come with it.
inline Hook<void(std::int64_t reportId, Callback<actions::worldBoss::ChallengeReport> callback)> askBossChallenge;

/// Marks an unread entry read and lowers both unread counters. False when it was read already.
bool markRead(std::int64_t entryId);

/// Deletes the entry on the server. Once it is gone, the cached detail of `reportId` is dropped and `onRemoved`
/// runs; without one, the entry leaves the list and `reportNum` falls.
void remove(std::int64_t allReportId, std::optional<std::int64_t> reportId, std::function<void()> onRemoved = {});
/// The list's half of a deletion.
void removeFromList(std::int64_t allReportId);

/// Deletes every report; the list empties, the cached details stay.
void clearAll(std::function<void()> onCleared);

}  // namespace reportRequests
