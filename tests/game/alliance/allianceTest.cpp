/*
 * Checks the alliance model without opening its screens: rights by rank, news pushes, garrisons,
 * help, headquarters, requests and the mystery realm. The state lives in shared runtime tables
 * such as TbAllianceMember, so a test sets the member record, calls the model and reads the
 * tables, the shown texts or the prompts. For a request, the call comes first, then answer checks
 * what was sent and gives the reply, and after that the listener's result or the changed table is
 * read. The expected JSON may name just some of the keys sent.
 */
#include <fmt/format.h>

#include "game/alliance/model/allianceAction.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceMarket.h"
#include "game/alliance/model/allianceMod.h"
#include "game/alliance/model/alliancePushes.h"
#include "game/alliance/model/allianceShop.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/alliance/model/friendDefendMod.h"
#include "game/alliance/model/headquarters.h"
#include "game/common/model/celebrate.h"
#include "game/role/model/buffRecords.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/world/model/headquartersSite.h"
#include "platform/timer.h"
#include "tests/support/requestTest.h"

namespace {

using namespace allianceAction;
using namespace allianceMod;
using namespace runtime::data;
using namespace testing;

// Fixture for the tests below: one helper puts the player in alliance "a" at a given rank, the
// other feeds a membership push from its JSON text, so that the reading of the push is tested
// along with its effect.
class Alliances : public RequestTest {
protected:
    // Replaces the whole member record, so fields not named here fall back to their defaults. The
    // contribution of 10 is a known start: it becomes 15 when 5 is added and 0 when the player
    // leaves.
    static void joinAs(int rank) { TbAllianceMember = {.AllianceId = "a", .AuthLv = rank, .TotalDonate = 10}; }
    static void tell(std::string_view push) { changeAuthState(fromJson<MembershipPush>(push)); }
};

TEST_F(Alliances, RanksRightsAndFlags) {
    EXPECT_FALSE(checkIsAuthLv(1, "QuitAlliance"));
    EXPECT_TRUE(checkIsAuthLv(2, "VoteOutLeader"));
    // Ranks run from 1 to 5, so rank 6 has neither a right nor a position name.
    EXPECT_FALSE(checkIsAuthLv(6, "AdmitApply"));
    EXPECT_EQ(getPositionName(3), "长老");
    EXPECT_EQ(getPositionName(6), std::nullopt);
    EXPECT_EQ(getFlagPrice(6), 500);
    EXPECT_EQ(getFlagPrice(1), 0);
    // Flags 1, 6 and 11 are not in this list, although the price of flag 6 can still be asked for.
    EXPECT_THAT(getFlagIdTable(), ElementsAre(2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18));
    EXPECT_EQ(getAllianceGoalIndex(5), 2);
    // A stage with no row of its own still yields a name to show.
    EXPECT_EQ(getAllianceStage(99).Name, "中立盟");
    // With no alliance joined, an empty id must not pass for membership.
    EXPECT_FALSE(judgeAllianceMember({}));

    // Both entries of type 106 are dropped, wherever they stand in the list, and the award of
    // another type is kept.
    auto awards = fromJson<Awards>(R"([{"Type": 106}, {"Type": 7, "Id": 1}, {"Type": 106}])");
    EXPECT_THAT(shieldItemInList(awards), ElementsAre(Field(&Award::Id, 1)));
}

// The shipped rights, rank by rank from the leader to the plain member.
TEST_F(Alliances, EachRankHoldsTheShippedRights) {
    // The columns are ranks 1 to 5. The rights do not simply shrink with the rank: VoteOutLeader
    // belongs to rank 2 alone, QuitAlliance to everyone but the leader, and RecommendSelf to ranks
    // 3 to 5, so comparing against a lowest rank would not be enough.
    const std::pair<const char*, std::array<bool, 5>> rights[] = {
        {"ChangeOutNotice", {1, 1, 0, 0, 0}},
        {"ChangeInNotice", {1, 1, 0, 0, 0}},
        {"ChangeApplySetting", {1, 1, 0, 0, 0}},
        {"ChangeRecommend", {1, 0, 0, 0, 0}},
        {"ChangeShortName", {1, 1, 0, 0, 0}},
        {"ChangeFlag", {1, 1, 0, 0, 0}},
        {"AdmitApply", {1, 1, 0, 0, 0}},
        {"InviteEnter", {1, 1, 0, 0, 0}},
        {"PromoteMember", {1, 1, 0, 0, 0}},
        {"DemoteMember", {1, 1, 0, 0, 0}},
        {"KickOutMember", {1, 1, 0, 0, 0}},
        {"StaffManager", {1, 1, 0, 0, 0}},
        {"SetOffice", {1, 1, 0, 0, 0}},
        {"RemoveOffice", {1, 1, 0, 0, 0}},
        {"UpStage", {1, 1, 0, 0, 0}},
        {"DemiseLeader", {1, 0, 0, 0, 0}},
        {"DismissAlliance", {1, 0, 0, 0, 0}},
        {"VoteOutLeader", {0, 1, 0, 0, 0}},
        {"QuitAlliance", {0, 1, 1, 1, 1}},
        {"RecommendSelf", {0, 0, 1, 1, 1}},
    };
    for (const auto& [right, holders] : rights) {
        for (int rank = 1; rank <= 5; ++rank) {
            // The array counts from 0 and the ranks from 1, so rank 1 reads element 0.
            EXPECT_EQ(checkIsAuthLv(rank, right), holders[static_cast<std::size_t>(rank - 1)]) << right << " " << rank;
        }
    }
    // An unknown right is refused even to the leader.
    EXPECT_FALSE(checkIsAuthLv(1, "NoSuchRight"));
}

TEST_F(Alliances, NewsChangesRankAndMembership) {
    // Each case gives the push, the rank afterwards and whether the player is still in an
    // alliance. TextId 3 takes the rank from the push and 5 makes the player leader. 6 and 10 end
    // the membership but leave the rank at 3, so the rank alone does not tell whether one is a
    // member. 14 gives the lead only when IsLeader is 1.
    const std::tuple<const char*, int, bool> cases[] = {
        {"{}", 3, true},
        {R"({"TextId": 3, "Parameter": {"AuthLv": 2}})", 2, true},
        {R"({"TextId": 5})", 1, true},
        {R"({"TextId": 6})", 3, false},
        {R"({"TextId": 7})", 3, true},
        {R"({"TextId": 10})", 3, false},
        {R"({"TextId": 14, "Parameter": {"IsLeader": 0}})", 3, true},
        {R"({"TextId": 14, "Parameter": {"IsLeader": 1}})", 1, true},
    };
    for (const auto& [push, rank, isMember] : cases) {
        // Joins anew for each case, since the one before may have changed the rank or ended the
        // membership.
        joinAs(3);
        tell(push);
        EXPECT_EQ(TbAllianceMember.AuthLv, rank) << push;
        EXPECT_EQ(getAllianceInfo().has_value(), isMember) << push;
    }
}

TEST_F(Alliances, NewsShowsTheNoticeOfItsTextToThePlayerActedUpon) {
    joinAs(3);
    // This push names a member as well, but its text must not reach the player; the demotion that
    // follows must, with the name and the new position filled in.
    tell(R"({"TextId": 7, "Parameter": {"NickName": "萧无忌"}})");
    tell(R"({"TextId": 4, "Parameter": {"NickName": "萧无忌", "AuthName": "精英", "AuthLv": 4}})");
    const auto texts = shown();
    EXPECT_THAT(texts, Contains("你已被 萧无忌 降职为 精英，请多加把劲。"));
    EXPECT_THAT(texts, Not(Contains(HasSubstr("罢免"))));
}

TEST_F(Alliances, ANoticeOfNoWordsIsStillShownWhereOnlyARowWithoutOneShowsNothing) {
    joinAs(3);
    // Counts the notice by its background picture, because a notice without words offers no text
    // to look for.
    const auto popups = [] { return std::ranges::count(shown(), std::string("box_tips_1")); };
    tell(R"({"TextId": 7})");
    EXPECT_EQ(popups(), 0);
    tell(R"({"TextId": 16})");
    EXPECT_EQ(popups(), 1);
}

TEST_F(Alliances, JoiningReplacesWhatTheLastAllianceLeft) {
    // Leaves a damage record and an open application behind, which joining has to clear.
    TbAllianceMember.DamageRecord = {1};
    addApplication("b");
    EXPECT_TRUE(checkIsApply("b"));
    // The short name looks like a placeholder. It must appear in the notice as it was sent, not be
    // filled in or dropped.
    tell(R"({"TextId": 2, "Parameter": {"AllianceId": "b", "ShortName": "{name}", "Name": "楼", "AllianceStage": 2,
             "AllianceBuilding": [{"Id": "hq", "Type": 2}]}})");
    EXPECT_THAT(shown(), Contains("恭喜你加入（{name}）楼 联盟"));
    EXPECT_TRUE(judgeAllianceMember("b"));
    // All three must be false at once: the application is forgotten, the player counts as having
    // joined before, and the headquarters cannot be moved.
    EXPECT_FALSE(checkIsApply("b") || checkIsNeverJoin() || checkCanMoveMain());
    // The full five attacks are left, so the damage record from before no longer counts.
    EXPECT_EQ(allnMysteryMod::getMysteryAtkNum(), 5);
    // The headquarters is found among the alliance's buildings; its row has type 2, as in the test
    // that builds one.
    EXPECT_EQ(getAllianceMainBuildingInfo()->Id, "hq");
}

