/*
 * Ties each report request to its action number and the type its reply is decoded into. The list
 * is fetched in pages, and a single report's detail is then asked for by its id. Details arrive in
 * three forms: beside the status, under a key of their own, or, for spying, with the id under
 * another name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/net/action.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"

/// The report list's actions on the game server, and the details of each kind of report.
namespace reportActions {

struct PageRequest {
    std::optional<std::int64_t> LastShortReportId;  ///< Absent: the newest.
    // Ten entries are asked for unless the caller sets another number.
    int NeedShowNum = 10;
};
RECORD(PageRequest, LastShortReportId, NeedShowNum)

struct PageReply : Reply {
    std::vector<ReportEntry> ReportList;
    int UnreadNum = 0;
    int ReportNum = 0;
};
RECORD(PageReply, ReportList, UnreadNum, ReportNum)

struct ReportIdRequest {
    std::int64_t ReportId = 0;
};
RECORD(ReportIdRequest, ReportId)

struct SharedRequest {
    std::int64_t ReportId = 0;
    int IsShare = 0;
};
RECORD(SharedRequest, ReportId, IsShare)

/// A reply whose fields, besides the status, are those of one detail.
template <class Detail>
struct DetailReply : Reply {
    Detail detail;
};
// Hands the reply's whole value to the detail's reader instead of a nested key, so `X` and `Y` of
// a return report are read from beside the status.
template <class Detail>
void fromValue(const Value& value, DetailReply<Detail>& reply) {
    reply.detail = record::read<Detail>(value);
}

/// The spy detail's own id comes as `ReportId`.
struct SpyReply : Reply {
    SpyReport detail;
};
// Has its own reader because `SpyReport` records its id as `Id`, the name under which the generic
// reader would look for it.
void fromValue(const Value& value, SpyReply& reply);

// Here the detail sits under the key `BattleReport`, so `DetailReply` does not fit. The leading
// colons name the global type, which the member of the same name would otherwise hide.
struct BattleReply : Reply {
    ::BattleReport BattleReport;
};
RECORD(BattleReply, BattleReport)

using ReturnReply = DetailReply<ReturnReport>;
using CollectReply = DetailReply<CollectReport>;
using MonsterReply = DetailReply<MonsterReport>;
using BeSpiedReply = DetailReply<BeSpiedReport>;
using DynSpyReply = DetailReply<DynSpyReport>;
using CurseReply = DetailReply<CurseReport>;
using TowerReply = DetailReply<TowerReport>;

inline constexpr net::Action<PageRequest, PageReply> page{10750};
inline constexpr net::Action<ReportIdRequest> remove{10751};
inline constexpr net::Action<> clear{10752};

inline constexpr net::Action<ReportIdRequest, ReturnReply> returnDetail{10760};
// Battle, monster and spy details take a `SharedRequest`, whose `IsShare` stays 0 unless the
// caller sets it; the other details are asked for by id alone.
inline constexpr net::Action<SharedRequest, BattleReply> battleDetail{10761};
inline constexpr net::Action<ReportIdRequest, CollectReply> collectDetail{10762};
inline constexpr net::Action<SharedRequest, MonsterReply> monsterDetail{10763};
inline constexpr net::Action<SharedRequest, SpyReply> spyDetail{10764};
inline constexpr net::Action<ReportIdRequest, BeSpiedReply> beSpiedDetail{10765};
inline constexpr net::Action<ReportIdRequest, DynSpyReply> dynSpyDetail{10769};
inline constexpr net::Action<ReportIdRequest, CurseReply> curseDetail{10772};
inline constexpr net::Action<ReportIdRequest, TowerReply> towerDetail{10773};

}  // namespace reportActions
