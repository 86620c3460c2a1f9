/*
 * Runs the rules of the trials against scripted server replies: which section is open, how long a
 * march takes, how challenges return and are bought, and what a fight, a sweep or a report list
 * leaves behind. A fight has two halves, the reply and the arrival of the march, which the
 * fixture's attack and arrive play in that order. The fixture's listeners count the events sent
 * out on the way, so the tests can tell what was announced from what was merely stored.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>

#include "game/rules/runtimeLookups.h"
#include "game/trials/model/events.h"
#include "game/trials/model/trialsMod.h"
#include "game/trials/model/trialsRequests.h"
#include "game/trials/screens/trialsReportDialog.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using namespace trialsMod;
using testing::Contains;
using testing::ElementsAre;

class Trials : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        role.CurrentTrain = 10;
        load(TbDisciple, R"([{"DiscipleType": 1, "Count": 100, "Total": 100}])");
        eventManager::addEventListener(events::trialsFightFinish, noOwner,
                                       [this](const events::TrialsFightResult& result) { results.push_back(result); });
        eventManager::addEventListener(events::trialsGetLostSkill, noOwner, [this] { ++fragmentsGained; });
        eventManager::addEventListener(events::trialsUpdateReport, noOwner, [this] { ++reportMarks; });
    }

    // Sends 100 troops of type 1 and answers with 10 dead, 6 wounded and 4 of award type 108.
    // Winner "B" is the player's victory and "A" a defeat. The march is still under way on return,
    // so a test calls arrive before it looks at the outcome.
    void attack(int chapter, int section, const std::string& winner, int stars) {
        atkTrialsSection(chapter, section, {{1, 100, 1}});
        answer(R"({"actionId": 10951, "ArmyInfo": "[{\"num\":100,\"pos\":1,\"type\":1}]"})",
               R"({"Stat": 0, "BattleId": 7, "Award": [{"Type": 108, "Count": 4}], "Star": )" + std::to_string(stars) +
                   R"(, "Result": {"HurtStat": {"1": 6}, "dead_stat": {"B": {"1": 10, "2": 0}},
                       "result": {"winner": ")" +
                   winner + R"("}}})");
    }

    // Reports the arrival and then runs 21 frames of 100 ms, because the outcome is handed on only
    // some time after it.
    static void arrive() {
        handleAfterTrialsFightArrive();
        for (int frame = 0; frame < 21; ++frame) engine::step(100ms);
    }

    std::vector<events::TrialsFightResult> results;
    /// How often the lost skills were told that trials awards came in.
    int fragmentsGained = 0;
    /// How often the reports' read mark was told to change.
    int reportMarks = 0;
};

// A section counts as passed once it has an entry, even with 0 stars, so 3-14 at 0 opens 4-1. An
// entry that holds only GetAward is no progress, and after the last section, 18-14, the place
// stays there.
TEST_F(Trials, SectionsOpenOneAfterTheOther) {
    const std::pair<const char*, Place> cases[] = {
        {"{}", {1, 1}},
        {R"({"1": {"1": 3, "2": 1}, "4": {"GetAward": 0}})", {1, 3}},
        {R"({"3": {"14": 0}})", {4, 1}},
        {R"({"18": {"13": 1, "14": 2}})", {18, 14}},
    };
    for (const auto& [progress, next] : cases) {
        load(TbTrainStatus, progress);
        EXPECT_EQ(getLastTrials(), next) << progress;
        // Ids run on through the chapters, 14 sections each: 4-1 is 3 * 14 + 1 = 43.
        EXPECT_TRUE(checkSectionUnlockWithId((next.chapter - 1) * 14 + next.section)) << progress;
        EXPECT_FALSE(checkSectionUnlock(2, 1)) << progress;
    }
}

TEST_F(Trials, AMarchTakesItsDistanceFromTheCityOverFiftyRoundedUp) {
    // The shipped chapter map: the city at (130, 100); sections 1, 2 and 4 at (130, 330), (145, 560) and (335, 790).
    for (const auto& [section, seconds] : {std::pair{1, 5}, {2, 10}, {4, 15}}) {
        // Section 1 lies 230 away, and 4.6 becomes 5. Section 2 lies 460.2 away, 9.2 becoming 10,
        // and section 4 lies 719.8 away, 14.4 becoming 15.
        EXPECT_EQ(getSectionAtkTime(1, section), seconds) << section;
    }
}

// The chapter starts with 3 + 1 = 4 stars, enough for the first step of 3 but not for the second
// of 5.
TEST_F(Trials, StarAwardsAreClaimedInSteps) {
    table("TcTrainChapter", R"([{"Id": 2, "StarCondition": [3, 5]}])");
    load(TbTrainStatus, R"({"2": {"1": 3, "2": 1}})");
    EXPECT_TRUE(checkTialsHasAward());
    getChapterStarAward(2, 1);
    answer(R"({"actionId": 10954, "Chapter": 2, "Index": 1})");
    EXPECT_FALSE(checkTialsHasAward());
    // A weaker result does not lower the three stars already held, so the next line brings the sum
    // to 3 + 2 = 5 and opens the second step.
    setTrialsSectionStar(2, 1, 1);
    setTrialsSectionStar(2, 2, 2);
    EXPECT_TRUE(checkTialsHasAward());
    // With both steps claimed there is no threshold left, whatever the stars.
    TbTrainStatus[2].GetAward = 2;
    EXPECT_FALSE(checkTialsHasAward());
}

// The star box reads the threshold of the next award by the count claimed.
TEST_F(Trials, AClaimedCountBelowZeroReadsAsNoneClaimed) {
    table("TcTrainChapter", R"([{"Id": 2, "StarCondition": [3, 5]}])");
    load(TbTrainStatus, R"({"2": {"1": 3, "GetAward": -3}, "3": {"GetAward": 9}})");
    // A negative count is read as 0, so the first step applies and three stars meet it. A count
    // past the last step is returned as it stands and opens no award.
    EXPECT_EQ(getChapterAwardIndex(2), 0);
    EXPECT_TRUE(checkChapterCanGetSatrAward(2));
    EXPECT_EQ(getChapterAwardIndex(3), 9);
    EXPECT_FALSE(checkChapterCanGetSatrAward(3));
}

// A step takes 7200 s and runs from the first use; the second use 1800 s later does not restart
// it. At exactly 7200 s the count is still 8, one second later it is 9.
TEST_F(Trials, ChallengesComeBackOneSecondAfterEachStep) {
    useTrialsAtkNum();
    passSeconds(1800);
    useTrialsAtkNum();
    passSeconds(5400);
    EXPECT_EQ(getTrialsAtkNum(true), 8);
    passSeconds(1);
    EXPECT_EQ(getTrialsAtkNum(true), 9);
    // The mark moves on by whole steps and not to the present, so the second beyond the step still
    // counts towards the next one.
    EXPECT_EQ(role.LastUseTrainTime, "2024-03-10 14:00:00");
    passSeconds(3 * 7200);
    EXPECT_EQ(getTrialsAtkNum(true), 10);
    // Three more steps have passed, which would make 12; the count stops at 10, yet the mark moves
    // on by all three.
    EXPECT_EQ(role.LastUseTrainTime, "2024-03-10 20:00:00");
    // The cap of 10 binds only what comes back with time; added challenges go beyond it.
    addTrialsAtkNum(5);
    EXPECT_EQ(getTrialsAtkNum(true), 15);

    // Without a time of last use there is nothing to count from, and the challenges read as full.
    role.CurrentTrain = 0;
    role.LastUseTrainTime.clear();
    EXPECT_EQ(getTrialsAtkNum(true), 10);
}

TEST_F(Trials, ThePriceOfAChallengeRisesWithinADay) {
    using Kind = ChallengeOffer::Kind;
    EXPECT_EQ(offerChallenge().kind, Kind::full);
    useTrialsAtkNum();
    role.BuyTrainCount = 30;
    // A purchase a minute ago keeps the 30 bought in force, and so does a time that cannot be
    // read. One 13 hours ago falls on the day before, which brings the price back to 20.
    for (const auto& [bought, price] : {std::pair{in(-60), 100}, {"None", 100}, {in(-13 * 3600), 20}}) {
        role.LastBuyTrainTime = bought;
        EXPECT_EQ(offerChallenge().price, price) << bought;
    }

    role.VipLv = 1;
    confirmChallengePurchase();
    EXPECT_THAT(shown(), Contains("今日挑战次数购买已达上限。"));
    // The same level that was refused above now lets the purchase through, because its end time
    // lies 600 s ahead.
    role.VipEndTime = in(600);
    confirmChallengePurchase();
    answer(R"({"actionId": 10953})", R"({"Stat": 0, "TrainTimes": 3})");
    EXPECT_EQ(role.CurrentTrain, 3);

    // An item of this kind in the bag comes before buying, so the offer changes its kind.
    load(TbItem, R"([{"ItemType": 7, "ItemId": 46, "Count": 1}])");
    EXPECT_EQ(offerChallenge().kind, Kind::useItem);
}

TEST_F(Trials, TheOutcomeWaitsForTheMarchAndCountsOnce) {
    attack(5, 14, "B", 2);
    // Only the dead leave the army with the reply, 100 - 10 = 90. Stars, awards, wounded and the
    // report's mark wait for the arrival.
    EXPECT_EQ(logicMod::getDiscipleInfo(1)->Count, 90);
    EXPECT_THAT(getLostInfo(), ElementsAre(TrialsLoss{1, 10, 6}));
    EXPECT_TRUE(checkReportInFight({.BattleHistoryId = "7"}));
    EXPECT_FALSE(getTrialsStar(5, 14));
    EXPECT_EQ(fragmentsGained, 0);

    // Together with the call inside arrive the arrival is reported twice; the award must still be
    // credited once.
    handleAfterTrialsFightArrive();
    arrive();
    EXPECT_EQ(fragmentsGained, 1);
    EXPECT_EQ(role.Essence, 4);
    EXPECT_EQ(role.CurrentTrain, 9);
    EXPECT_EQ(logicMod::getDiscipleInfo(1)->RepairCount, 6);
    EXPECT_EQ(getTrialsReportReadStatus(), 1);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0].lockNext, 6);

    // A second win with fewer stars reports the better 2 held before, and unlocks nothing because
    // chapter 6 is already open.
    attack(5, 14, "B", 1);
    arrive();
    EXPECT_EQ(results.back().starNum, 2);
    EXPECT_FALSE(results.back().lockNext);

    // Behind the last chapter nextChapter still counts on to 19, but there is nothing to unlock.
    attack(18, 14, "B", 0);
    arrive();
    EXPECT_EQ(results.back().nextChapter, 19);
    EXPECT_FALSE(results.back().lockNext);
}

TEST_F(Trials, ALostFightRefundsItsChallenge) {
    attack(1, 1, "A", 0);
    EXPECT_EQ(getTrialsFight()->EndTime - getTrialsFight()->StartTime, 5);  // 231 pixels
    arrive();
    EXPECT_EQ(role.CurrentTrain, 10);
    EXPECT_TRUE(getShowLostFlag());
    EXPECT_FALSE(results.at(0).starNum);
    EXPECT_FALSE(getTrialsFight());
}

// The defeat screen adds up the wounded of every kind.
TEST_F(Trials, LossesHoldBelowWhatTheirSumCanTake) {
    using Counts = std::map<int, std::int64_t>;
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    // The first map holds the wounded and the second the dead, while TrialsLoss lists the dead
    // first. Each count is kept between 0 and 1,000,000,000,000, so -5 becomes 0 and adding up the
    // kinds cannot overflow.
    saveLostInfo(TroopMap(Counts{{1, most}, {2, most}, {3, 4}}), TroopMap(Counts{{1, most}, {2, -5}, {3, 2}}));
    EXPECT_THAT(getLostInfo(), ElementsAre(TrialsLoss{1, 1'000'000'000'000, 1'000'000'000'000},
                                           TrialsLoss{2, 0, 1'000'000'000'000}, TrialsLoss{3, 2, 4}));
}

TEST_F(Trials, ASweepPaysAtOnceAndCostsAChallengeUnlessRefused) {
    mopUpSection(2, 5, {});
    answer(R"({"actionId": 10952, "Chapter": 2, "Section": 5})", R"({"Stat": 1, "Info": "未达到三星"})");
    EXPECT_EQ(role.CurrentTrain, 10);
    EXPECT_EQ(fragmentsGained, 0);

    mopUpSection(2, 5, {});
    answer(R"({"actionId": 10952})", R"({"Stat": 0, "Award": [{"Type": 103, "Count": 4}]})");
    EXPECT_EQ(fragmentsGained, 1);
    EXPECT_EQ(role.CurrentTrain, 9);
    EXPECT_EQ(role.GameGold, 4);
    EXPECT_FALSE(getTrialsFight());
}

TEST_F(Trials, TheReportOfARunningMarchIsHeldBackAndTheListFetchedAgainAfterIt) {
    attack(1, 1, "B", 3);
    askReportList({});
    answer(R"({"actionId": 10955})", R"({"Stat": 0, "ReportList": [{"BattleHistoryId": 7}, {"BattleHistoryId": 6}]})");
    // The fight from attack has BattleId 7, so the report of that id is held back while 6 may be
    // shown.
    EXPECT_TRUE(checkReportInFight(getTrialsReportList()->at(0)));
    EXPECT_FALSE(checkReportInFight(getTrialsReportList()->at(1)));
    EXPECT_EQ(getTrialsReportReadStatus(), 0);
    EXPECT_EQ(reportMarks, 1);

    arrive();
    // The arrival drops the stored list, so that the next view has to ask for one that includes
    // this fight.
    EXPECT_FALSE(getTrialsReportList());
    EXPECT_EQ(getTrialsReportReadStatus(), 1);
    EXPECT_EQ(reportMarks, 2);
}

// The view builds a row for each report that the answer holds.
TEST_F(Trials, AReportListIsKeptWhole) {
    std::string reports;
    for (int id = 1; id <= 150; ++id)
        reports += (id > 1 ? "," : "") + fmt::format(R"({{"BattleHistoryId": "{}"}})", id);
    askReportList({});
    answer(R"({"actionId": 10955})", R"({"Stat": 0, "ReportList": [)" + reports + "]}");
    ASSERT_EQ(getTrialsReportList()->size(), 150U);
    EXPECT_EQ(getTrialsReportList()->front().BattleHistoryId, "1");
    EXPECT_EQ(getTrialsReportList()->back().BattleHistoryId, "150");
}

// A report lights as many of its three stars as it earned, and a fight without stars has no star line.
TEST_F(Trials, AReportLightsTheStarsItEarned) {
    trialsReportDialog::create();
    // Runs 400 ms so that the dialog has sent its request for the list before the reply is given.
    for (int frame = 0; frame < 8; ++frame) engine::step(50ms);
    answer(R"({"actionId": 10955})", R"({"Stat": 0, "ReportList": [
               {"BattleHistoryId": "1", "Winner": "B", "Star": 2, "LevelName": "青石哨卡", "ADeadNum": 12, "DDeadNum": 30},
               {"BattleHistoryId": "2", "Winner": "A", "Star": 1, "LevelName": "青石哨卡"},
               {"BattleHistoryId": "3", "Winner": "A", "Star": 0, "LevelName": "青石哨卡"}]})");
    const auto names = shown();
    // Two stars of the first report and one of the second are lit, which leaves 1 + 2 = 3 unlit;
    // the third report adds neither stars nor a line.
    EXPECT_EQ(std::ranges::count(names, "trials_star"), 3);
    EXPECT_EQ(std::ranges::count(names, "trials_star_bg"), 3);
    EXPECT_EQ(std::ranges::count(names, "战斗评分 :"), 2);
    // Losses are counted down on both sides, and nothing stands for none.
    using testing::HasSubstr;
    EXPECT_THAT(names, Contains(AllOf(HasSubstr("我方战损 :-12"), HasSubstr("敌方战损 :-30"))));
    EXPECT_THAT(names, Contains(AllOf(HasSubstr("我方战损 :-0"), HasSubstr("敌方战损 :-0"))).Times(2));
}

}  // namespace