TEST_F(Alliances, LeavingSendsTheGarrisonsHome) {
    joinAs(3);
    // Status 4 is a garrison in place and 10 one still on its way. Only those in place are listed,
    // with the stronger first: 100 troops go before a row that names none.
    load(TbFriendFight, R"([{"Id": "weak", "Status": 4, "ST": "2024-03-10 10:00:00", "ET": "2024-03-10 10:05:00"},
        {"Id": "coming", "Status": 10}, {"Id": "strong", "Status": 4, "ArmyTypeList": [1], "ArmyNumList": [100]}])");
    EXPECT_EQ(friendDefendMod::getSortInDefendFight().at(0)->Id, "strong");
    EXPECT_FALSE(friendDefendMod::getDefendFgihtById("coming"));
    // With no setting and no buff loaded, the limit is 3.
    EXPECT_EQ(friendDefendMod::getSelfDenfendNumLimit(), 3);

    quitAllianceDispose();
    EXPECT_THAT(friendDefendMod::getInDefendFight(), IsEmpty());
    // The way back takes as long as the way there. The march lasted from 10:00 to 10:05 and the
    // test's clock stands at 12:00, so the garrison is home at 12:05.
    EXPECT_EQ(TbFriendFight[0]->ET, "2024-03-10 12:05:00");
    // A garrison that has not arrived yet is left as it was.
    EXPECT_EQ(TbFriendFight[1]->Status, enums::fightStatus::GO_DEFEND);
    EXPECT_EQ(TbAllianceMember.TotalDonate, 0);
}

