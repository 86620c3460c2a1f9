#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/alliance/model/actions.h"
#include "game/alliance/model/allianceReplies.h"

/// The headquarters map's summary of the own alliance, which the main hall and the audit read and write for the length
/// of one visit.
struct HallRecord {
    std::string inNotice;
    std::string outNotice;
    int x = 0;
    int y = 0;
    int allianceLevel = 1;
    int hasBuildOffice = 0;
    int needAdmitApply = 0;
    int renameTimes = 0;
};

namespace allianceHall {

using Callback = std::function<void()>;

HallRecord recordOf(const AllianceSummaryReply& summary);
/// The record of the present visit to the headquarters map; empty before its summary has arrived.
std::shared_ptr<HallRecord> visitRecord();
void setVisitRecord(std::shared_ptr<HallRecord> record);

/// Stores the counts that the summary carries: help requests, unread war news and applications.
void storeCounts(const AllianceSummaryReply& summary);

/// The ingots that the next rename costs, after `renameTimes` earlier ones; the last price stays, and none is below 0.
std::int64_t renameCost(int renameTimes);

/// A founding that the server accepted: the player leads the new alliance under the names as sent.
void afterFounded(const AllianceNamingReply& reply, const std::string& name, const std::string& shortName);

/// The leader, the members and the power (11006).
void askSummary(std::function<void(const HallSummaryReply&)> then);

enum class Leaving { none, disband, quit };
/// What the own rank may do: the leader disbands, the others quit.
Leaving leavingRight();
/// Sends the leaving, and on success clears the membership and says so.
void leave(Leaving how);

/// Sends the self-recommendation as deputy; on success the player is one, and pays.
void recommendSelf(std::function<void()> then);

/// The shortest notice that the top bar shows whole, and where a longer one is cut.
inline constexpr double noticeWidth = 30;
inline constexpr double noticeCut = 26;
std::string shortNotice(const std::string& notice);

}  // namespace allianceHall
