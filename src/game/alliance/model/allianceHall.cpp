/*
 * Holds the record of the present headquarters visit and applies accepted alliance replies to the
 * player's global tables. recordOf turns a summary reply into the record that setVisitRecord puts
 * up and visitRecord hands out. Founding, leaving and self-recommendation change the stored
 * membership only when their reply is handled, never at sending. The price, rights and notice
 * helpers compute from settings, rank and text alone and store nothing.
 */
#include "game/alliance/model/allianceHall.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/common/text.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceMod.h"
#include "game/common/model/show.h"

namespace allianceHall {
namespace {

using namespace runtime::data;

constexpr std::int64_t week = 604800;

// The one slot behind visitRecord and setVisitRecord, returned by reference so that the setter can
// replace it. It is null until a record is set.
std::shared_ptr<HallRecord>& visit() {
    static std::shared_ptr<HallRecord> record;
    return record;
}

}  // namespace

// A level of 0 or below becomes 1, so readers of the record can count on at least level 1.
HallRecord recordOf(const AllianceSummaryReply& summary) {
    return {.inNotice = summary.InNotice,
            .outNotice = summary.OutNotice,
            .x = summary.X,
            .y = summary.Y,
            .allianceLevel = summary.Level > 0 ? summary.Level : 1,
            .hasBuildOffice = summary.HasBuildOffice,
            .needAdmitApply = summary.NeedAdmitApply,
            .renameTimes = summary.RenameTimes};
}

// Hands out shared ownership, not a copy of the record: a change made by one holder shows for the
// others, and a holder keeps its record alive after the slot is replaced.
std::shared_ptr<HallRecord> visitRecord() {
    return visit();
}

void setVisitRecord(std::shared_ptr<HallRecord> record) {
    visit() = std::move(record);
}

// A count missing from the reply leaves the stored one as it was; a count of 0 overwrites it.
void storeCounts(const AllianceSummaryReply& summary) {
    if (summary.CanHelpNum) TbAllianceHelp.CanHelpNum = *summary.CanHelpNum;
    if (summary.ApplyNum) TbAllianceApply.ApplyNum = *summary.ApplyNum;
    if (summary.WarMsgNum) runtime::ui.unreadBattleMailNum = *summary.WarMsgNum;
}

// With prices 0, 100, 200, the first rename costs 0, and five earlier renames still give 200. A
// negative count is raised to 0 before the unsigned conversion, which would otherwise pick the
// last price.
std::int64_t renameCost(int renameTimes) {
    const auto costs = getSettingMod::getEnvCfg<std::vector<std::int64_t>>("AllianceRenameCost");
    if (costs.empty()) return 0;
    // A price below nothing is a free rename: it never adds ingots.
    return std::max<std::int64_t>(costs[std::min<std::size_t>(std::max(renameTimes, 0), costs.size() - 1)], 0);
}

// Does not look at whether the founding succeeded. The listener of request_11011 also hears of
// taken names, so the caller must sort those replies out first.
void afterFounded(const AllianceNamingReply& reply, const std::string& name, const std::string& shortName) {
    TbAllianceMember.AuthLv = allianceRank::leader;
    TbAllianceMember.AllianceId = reply.AllianceId;
    TbAlliance.ShortName = shortName;
    TbAlliance.Name = name;
    TbAlliance.Stage = 1;
    TbAlliance.ReOffTime = 0;
    // Dated seven days before the server's present time, not the device's.
    TbAlliance.LastReTime = common::secToDate(serverClock::now() - week);
    TbAllianceMember.MysteryReward.clear();
    TbAllianceMember.DamageRecord.clear();
    TbAllianceMember.JoinTime = serverClock::nowText();
    TbAlliance.FlagId = getSettingMod::getEnvCfg("AllianceDefaultFlagId", 1);
    allianceMod::setJoinAllianceTime();
    TbAllianceApply = {};
    TbAllianceBuilding.clear();
    if (reply.GameGold) Role.GameGold = *reply.GameGold;
}

void askSummary(std::function<void(const HallSummaryReply&)> then) {
    allianceActions::hallSummary.send({.AllianceId = allianceMod::getAllianceInfo().value_or("")}, std::move(then));
}

// A rank of 0 or below is treated as a plain member. Disbanding is tested first, so a rank holding
// both rights gets disband.
Leaving leavingRight() {
    const int rank = TbAllianceMember.AuthLv > 0 ? TbAllianceMember.AuthLv : allianceRank::member;
    if (allianceMod::checkIsAuthLv(rank, "DismissAlliance")) return Leaving::disband;
    if (allianceMod::checkIsAuthLv(rank, "QuitAlliance")) return Leaving::quit;
    return Leaving::none;
}

void leave(Leaving how) {
    if (how == Leaving::none) return;
    const bool disbands = how == Leaving::disband;
    // Captures the choice by value, because the reply arrives after this function has returned.
    const auto done = [disbands](const Reply&) {
        allianceMod::quitAllianceDispose();
        show::message(disbands ? "成功退出并解散联盟" : "成功退出联盟");
    };
    disbands ? allianceAction::request_11012(done) : allianceAction::request_11023(done);
}

void recommendSelf(std::function<void()> then) {
    allianceActions::recommendSelf.send({.AllianceId = allianceMod::getAllianceInfo().value_or("")},
                                        [then = std::move(then)](const SelfRecommendReply& reply) {
                                            // The new rank and ingots are stored before the
                                            // continuation runs, so a screen redrawn there already
                                            // sees a deputy.
                                            TbAllianceMember.AuthLv = allianceRank::deputy;
                                            if (reply.GameGold) Role.GameGold = *reply.GameGold;
                                            if (then) then();
                                        });
}

// A notice of width 30 stays whole; one of 31 becomes its first piece, cut at 26, plus three dots.
// The empty check keeps front() from being called on an empty list.
std::string shortNotice(const std::string& notice) {
    if (common::countLen(notice) <= noticeWidth) return notice;
    const auto lines = common::cutString(notice, noticeCut);
    return (lines.empty() ? std::string() : lines.front()) + "...";
}

}  // namespace allianceHall