TEST_F(Alliances, AGarrisonSentHomeMarchesBackAndOneOnTheWayCanBeRemoved) {
    load(TbFriendFight, R"([{"Id": "coming", "Status": 10}, {"Id": "here", "Status": 4,
        "ST": "2024-03-10 10:00:00", "ET": "2024-03-10 10:05:00"}])");
    friendDefendMod::setAllFriendDefendBack();
    EXPECT_EQ(TbFriendFight[1]->Status, enums::fightStatus::RETURN);
    // The return starts now, not at the old start time, and the garrison leaves the list of those
    // in place.
    EXPECT_EQ(TbFriendFight[1]->ST, "2024-03-10 12:00:00");
    EXPECT_THAT(friendDefendMod::getSortInDefendFight(), IsEmpty());

    friendDefendMod::removeDefendFight("coming");
    // An unknown id removes nothing and does no harm, so one row is left after both calls.
    friendDefendMod::removeDefendFight("unknown");
    ASSERT_THAT(TbFriendFight, SizeIs(1));
    EXPECT_EQ(TbFriendFight[0]->Id, "here");
}

TEST_F(Alliances, TheCityTakesTheSettingsGarrisonsAndTheFixedPartOfItsBuff) {
    table("ConfigEnvSet", R"({"InitAllnDefendArmyNum": 4})");
    table("TcRoleBuff", R"([{"BuffType": 105, "EffectProp": "AllnDefendNum", "AddValueType": 1}])");
    load(runtime::tBuffCache, R"({"AllnDefendNum": {"AddValue": {"fixed": 2, "percent": 50}}})");
    // The setting's 4 and the buff's fixed 2 make 6. The 50 percent is not applied on top.
    EXPECT_EQ(friendDefendMod::getSelfDenfendNumLimit(), 6);
}

