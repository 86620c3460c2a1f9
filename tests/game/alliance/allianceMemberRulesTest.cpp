#include <gtest/gtest.h>

#include "core/common/dates.h"
#include "game/alliance/model/allianceMembers.h"
#include "tests/support/modelTest.h"

namespace {

class AllianceMemberRules : public ModelTest {};

// The rights of ranks 1 to 5 as shipped: expelling and appointing for the leader and the deputy, deposing for the
// deputy alone. Expelling and appointing also need a lower rank number than the member's; deposing, a leader.
TEST_F(AllianceMemberRules, EveryViewerSeesTheButtonsOfItsRightsOnEveryRank) {
    const bool kicks[] = {true, true, false, false, false};
    const bool votesOut[] = {false, true, false, false, false};
    for (int viewer = 1; viewer <= 5; ++viewer) {
        for (int member = 1; member <= 5; ++member) {
            const auto buttons = allianceMembers::buttonsFor(viewer, member);
            const bool below = viewer < member;
            EXPECT_EQ(buttons.depose, member == 1 && votesOut[viewer - 1]) << viewer << " on " << member;
            EXPECT_EQ(buttons.expel, below && kicks[viewer - 1]) << viewer << " on " << member;
            EXPECT_EQ(buttons.appoint, below && kicks[viewer - 1]) << viewer << " on " << member;
            EXPECT_TRUE(buttons.mail);
        }
    }
}

// Away for at least the limit, and offline: with the shipped five days, exactly five days is enough and a second
// less is not; a leader never seen counts as away since the epoch. The refusal names the limit in days rounded up.
TEST_F(AllianceMemberRules, ALeaderMayBeDeposedFromTheLimitOn) {
    const std::int64_t now = common::dateToSec("2024-05-15 10:00:00");
    const std::tuple<std::optional<int>, std::string, bool> cases[] = {
        {0, "2024-05-10 10:00:00", true},
        {0, "2024-05-10 10:00:01", false},
        {0, "", true},
        {1, "2024-05-01 10:00:00", false},
        {std::nullopt, "2024-05-01 10:00:00", false},
    };
    for (const auto& [online, seen, allowed] : cases) {
        const AllianceMember leader{.AuthLv = 1, .IsOnline = online, .LastLoginTime = seen};
        EXPECT_EQ(allianceMembers::deposal(leader, now).allowed, allowed) << seen;
        EXPECT_EQ(allianceMembers::deposal(leader, now).days, 5);
    }
    const std::pair<const char*, int> limits[] = {
        {R"({"AllianceLeaderOfflineLimit": 432001})", 6},
        {R"({"AllianceLeaderOfflineLimit": 86400})", 1},
        {"{}", 7},
    };
    for (const auto& [settings, days] : limits) {
        table("ConfigEnvSet", settings);
        EXPECT_EQ(allianceMembers::deposal({.AuthLv = 1, .IsOnline = 0}, now).days, days) << settings;
    }
    table("ConfigEnvSet", "{}");
    const AllianceMember sixDaysAway{.AuthLv = 1, .IsOnline = 0, .LastLoginTime = "2024-05-09 10:00:00"};
    EXPECT_FALSE(allianceMembers::deposal(sixDaysAway, now).allowed);
}

// Fewer deputies than the setting leave a seat free; six by default.
TEST_F(AllianceMemberRules, ADeputysSeatIsFreeBelowTheLimit) {
    table("ConfigEnvSet", "{}");
    const auto deputies = [](int count) {
        Rows<AllianceMember> members{makeRow(AllianceMember{.AuthLv = 1, .IsOnline = 1})};
        for (int i = 0; i < count; ++i) members.push_back(makeRow(AllianceMember{.AuthLv = 2, .IsOnline = 1}));
        return members;
    };
    EXPECT_TRUE(allianceMembers::hasFreeDeputySeat(deputies(5)));
    EXPECT_FALSE(allianceMembers::hasFreeDeputySeat(deputies(6)));
    table("ConfigEnvSet", R"({"AllianceMaxDeputyLeaderNum": 2})");
    EXPECT_TRUE(allianceMembers::hasFreeDeputySeat(deputies(1)));
    EXPECT_FALSE(allianceMembers::hasFreeDeputySeat(deputies(2)));
}

// A rank outside 1 to 5 or a presence other than 1 and 0 keeps a member out of the list.
TEST_F(AllianceMemberRules, MembersOfNoKnownRankOrPresenceAreLeftOut) {
    const Rows<AllianceMember> members{
        makeRow(AllianceMember{.RoleName = "six", .AuthLv = 6, .IsOnline = 1}),
        makeRow(AllianceMember{.RoleName = "nought", .AuthLv = 0, .IsOnline = 1}),
        makeRow(AllianceMember{.RoleName = "away", .AuthLv = 3, .IsOnline = 2}),
        makeRow(AllianceMember{.RoleName = "kept", .AuthLv = 3, .IsOnline = 0}),
    };
    const auto [ordered, hasLeader] = allianceMembers::sortMemberData(members);
    ASSERT_EQ(ordered.size(), 1U);
    EXPECT_EQ(ordered[0]->RoleName, "kept");
    EXPECT_FALSE(hasLeader);
}

// A hall of the needed level and ingots of the cost are enough; the needs are 6 and 30 unless set otherwise.
TEST_F(AllianceMemberRules, SelfRecommendationNeedsTheHallAndTheIngotsInFull) {
    runtime::data::Role.GameGold = 30;
    table("ConfigEnvSet", "{}");
    auto needs = allianceMembers::selfRecommendNeeds();
    EXPECT_EQ(needs.neededLevel, 6);
    EXPECT_EQ(needs.cost, 30);
    EXPECT_TRUE(needs.ingotsMet());
    runtime::data::Role.GameGold = 29;
    EXPECT_FALSE(allianceMembers::selfRecommendNeeds().ingotsMet());
    table("ConfigEnvSet", R"({"RecommendSelfMainBuildLimit": 9, "RecommendSelfGoldConsume": 12})");
    needs = allianceMembers::selfRecommendNeeds();
    EXPECT_EQ(needs.neededLevel, 9);
    EXPECT_TRUE(needs.ingotsMet());
    needs.hallLevel = 9;
    EXPECT_TRUE(needs.hallMet());
    needs.hallLevel = 8;
    EXPECT_FALSE(needs.hallMet());
}

}  // namespace
