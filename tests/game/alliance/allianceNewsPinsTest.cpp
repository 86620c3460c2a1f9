// The membership news: each kind's notice with its names filled in, and what it changes. A dismissed alliance is
// left, as an expelled member leaves it.
#include "core/globals.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/alliancePushes.h"
#include "tests/support/requestTest.h"

namespace {

using namespace allianceMod;
using namespace runtime::data;
using namespace testing;

class AllianceNews : public RequestTest {
protected:
    // Reads the push from JSON and hands it straight to the model, so the field names and the
    // optional parameters are covered too.
    static void tell(std::string_view push) { changeAuthState(fromJson<MembershipPush>(push)); }
};

TEST_F(AllianceNews, EachKindShowsItsNoticeWithTheNamesFilledIn) {
    struct Case {
        const char* push;
        const char* notice;
        int rank;
        bool isMember;
    };
    // Each case starts at rank 4, so a 4 here means that the news left the rank alone. Being
    // promoted takes the rank from the push, and taking over the lead sets 1 without one being
    // sent. The last case leaves out both alliance names, which the notice then shows as empty.
    const Case cases[] = {
        {R"({"TextId": 3, "Parameter": {"NickName": "萧无忌", "AuthName": "长老", "AuthLv": 3}})",
         "恭喜你被 萧无忌 提拔为 长老。", 3, true},
        {R"({"TextId": 5, "Parameter": {"NickName": "萧无忌"}})", "萧无忌 已将盟主转让给你，恭喜你成为新盟主。", 1,
         true},
        {R"({"TextId": 6, "Parameter": {"ShortName": "听雨", "Name": "听雨楼"}})", "你已被踢出了（听雨）听雨楼 联盟。",
         4, false},
        {R"({"TextId": 10, "Parameter": {"ShortName": "听雨", "Name": "听雨楼", "NickName": "萧无忌"}})",
         "（听雨）听雨楼 联盟已被 萧无忌 解散。", 4, false},
        {R"({"TextId": 14, "Parameter": {"NickName": "燕归南", "IsLeader": 0}})", "选举结束，恭喜燕归南成为盟主。", 4,
         true},
        {R"({"TextId": 10, "Parameter": {"NickName": "萧无忌"}})", "（） 联盟已被 萧无忌 解散。", 4, false},
    };
    for (const auto& [push, notice, rank, isMember] : cases) {
        SCOPED_TRACE(push);
        // Notices of earlier cases are cleared away, or the search could find an old one.
        globalGroup()->removeChildren();
        // The news of an earlier case may have changed the rank or ended the membership, so both
        // are set anew.
        TbAllianceMember = {.AllianceId = "a", .AuthLv = 4};
        tell(push);
        EXPECT_THAT(shown(), Contains(notice));
        EXPECT_EQ(TbAllianceMember.AuthLv, rank);
        // Leaving shows in the missing alliance info and not in the rank, which stays at 4 for an
        // expelled member.
        EXPECT_EQ(getAllianceInfo().has_value(), isMember);
    }
}

TEST_F(AllianceNews, AChangedFlagIsTheAlliancesNewFlag) {
    TbAllianceMember = {.AllianceId = "a", .AuthLv = 4};
    tell(R"({"TextId": 8, "Parameter": {"FlagId": 16}})");
    EXPECT_EQ(TbAlliance.FlagId, 16);
    // Without an id the news is a founding, which changes nothing.
    tell(R"({"Parameter": {"FlagId": 3, "AuthLv": 1}})");
    // The flag is still the 16 of the first push, not the 3 that came without an id.
    EXPECT_EQ(TbAlliance.FlagId, 16);
    EXPECT_EQ(TbAllianceMember.AuthLv, 4);
}

}  // namespace