TEST_F(Alliances, HelpShortensAJobButNotBeyondNow) {
    // The table is indexed by level from 1, so the fourth entry belongs to level 4. It adds 8
    // seconds and 3 helps to a base of 30 and 5, which gives the 38 and 8 expected below.
    table("TcBuildingLevel", R"({"9": [{}, {}, {}, {"SpecialCfg": {"ReduceSecondAdd": 8, "HelpLimitAdd": 3}}]})");
    TbHomeBuilding = {makeRow<Building>({.Position = 106, .BuildingType = 9, .Level = 4, .UpgradeEndTime = in(50)})};
    EXPECT_THAT(getHelpConfigData(), FieldsAre(38, 8));

    const HelpPush push{AllianceHelpType::construction, "张三", {.Position = 106, .BuildingType = 9}};
    afterAskedHelpful(push);
    // One help takes 38 seconds off the 50 left, leaving 12. The notice names level 5, the level
    // being built, while the row still says 4.
    EXPECT_EQ(TbHomeBuilding[0]->UpgradeEndTime, in(12));
    EXPECT_THAT(shown(), Contains("张三帮你建造5级聚义堂"));
    afterAskedHelpful(push);
    // The second help would go 26 seconds past the present, so the end stops at now.
    EXPECT_EQ(TbHomeBuilding[0]->UpgradeEndTime, in(0));

    // Help that names no job to shorten must pass without effect, whatever its type; in particular
    // it must not start the cure queue.
    for (const int type : {1, 2, 3, 4}) afterAskedHelpful({AllianceHelpType{type}, "张三"});
    EXPECT_FALSE(TbDiscipleCureQueue.isRunning());
}

TEST_F(Alliances, OfficersSetUpAndMoveTheHeadquarters) {
    // Only the leader and the deputy place it; a rank that is missing places nothing.
    const std::pair<int, bool> ranks[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}};
    for (const auto& [rank, mayPlace] : ranks) {
        joinAs(rank);
        EXPECT_EQ(checkCanBuildMain(), mayPlace) << rank;
    }
    joinAs(3);
    EXPECT_FALSE(checkCanBuildMain());
    joinAs(2);
    // There is no headquarters to move yet, so nothing is created and the deputy may still build
    // one.
    handleAfterAllnMainMove(1, 1);
    EXPECT_TRUE(checkCanBuildMain());
    handleAfterAllnMainBuild(5, 6, "hq");
    // The move changes the position in the existing row, from 5, 6 to 7, 8. A second row would
    // fail the size check below.
    handleAfterAllnMainMove(7, 8);
    EXPECT_TRUE(checkCanMoveMain());
    ASSERT_EQ(TbAllianceBuilding.size(), 1U);
    EXPECT_THAT(*TbAllianceBuilding[0], FieldsAre("hq", 7, 8, 2));
}

TEST_F(Alliances, RequestsCheckMembershipAndPassOnTheirOwnOutcomes) {
    // Without an alliance the request is stopped on the client: nothing is sent and the player
    // gets a notice instead.
    request_11023({});
    EXPECT_FALSE(hasSent());
    EXPECT_THAT(shown(), Contains("操作失败，你已不在该联盟"));

    joinAs(1);
    // Collects the Stat of the replies that reach the listener; a refusal that ends as a prompt
    // does not appear in it.
    std::vector<int> outcomes;
    const auto note = [&](const Reply& reply) { outcomes.push_back(reply.Stat); };
    request_11025("x", true, note);
    // A null in the expected keys stands for a key that must bring no value: this action goes out
    // without the alliance's id.
    answer(R"({"ApplyId": "x", "IsAllowable": 1, "AllianceId": null})", R"({"Stat": 1})");
    request_11025("x", false, note);
    // This refusal is shown as a prompt and the listener is not called, unlike the Stat 1 just
    // before.
    answer("{}", R"({"Stat": 2, "Info": "two"})");
    request_11011("n", "s", "", note);
    answer("{}", R"({"Stat": 3})");
    request_11062("n", "s", note);
    answer(R"({"AllianceId": "a"})", R"({"Stat": 12, "Info": "twelve"})");
    request_11033({.check = true}, {});
    // Flags go out as 1 and 0, and the one left unset is sent as 0 too.
    answer(R"({"actionId": 11033, "AllianceId": "a", "Check": 1, "Recommend": 0})");
    // Of the four answers noted, 1 and 3 came through to the listener, while 2 and 12 went to the
    // prompts in the order they arrived.
    EXPECT_THAT(outcomes, ElementsAre(1, 3));
    EXPECT_THAT(prompts, ElementsAre("two", "twelve"));
}

