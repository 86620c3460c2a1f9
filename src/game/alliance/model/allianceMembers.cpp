/*
 * Orders and ranks the alliance's members and works out what a viewer may do with them. Rank
 * numbers run upward from the leader, so a smaller AuthLv is the higher rank, and the sorting and
 * button rules rest on that. The lists returned hold the same shared rows as the input, merely in
 * another order. Limits and costs come from environment settings, read afresh at each call.
 */
#include "game/alliance/model/allianceMembers.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/tables/getSettingMod.h"
#include "game/alliance/model/allianceMod.h"
#include "game/rules/buildingMod.h"

namespace allianceMembers {

constexpr int day = 86400;

// Collects one group per rank and presence, sorts it by power, and appends it. A member whose
// IsOnline is empty equals neither 1 nor 0 and so drops out; a leader dropped that way does not
// count for the second result either.
std::pair<Rows<AllianceMember>, bool> sortMemberData(const Rows<AllianceMember>& members) {
    Rows<AllianceMember> ordered;
    bool hasLeader = false;
    for (int rank = allianceRank::leader; rank <= allianceRank::member; ++rank) {
        for (const int online : {1, 0}) {
            Rows<AllianceMember> group;
            for (const auto& member : members) {
                if (member->AuthLv == rank && member->IsOnline == online) group.push_back(member);
            }
            // Descending by power; stable, so members of equal power keep their incoming order.
            std::ranges::stable_sort(group, std::greater{}, [](const auto& member) { return member->FightPower; });
            if (rank == allianceRank::leader && !group.empty()) hasLeader = true;
            ordered.insert(ordered.end(), group.begin(), group.end());
        }
    }
    return {ordered, hasLeader};
}

std::int64_t valueOf(const AllianceMember& member, Column column) {
    switch (column) {
        case Column::daily:
            return member.DailyDonate;
        case Column::weekly:
            return member.WeeklyDonate;
        case Column::total:
            return member.Donate;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

// Inserts each member before the first one it beats, or at the end if it beats none. For A 50, B
// 80, C 50 with equal rank and power the result is B, A, C: a tie beats nobody, so C lands behind
// A.
Rows<AllianceMember> rankMembers(const Rows<AllianceMember>& members, Column column) {
    const auto beats = [column](const AllianceMember& a, const AllianceMember& b) {
        if (valueOf(a, column) != valueOf(b, column)) return valueOf(a, column) > valueOf(b, column);
        if (a.AuthLv != b.AuthLv) return a.AuthLv < b.AuthLv;
        return a.FightPower > b.FightPower;
    };
    Rows<AllianceMember> ranking;
    for (const auto& member : members) {
        const auto place = std::ranges::find_if(ranking, [&](const auto& ranked) { return beats(*member, *ranked); });
        ranking.insert(place, member);
    }
    return ranking;
}

// Equal ranks do not outrank each other, so neither can expel or appoint the other. Deposing skips
// that test, since it is aimed upward at the leader and depends on the viewer's right alone.
Buttons buttonsFor(int viewerRank, int memberRank) {
    const bool outranks = viewerRank < memberRank;
    return {.depose = memberRank == allianceRank::leader && allianceMod::checkIsAuthLv(viewerRank, "VoteOutLeader"),
            .expel = outranks && allianceMod::checkIsAuthLv(viewerRank, "KickOutMember"),
            .mail = true,
            .appoint = outranks && allianceMod::checkIsAuthLv(viewerRank, "PromoteMember")};
}

// An absence of exactly the limit is enough. An empty login time counts as second 0, hence as a
// very long absence, but a leader whose presence is unknown cannot be deposed.
Deposal deposal(const AllianceMember& leader, std::int64_t now) {
    const auto limit = getSettingMod::getEnvCfg<std::int64_t>("AllianceLeaderOfflineLimit", 604800);
    const std::int64_t lastSeen = leader.LastLoginTime.empty() ? 0 : common::dateToSec(leader.LastLoginTime);
    const bool allowed = leader.IsOnline == 0 && now - lastSeen >= limit;
    // Rounds up to whole days: 604800 seconds give 7, 604801 give 8.
    return {allowed, static_cast<int>((limit + day - 1) / day)};
}

// Counts the list as passed in, so the answer is only as fresh as that list.
bool hasFreeDeputySeat(const Rows<AllianceMember>& members) {
    const auto deputies =
        std::ranges::count_if(members, [](const auto& member) { return member->AuthLv == allianceRank::deputy; });
    return deputies < getSettingMod::getEnvCfg("AllianceMaxDeputyLeaderNum", 6);
}

// A snapshot of the moment of the call: later changes to hall or ingots need a new one. Without a
// main hall the level counts as 0.
SelfRecommendNeeds selfRecommendNeeds() {
    const auto hall = buildingMod::getMainBuildingInfo();
    return {.hallLevel = hall ? hall->Level : 0,
            .neededLevel = getSettingMod::getEnvCfg("RecommendSelfMainBuildLimit", 6),
            .cost = getSettingMod::getEnvCfg<std::int64_t>("RecommendSelfGoldConsume", 30),
            .heldIngots = runtime::data::Role.GameGold};
}

}  // namespace allianceMembers