TEST_F(Alliances, EachEntrySendsItsActionWithTheKeysOfItsTableAndNoOther) {
    joinAs(2);
    // Pairs a call with the keys it has to send. Actions on the player's own alliance carry "a",
    // while 11021 carries the id it was given, "b". Where AllianceId is null, the action must not
    // bring it, and the notice not passed to 11032 is expected to be null too.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { request_11001(0, 19, {}); }, R"({"actionId": 11001, "StartPos": 0, "EndPos": 19, "AllianceId": null})"},
        {[] { request_11002({.allianceName = "听雨楼"}, {}); },
         R"({"actionId": 11002, "AllianceName": "听雨楼", "AllianceId": null})"},
        {[] { request_11003("听", 20, 29, {}); },
         R"({"actionId": 11003, "FindName": "听", "StartPos": 20, "EndPos": 29})"},
        {[] { request_11004({}); }, R"({"actionId": 11004, "AllianceId": null})"},
        {[] { request_11011("黑风寨", "黑风", "", {}); },
         R"({"actionId": 11011, "Name": "黑风寨", "ShortName": "黑风", "OutNotice": ""})"},
        {[] { request_11012({}); }, R"({"actionId": 11012, "AllianceId": "a"})"},
        {[] { request_11013("r", {}); }, R"({"actionId": 11013, "AllianceId": "a", "ChangeRid": "r"})"},
        {[] { request_11021("b", {}); }, R"({"actionId": 11021, "AllianceId": "b"})"},
        {[] { request_11024({}); }, R"({"actionId": 11024, "AllianceId": "a"})"},
        {[] { request_11031(16, {}); }, R"({"actionId": 11031, "AllianceId": "a", "FlagId": 16})"},
        {[] { request_11032({.inNotice = "n"}, {}); },
         R"({"actionId": 11032, "AllianceId": "a", "InNotice": "n", "OutNotice": null})"},
        {[] { request_11041({}); }, R"({"actionId": 11041, "AllianceId": "a"})"},
        {[] { request_11042("r", 3, {}); }, R"({"actionId": 11042, "AllianceId": "a", "ChangeRid": "r", "AuthLv": 3})"},
        {[] { request_11043("r", {}); }, R"({"actionId": 11043, "AllianceId": "a", "RevokeRid": "r"})"},
        {[] { request_11044({}); }, R"({"actionId": 11044, "AllianceId": "a"})"},
        {[] { request_11062("落雁楼", "落雁", {}); },
         R"({"actionId": 11062, "AllianceId": "a", "Name": "落雁楼", "ShortName": "落雁"})"},
        {[] { request_11101({}); }, R"({"actionId": 11101, "AllianceId": "a"})"},
        {[] { request_11102(105, AllianceHelpType::research, {}); },
         R"({"actionId": 11102, "Position": 105, "Type": 2, "AllianceId": null})"},
        {[] { request_11104({}); }, R"({"actionId": 11104, "AllianceId": null})"},
        {[] { request_11111({}); }, R"({"actionId": 11111, "AllianceId": "a"})"},
        {[] { request_11112({}); }, R"({"actionId": 11112, "AllianceId": "a"})"},
        {[] { request_11902("r", {}); }, R"({"actionId": 11902, "AllianceId": "a", "VoteRid": "r"})"},
        {[] { request_11903("d", {}); }, R"({"actionId": 11903, "AllianceId": "a", "Desc": "d"})"},
    };
    for (const auto& [send, expected] : cases) {
        send();
        // Refusing them all keeps the table free of reply data that would differ from action to
        // action. The empty listeners must cope with the refusal.
        answer(expected, R"({"Stat": 20, "Info": "refused"})");
    }
    // No call may leave a second request behind that the loop did not answer.
    EXPECT_FALSE(hasSent());
}

TEST_F(Alliances, HelpingIsCreditedAndLowersTheCount) {
    joinAs(5);
    TbAllianceHelp.CanHelpNum = 3;
    request_11103("h", {});
    // One help lowers the count from 3 to 2 and adds 5 to the contribution of 10. The level is
    // replaced by the reply's, whereas the experience is an addition.
    answer(R"({"HelpId": "h"})", R"({"Stat": 0, "MasterId": 2, "DonateAdd": 5, "AllianceLv": 4, "AllianceExpAdd": 2})");
    EXPECT_EQ(TbAllianceHelp.CanHelpNum, 2);
    EXPECT_EQ(TbAllianceMember.TotalDonate, 15);
    EXPECT_EQ(TbAlliance.Level, 4);
    EXPECT_EQ(TbAlliance.Exp, 2);

    request_11104({});
    answer("{}", R"({"Stat": 1, "Info": "none"})");
    // Helping everyone clears the count even when the server refuses, since there is nobody left
    // to help.
    EXPECT_EQ(TbAllianceHelp.CanHelpNum, 0);
    EXPECT_THAT(prompts, ElementsAre("none"));

    // A bubble each for the members helped, the n-th setting off after n times 700 ms, so that they cross in the
    // list's order, however long the server's list.
    std::vector<std::pair<int, std::optional<Millis>>> bubbles;
    // The hook is shared by the whole program, so the wired function is kept and put back after
    // the bubbles are counted.
    const auto wired = celebrate::helper;
    celebrate::helper = [&](int masterId, std::optional<Millis> delay) { bubbles.emplace_back(masterId, delay); };
    request_11103("h", {});
    answer(R"({"HelpId": "h"})", R"({"Stat": 0, "MasterId": 6, "DonateAdd": 0, "AllianceLv": 5})");
    // A single help shows its bubble without a delay; the growing delays belong to helping
    // everyone.
    EXPECT_THAT(bubbles, ElementsAre(Pair(6, std::nullopt)));
    // The count does not fall below nothing; no contribution is added, yet the level is taken.
    EXPECT_EQ(TbAllianceHelp.CanHelpNum, 0);
    EXPECT_EQ(TbAllianceMember.TotalDonate, 15);
    EXPECT_EQ(TbAlliance.Level, 5);
    bubbles.clear();
    std::string helped = "[";
    // The ids run from 1 to 7 and start over, so a bubble out of order shows up as a wrong id.
    for (int index = 0; index < 1000; ++index) helped += fmt::format("{}{}", index ? "," : "", index % 7 + 1);
    helped += "]";
    request_11104({});
    answer("{}", fmt::format(R"({{"Stat": 0, "MasterId": {}}})", helped));
    ASSERT_EQ(bubbles.size(), 1000U);
    for (std::size_t n = 1; n <= bubbles.size(); ++n) {
        // For n = 8 the id is back at 1 and the delay is 5600 ms. Counting from 1 means that even
        // the first bubble waits 700 ms.
        EXPECT_EQ(bubbles[n - 1],
                  std::pair(static_cast<int>((n - 1) % 7 + 1), std::optional<Millis>(700ms * static_cast<double>(n))))
            << n;
    }
    celebrate::helper = wired;
}

// A call for help is answered under its id in the form the list gave it: a number as a number, a text as a text.
TEST_F(Alliances, AHelpIdGoesBackInTheFormItCame) {
    joinAs(5);
    // These are pieces of JSON, placed in the reply as they stand: the number 7, the text "7" and
    // a text that is no number. Turning ids into a single type would fail one of the first two.
    for (const std::string id : {"7", R"("7")", R"("h-7")"}) {
        const auto calls =
            fromJson<HelpRequestsReply>(fmt::format(R"({{"AllianceHelpData": [{{"HelpId": {}}}]}})", id));
        // Hands on the id as it was parsed from the list, as a row of the list would.
        request_11103(calls.AllianceHelpData.at(0).HelpId, {});
        answer(fmt::format(R"({{"actionId": 11103, "HelpId": {}}})", id));
    }
}

// An application and a rack are answered under their ids in the form the lists gave them.
TEST_F(Alliances, ApplicationAndRackIdsGoBackInTheFormTheyCame) {
    joinAs(1);
    for (const std::string id : {"7", R"("7")", R"("r-7")"}) {
        const auto applicants = fromJson<ApplicantsReply>(fmt::format(R"({{"ApplyData": [{{"ApplyId": {}}}]}})", id));
        request_11025(applicants.ApplyData.at(0).ApplyId, true, {});
        answer(fmt::format(R"({{"actionId": 11025, "ApplyId": {}}})", id));
        const auto racks = fromJson<ShopReply>(fmt::format(R"({{"ItemData": [{{"RackId": {}}}]}})", id));
        // Buying and taking off share the rack's id but are separate actions, so both are checked
        // for the form they send.
        allianceShop::buy(racks.ItemData.at(0), {});
        answer(fmt::format(R"({{"actionId": 11812, "RackId": {}}})", id));
        allianceShop::takeOff(racks.ItemData.at(0), {});
        answer(fmt::format(R"({{"actionId": 11804, "RackId": {}}})", id));
    }
}

TEST_F(Alliances, TheMysteryRealmKeepsChaptersAndChests) {
    using namespace allnMysteryMod;
    joinAs(5);
    initMysteryData();
    updateMysteryData({});
    // Chapters 1 and 2 have a Final entry and count as passed, and the reward of 1 is already
    // taken, which leaves the normal chest of 2. Chapter 5 has troops but no Final entry, and 999
    // is a chapter that must not upset the rest.
    answer(R"({"actionId": 11721, "AllianceId": "a"})", R"({"Stat": 0, "MysteryReward": [1], "DamageRecord": [1, 2],
        "MysteryList": [{"ChapterId": 1, "Final": ["x", "t"]}, {"ChapterId": 2, "Final": ["x", "t"]},
                        {"ChapterId": 5, "DiscipleData": [[1, 30], [2, 40]]}, {"ChapterId": 999}]})");
    EXPECT_EQ(getSectionPassNum(1), 2);
    EXPECT_EQ(getSectionUnclaimedType(1), Chest::normal);
    // The formation always has six places. Two come from the reply, numbered by their position,
    // and the third shows how a free place is filled: zeros with its number kept.
    EXPECT_THAT(getChapterFormation(5),
                ElementsAre(FieldsAre(1, 30, 1), FieldsAre(2, 40, 2), FieldsAre(0, 0, 3), _, _, _));
    EXPECT_EQ(getMysteryRefreshTime(), "2016-06-10 00:00:00");
    addMysterAtkNum();
    EXPECT_EQ(getMysteryAtkNum(), 4);

    updateItemMysteryData(5, {});
    answer(R"({"actionId": 11724, "ChapterId": 5})",
           R"({"Stat": 0, "Mystery": {"ChapterId": 5, "Final": ["x", "t"]}})");
    EXPECT_EQ(getSectionUnlockNum(1), 3);
    // Chapter 2's chest is still waiting, yet the boss chest of chapter 5 is the one reported, so
    // it takes precedence.
    EXPECT_EQ(getSectionUnclaimedType(1), Chest::boss);

    // A reward already taken and an unknown chapter both return true without sending anything,
    // which the next check confirms.
    EXPECT_TRUE(getChapterRewards(1, {}) && updateItemMysteryData(999, {}));
    EXPECT_FALSE(hasSent());
    // Each claim is recorded once its request is answered; after the two, section 1 has no chest
    // left.
    for (const int chapter : {2, 5}) {
        getChapterRewards(chapter, {});
        answer(R"({"actionId": 11723})");
    }
    EXPECT_EQ(getSectionUnclaimedType(1), Chest::none);

    // A realm that comes with the whole member record replaces it, rank and contribution included.
    updateMysteryData({});
    answer(R"({"actionId": 11721})", R"({"Stat": 0, "MysteryList": [],
        "Member": {"AllianceId": "a", "AuthLv": 2, "TotalDonate": 77, "DamageRecord": [3]}})");
    EXPECT_EQ(TbAllianceMember.AuthLv, 2);
    EXPECT_EQ(TbAllianceMember.TotalDonate, 77);
    // The record sent along has one entry, so one attack of the day is used up.
    EXPECT_EQ(getMysteryAtkNum(), getDailyAtkTotalNum() - 1);
}

// The map draws the level in digit pictures, which have no minus: a level below the first reads as the first.
TEST_F(Alliances, ASummaryLevelBelowTheFirstIsTheFirst) {
    for (const auto& [sent, level] : {std::pair{-5, 1}, {0, 1}, {1, 1}, {7, 7}}) {
        // No case expects 0, so a listener that was never called fails the comparison.
        int shown = 0;
        request_11004([&](const AllianceSummaryReply& reply) { shown = reply.Level; });
        answer(R"({"actionId": 11004})", fmt::format(R"({{"Stat": 0, "Level": {}}})", sent));
        EXPECT_EQ(shown, level) << sent;
    }
}

// Each entry of a page becomes a row, in reply order, even past the positions asked for.
TEST_F(Alliances, AListPageKeepsEveryEntryOfTheReply) {
    // Builds entries a0 to a34, more than either call asks for: positions 0 to 19 are 20 rows, and
    // 20 to 29 are 10.
    std::string page = "[";
    for (int index = 0; index < 35; ++index)
        page += fmt::format("{}{{\"AllianceId\": \"a{}\"}}", index ? "," : "", index);
    page += "]";
    const std::tuple<std::function<void(Callback<AllianceListReply>)>, const char*, std::size_t> cases[] = {
        {[](auto listener) { request_11001(0, 19, std::move(listener)); }, R"({"actionId": 11001, "EndPos": 19})", 35},
        {[](auto listener) { request_11003("x", 20, 29, std::move(listener)); },
         R"({"actionId": 11003, "StartPos": 20, "EndPos": 29})", 35},
    };
    for (const auto& [ask, expected, kept] : cases) {
        std::vector<std::string> ids;
        ask([&](const AllianceListReply& reply) {
            for (const auto& entry : reply.AllianceData) ids.push_back(entry.AllianceId);
        });
        answer(expected, R"({"Stat": 0, "AllianceData": )" + page + "}");
        // Stops here on a wrong count, because front and back may not be called on an empty list.
        ASSERT_EQ(ids.size(), kept) << expected;
        EXPECT_EQ(ids.front(), "a0");
        EXPECT_EQ(ids.back(), "a34");
    }
}

// The alliance's own lists build a row each (a war row with its timer): a reply keeps every entry.
TEST_F(Alliances, TheAlliancesOwnListsKeepEveryEntry) {
    joinAs(5);
    // Repeats one JSON entry the given number of times, with commas between, to make a list of a
    // chosen length.
    const auto many = [](int count, const char* entry) {
        std::string list = "[";
        for (int index = 0; index < count; ++index) list += std::string(index ? "," : "") + entry;
        return list + "]";
    };
    std::size_t wars = 0;
    request_11111([&](const WarsReply& reply) { wars = reply.WarData.size(); });
    answer(R"({"actionId": 11111})", R"({"Stat": 0, "WarData": )" + many(250, R"({"Type": 1})") + "}");
    EXPECT_EQ(wars, 250U);
    // Starts empty, so that a missing history and a listener that was not called both differ from
    // the 101 expected.
    std::optional<std::size_t> history;
    request_11112([&](const WarHistoryReply& reply) {
        if (reply.WarHistoryData) history = reply.WarHistoryData->size();
    });
    answer(R"({"actionId": 11112})", R"({"Stat": 0, "WarHistoryData": )" + many(101, R"({"IsWin": 1})") + "}");
    EXPECT_EQ(history, 101U);
    // Maps a missing history to 0 and a present one to 1. The value still holds 101 from before,
    // so reading 0 also proves that the listener ran again.
    request_11112([&](const WarHistoryReply& reply) { history = reply.WarHistoryData ? 1U : 0U; });
    answer(R"({"actionId": 11112})", R"({"Stat": 0})");
    EXPECT_EQ(history, 0U);  // an absent history stays absent
    std::size_t members = 0;
    request_11041([&](const MembersReply& reply) { members = reply.AllianceRoleData.size(); });
    answer(R"({"actionId": 11041})", R"({"Stat": 0, "AllianceRoleData": )" + many(30, R"({"AuthLv": 5})") + "}");
    EXPECT_EQ(members, 30U);

    // The black market's and the shop's goods are a card each.
    std::size_t goods = 0;
    allianceMarket::askOffer([&](const MarketReply& reply) { goods = reply.ItemList.size(); });
    answer(R"({"actionId": 11821})", R"({"Stat": 0, "ItemList": )" + many(300, R"({"ItemClass": 3})") + "}");
    EXPECT_EQ(goods, 300U);
    const std::tuple<std::function<void()>, const char*> shelves[] = {
        {[&] { allianceShop::askShop([&](const ShopReply& reply) { goods = reply.ItemData.size(); }); }, "11811"},
        {[&] { allianceShop::askStorehouse([&](const StorehouseReply& reply) { goods = reply.ItemData.size(); }); },
         "11801"},
        {[&] { allianceShop::askOnSale([&](const OnSaleReply& reply) { goods = reply.ItemData.size(); }); }, "11802"},
    };
    for (const auto& [ask, id] : shelves) {
        // Reset for each shelf: the previous one also ended at 150, which would pass for this one
        // if its listener were not called.
        goods = 0;
        ask();
        answer(fmt::format(R"({{"actionId": {}}})", id),
               R"({"Stat": 0, "ItemData": )" + many(150, R"({"ItemId": 1})") + "}");
        EXPECT_EQ(goods, 150U) << id;
    }
}

}  // namespace
