/*
 * Plays the boss fight from request to reply: a test calls the model, answer names the fields
 * expected in the request and supplies the server's reply, and the checks then read the shared
 * tables, the role and the events heard. Pushes skip the request and go straight to their
 * handlers. The fixture starts each test with boss 9 in activity 4, and the expected times count
 * from a clock standing at 12:00:00. Later tests also draw the popups and the strike buttons to
 * compare what is shown with the model's state.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/globals.h"
#include "game/dungeon/model/events.h"
#include "game/dungeon/model/worldBossFight.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/model/worldBossPushes.h"
#include "game/dungeon/sceneNames.h"
#include "game/dungeon/screens/worldBossPanel.h"
#include "game/rules/discipleRecords.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"

namespace {

using namespace runtime::data;
using namespace worldBossMod;
using actions::worldBoss::AttackType;
using testing::Contains;
using testing::ElementsAre;

class WorldBosses : public RequestTest {
protected:
    // Each kind of guard starts at 100 and stamina at 10; the tests' expected remainders are
    // worked out from these. The boss is looked up by its villa, 27, which its record has to
    // carry.
    void SetUp() override {
        RequestTest::SetUp();
        role.CurrentPower = 10;
        load(TbDisciple, R"([{"DiscipleType": 1, "Count": 100}, {"DiscipleType": 2, "Count": 100}])");
        saveBossActivity(fromJson<BossActivities>(R"({"4": {"StartTime": "2024-03-10 11:00:00",
            "Boss": [{"Id": 9, "X": 36, "Y": 45, "VillaId": 27, "CurrentHP": 500, "Stage": 1}]}})"));
        boss = getBossInfoWithVillaId(27);
        note(events::worldBossFightStatusChange, events::worldBossFormationChange, events::worldBossRoleRankChange,
             events::worldBossAppear, events::worldBossBeKilled, events::worldBossNewAcitvity);
    }

    // Registers one listener for each event given, and heard collects the shortened names in the
    // order they fire. The prefix is cut off by its length, nine characters, without being
    // compared, so an event passed here needs a name that begins with it.
    void note(auto... wanted) {
        constexpr auto prefix = std::string_view("worldBoss").size();
        (eventManager::addEventListener(wanted, noOwner,
                                        [this, name = wanted.name.substr(prefix)] { heard.emplace_back(name); }),
         ...);
    }

    /// The boss's id came as a number, and goes back as one.
    Row<FightRecord> sendArmy() {
        // An entry holds the guard type, the number and the slot, so both kinds are sent to slot
        // 2. The first row of the fight table is returned, so a test that sends a second army
        // clears the table beforehand to get the new march.
        worldBossAtk({.embattle = {{1, 30, 2}, {2, 40, 2}}, .boss = boss});
        answer(R"({"actionId": 12502, "BossId": 9})", R"({"Stat": 0, "FightId": "m1"})");
        return TbFightRecord.at(0);
    }

    // Shares the model's row instead of copying it, so changes made by replies and pushes can be
    // read here.
    Row<WorldBoss> boss;
};

// The two entries for slot 2 do not add up: the later 40 replaces the 30 in the record. Both are
// still paid for, leaving 100 - 30 = 70 and 100 - 40 = 60 guards, and the march takes 3 of the 10
// stamina.
TEST_F(WorldBosses, AnArmyTakesItsGuardsAndStamina) {
    EXPECT_THAT(sendArmy()->ArmyNumList, ElementsAre(0, 40, 0, 0, 0, 0));
    EXPECT_EQ(TbDisciple[0]->Count, 70);
    EXPECT_EQ(TbDisciple[1]->Count, 60);
    EXPECT_EQ(role.CurrentPower, 7);
    EXPECT_TRUE(checkHasBossFight());
}

// The callback has to run after a refusal, an unexplained failure and a success alike, hence three
// calls. Just the refusal that brings a text prompts the player, and the three replies together
// raise one pair of events.
TEST_F(WorldBosses, TheArrivalCheckEndsHoweverItIsAnswered) {
    const auto march = sendArmy();
    int done = 0;
    for (const char* reply : {R"({"Stat": 1, "Info": "不行"})", R"({"Stat": 999})", R"({"Stat": 0, "Status": 33})"}) {
        handleWorldBossQueueArrive(march, [&] { ++done; });
        answer(R"({"actionId": 12503, "FightId": "m1"})", reply);
    }
    EXPECT_EQ(done, 3);
    EXPECT_EQ(march->Status, enums::fightStatus::WORLD_BOSS_RETURN);
    EXPECT_THAT(prompts, ElementsAre("不行"));
    EXPECT_THAT(heard, ElementsAre("FightStatusChange", "FormationChange"));
}

// Entering takes the boss's life from the reply and sorts the ranking, so the entry sent second
// comes out first. The killing strike's -5 is stored as 0 and ends the stage, while Rank stays 3
// because that reply brings none. The reply with Stat 1 still reaches the callback, but its life
// of 99 is not taken.
TEST_F(WorldBosses, StrikesChangeThePanelsBossUntilTheFightIsOver) {
    enterBossFightScene("9");
    answer(R"({"actionId": 12504})",
           R"({"Stat": 0, "CurrentHP": 400, "Rank": 3, "RoleRankList": [{"Rank": 2}, {"Rank": 1}]})");
    EXPECT_EQ(boss->CurrentHP, 400);
    EXPECT_EQ(getBattleInfo().RoleRankList.at(0).Rank, 1);

    const auto noteReply = [this](const Reply& reply) { heard.push_back(std::to_string(reply.Stat)); };
    fightWihtBoss(AttackType::skill, noteReply);
    answer(R"({"actionId": 12505, "Type": 1})", R"({"Stat": 0, "CurrentHP": -5, "TotalDamage": 405, "GameGold": 80})");
    fightWihtBoss(AttackType::normal, noteReply);
    answer(R"({"Type": 0})", R"({"Stat": 1, "CurrentHP": 99})");
    EXPECT_EQ(boss->CurrentHP, 0);
    EXPECT_EQ(boss->Stage, 0);
    EXPECT_EQ(getBattleInfo().Damage, 405);
    EXPECT_EQ(getBattleInfo().Rank, 3);
    EXPECT_EQ(role.GameGold, 80);

    // With the activity gone, a strike sends no request and does not call back; the player just
    // sees the notice.
    deleteBossActivity("4");
    fightWihtBoss(AttackType::normal, noteReply);
    EXPECT_FALSE(hasSent());
    EXPECT_THAT(shown(), Contains("该魔王战已结束!"));
    // The "0" and "1" are the Stat values that noteReply put in the same list, so this also checks
    // their order among the events.
    EXPECT_THAT(heard, ElementsAre("RoleRankChange", "0", "1", "BeKilled", "NewAcitvity"));
}

// The panel waits for a strike to be answered; a refusal or a lost connection must end that wait too.
TEST_F(WorldBosses, AStrikeThatFailsEndsThePanelsWait) {
    enterBossFightScene("9");
    answer(R"({"actionId": 12504})", R"({"Stat": 0})");
    int failures = 0;
    const auto onFailure = [&] { ++failures; };
    fightWihtBoss(AttackType::skill, {}, onFailure);
    answer(R"({"actionId": 12505})", R"({"Stat": 7, "Info": "元宝不足"})");
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(prompts, Contains("元宝不足"));
    // Stat 1 is not counted as a failure: the strike test above shows it going to the reply
    // callback, so the count stays at 1. That callback is empty here, and the answer has to cope
    // with it.
    fightWihtBoss(AttackType::normal, {}, onFailure);
    answer(R"({"actionId": 12505})", R"({"Stat": 1})");
    EXPECT_EQ(failures, 1);
}

// "部队开始返回!" is owed to the server's consent, not to the tap.
TEST_F(WorldBosses, ARecallIsAnnouncedOnlyOnceTheServerAgrees) {
    // Sending leaves the army on the march, so the status is set by hand to put it at the boss
    // before the recall.
    const auto march = sendArmy();
    march->Status = enums::fightStatus::WORLD_BOSS_ATTACKING;
    int recalled = 0;
    callBossFightBack(march, [&] { ++recalled; });
    answer(R"({"actionId": 12508, "FightId": "m1"})", R"({"Stat": 3, "Info": "部队不在魔王战场"})");
    EXPECT_EQ(recalled, 0);
    callBossFightBack(march, [&] { ++recalled; });
    answer(R"({"actionId": 12508})", R"({"Stat": 0, "EndTime": "2024-03-10 12:00:00"})");
    EXPECT_EQ(recalled, 1);
    EXPECT_EQ(march->Status, enums::fightStatus::WORLD_BOSS_CALL_BACK);
}

// Of the 40 guards of type 2 that were sent, 32 go to repair and 8 come home: 60 + 8 = 68. The
// list of zeros is what ends the march.
TEST_F(WorldBosses, ALostDefenceSendsTheGuardsHome) {
    sendArmy();
    beChallengedWithPlayer(fromJson<ChallengePush>(R"({"BossId": 9, "ArmyNumList": [0, 0], "RoleRankList": [],
        "CureDiscipleList": {"2": 32}, "ReturnDiscipleList": {"2": 8}, "CanAttackBossTime": "2024-03-10 12:05:00",
        "BattleShortReport": {"Id": 3, "IsAttacker": 1}})"));
    EXPECT_FALSE(checkHasBossFight());
    EXPECT_EQ(TbDisciple[1]->Count, 68);
    EXPECT_EQ(TbDisciple[1]->RepairCount, 32);
    EXPECT_EQ(boss->CanAttackBossTime, in(300));
    EXPECT_EQ(TbAllReport.at(0)->ReportType, enums::reportType::WORLD_BOSS_CHALLENGE_REPORT);
    // The pushed report says IsAttacker 1, but it is filed with 0, since the player is the one
    // defending here.
    EXPECT_EQ(TbAllReport.at(0)->IsAttacker, 0);
    EXPECT_THAT(heard, ElementsAre("FightStatusChange", "FormationChange", "RoleRankChange"));
}

// Activity 5 starts one second after the clock and stays silent, while activity 6 starts exactly
// now and counts as started. Of its bosses, 2 is shown and 3 is not, which leaves a single Appear.
// DelBoss takes boss 9 off before that, and is not kept on the stored activity.
TEST_F(WorldBosses, OnlyShownBossesOfStartedActivitiesAppear) {
    handleAfterActivityUpdate(fromJson<ActivityPush>(R"({"TbBossActivity": {
        "5": {"StartTime": "2024-03-10 12:00:01", "Boss": [{"Id": 1, "Show": 1}]},
        "6": {"StartTime": "2024-03-10 12:00:00", "DelBoss": 9, "Boss": [{"Id": 2, "Show": 1}, {"Id": 3}]}}})"),
                              true);
    EXPECT_THAT(heard, ElementsAre("BeKilled", "Appear", "NewAcitvity"));
    EXPECT_FALSE(getBossInfoWithPosition(36, 45));
    EXPECT_FALSE(getRecentBossActivity()->DelBoss);
    EXPECT_EQ(getRecentBossActivity()->StartTime, in(0));

    // The second number is the stage. Boss 8 is not held and its list is one number short, and the
    // update has to get past it.
    updateWorldBossLife(fromJson<BossHealth>(R"({"1": [70, 2], "8": [1]})"));
    EXPECT_EQ(getBossInofWithBossId("1")->Stage, 2);

    // Every activity, boss, bracket and award that the server sends is kept, however many.
    std::string awards;
    // The texts nest: 300 awards fill each of 300 brackets, and these go to boss 0 alone. Activity
    // 0 carries all 500 bosses and the others have none, so the boss count comes from one
    // activity.
    for (int i = 0; i < 300; ++i) awards += fmt::format("{}[103, 0, {}]", i ? "," : "", i + 1);
    std::string brackets;
    for (int i = 0; i < 300; ++i)
        brackets += fmt::format(R"({}{{"RankRange": [{}, {}], "AwardList": [{}]}})", i ? "," : "", i, i, awards);
    std::string bosses =
        fmt::format(R"({{"Id": 0, "FinalAttackAwardList": [{}], "RoleAwardList": [{}]}})", awards, brackets);
    for (int i = 1; i < 500; ++i) bosses += fmt::format(R"(,{{"Id": {}}})", i);
    std::string activities;
    for (int i = 0; i < 300; ++i)
        activities += fmt::format(R"({}"{}": {{"Boss": [{}]}})", i ? "," : "", i, i ? "" : bosses);
    handleAfterActivityUpdate(fromJson<ActivityPush>(fmt::format(R"({{"TbBossActivity": {{{}}}}})", activities)),
                              false);
    // Activities 4 to 6 are already held and have their ids among the new ones, so they are
    // replaced and the total is 300, not 303.
    EXPECT_EQ(getAllBossActivity().size(), 300U);
    EXPECT_EQ(getBossList().size(), 500U);
    const auto first = getBossInofWithBossId("0");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FinalAttackAwardList.size(), 300U);
    EXPECT_EQ(first->RoleAwardList.size(), 300U);
    EXPECT_EQ(first->RoleAwardList.back().AwardList.size(), 300U);
}

// A ranking reaches the panel whole and in order, however the server sent it, up to as many places as an answer
// keeps of any other list; the history lists every past fight that the answer holds.
TEST_F(WorldBosses, ARankingOrAHistoryIsKeptWhole) {
    // The last size goes far past the limit of 2000, and the one before it meets the limit
    // exactly.
    for (const int sent : {3, 150, 2000, 20000}) {
        std::vector<BossRank> heardRanks;
        const auto listener =
            eventManager::addEventListener(events::worldBossRoleRankChange, noOwner,
                                           [&](const events::BossRoleRanks& event) { heardRanks = event.rankList; });
        std::string entries;
        // Places are written from last to first, so the order expected below has to come from
        // sorting. With 20000 sent, the sorting must also come before the cut: the first 2000
        // entries sent are places 20000 down to 18001, but places 1 to 2000 are expected.
        for (int place = sent; place >= 1; --place) {
            entries += fmt::format(R"({}{{"Rank": {}, "Name": "n{}"}})", place < sent ? "," : "", place, place);
        }
        askBossRank("9");
        answer(R"({"actionId": 12507, "BossId": 9})", fmt::format(R"({{"Stat": 0, "RoleRankList": [{}]}})", entries));
        ASSERT_EQ(heardRanks.size(), static_cast<std::size_t>(std::min(sent, 2000))) << sent;
        EXPECT_EQ(heardRanks.front().Name, "n1") << sent;
        EXPECT_EQ(heardRanks.back().Rank, std::min(sent, 2000)) << sent;

        enterBossFightScene("9");
        answer(R"({"actionId": 12504})", fmt::format(R"({{"Stat": 0, "AllianceRankList": [{}]}})", entries));
        EXPECT_EQ(getBattleInfo().AllianceRankList.size(), static_cast<std::size_t>(std::min(sent, 2000))) << sent;
        EXPECT_EQ(getBattleInfo().AllianceRankList.back().Rank, std::min(sent, 2000)) << sent;
        // The listener writes to a list that lives for one pass of the loop, so it is taken off
        // before the pass ends.
        eventManager::removeEventListener(listener);
    }

    std::size_t pastFights = 0;
    askBossAtkHistory([&](const auto& reply) { pastFights = reply.BossHistory.size(); });
    std::string history;
    for (int i = 0; i < 150; ++i) history += fmt::format(R"({}{{"Pic": {}}})", i ? "," : "", i);
    answer(R"({"actionId": 12509})", fmt::format(R"({{"Stat": 0, "BossHistory": [{}]}})", history));
    EXPECT_EQ(pastFights, 150u);
}

}  // namespace

namespace {

// The army at the boss goes home when the guards it has left sum to nothing, as the popup tells it.
TEST_F(WorldBosses, AChallengedArmyLeavesWhenItsGuardsSumToNothing) {
    // The sum decides, not the single slots: 5 and -5 make 0 and send the army home, while -5 and
    // 0 make -5, which is not nothing, so it stays.
    const std::pair<const char*, bool> cases[] = {{"[0, 0]", false}, {"[5, -5]", false}, {"[-5, 0]", true}};
    for (const auto& [left, stays] : cases) {
        // Without this, sendArmy would return an older row, and a march left from the previous
        // case could answer the check below.
        TbFightRecord.clear();
        sendArmy();
        beChallengedWithPlayer(fromJson<ChallengePush>(fmt::format(R"({{"BossId": 9, "ArmyNumList": {}}})", left)));
        EXPECT_EQ(checkHasBossFight(), stays) << left;
    }
}

// A defence is lost only when the guards left sum to nothing; a damaged push's negative count is no loss.
TEST_F(WorldBosses, ADefenceIsLostOnlyWhenNoGuardIsLeft) {
    // An empty list sums to 0 and is lost like a list of zeros. -5, 5 and 3 make 3, and -5 with 0
    // makes -5; neither is 0, so both are held.
    const std::pair<std::vector<std::int64_t>, std::string> cases[] = {
        {{0, 0, 0}, "防守失败"}, {{}, "防守失败"},         {{0, 1}, "防守胜利"},
        {{-5, 0}, "防守胜利"},   {{-5, 5, 3}, "防守胜利"},
    };
    for (const auto& [left, expected] : cases) {
        ChallengePush push;
        push.ArmyNumList = left;
        worldBossUi::shwoBeChallengedResult(push);
        std::vector<std::string> results;
        // Walks the leaves of the whole group and keeps the texts that begin like a result; the
        // cast gives null for a leaf that is not a text. Matching the entire list also proves that
        // one result is shown, not both.
        display::forEachLeaf(globalGroup(), [&](display::DisplayObject& leaf) {
            const auto* text = dynamic_cast<display::TextObject*>(&leaf);
            if (text && text->text().starts_with("防守")) results.push_back(text->text());
        });
        EXPECT_THAT(results, ElementsAre(expected)) << left.size();
        globalGroup()->removeChildren();
    }
}

// The power left after a challenge is told in one colour whatever the outcome.
TEST_F(WorldBosses, TheChallengesResultTellsThePowerLeftInItsColour) {
    worldBossUi::showChallengeResult({.isWinner = true, .battleResult = {.remainPower = 25}});
    std::vector<Color> colours;
    // Here the label and the number are one text, unlike the defence popup, where the number
    // stands alone, so the full words are compared.
    display::forEachLeaf(globalGroup(), [&](display::DisplayObject& leaf) {
        const auto* text = dynamic_cast<display::TextObject*>(&leaf);
        if (text && text->text() == "剩余战力 : 25") colours.push_back(text->fill);
    });
    EXPECT_THAT(colours, ElementsAre(uiMod::getNewColorParams(8)));
}

}  // namespace

namespace {

// Both entries for one slot travel as they were chosen, in the order chosen.
TEST_F(WorldBosses, AnArmysFormationTravelsAsChosen) {
    worldBossAtk({.embattle = {{1, 30, 2}, {2, 40, 2}}, .boss = boss});
    // The formation travels as a string that itself holds JSON, which is why its quotes are
    // escaped. It lists both entries, although the march's record keeps just the later one for the
    // slot.
    answer(R"({"actionId": 12502, "BossId": 9,
        "ArmyEmbattle": "[{\"num\":30,\"pos\":2,\"type\":1},{\"num\":40,\"pos\":2,\"type\":2}]"})",
           R"({"Stat": 0, "FightId": "m1", "EndTime": "2024-03-10 12:10:00"})");
    const auto march = TbFightRecord.at(0);
    EXPECT_EQ(march->TargetId, "9");
    EXPECT_EQ(march->EndTime, in(600));
    EXPECT_EQ(march->Status, enums::fightStatus::WORLD_BOSS_MARCH);
    // Sending an army raises none of the events the fixture listens for, so what other tests hear
    // comes from later steps.
    EXPECT_TRUE(heard.empty());
}

// A pushed change of the march takes only the fields that came; an unknown march changes nothing.
TEST_F(WorldBosses, APushedMarchChangeTakesWhatCame) {
    const auto march = sendArmy();
    march->StartTime = in(0);
    march->EndTime = in(60);
    // The end moves to 12:05:00, 300 s from the clock, and the start stays. The next push carries
    // a status alone, so that end must survive it, and the 33 meant for m2 must not replace m1's
    // 32.
    handleBossFightChange(fromJson<FightChangePush>(R"({"FightId": "m1", "EndTime": "2024-03-10 12:05:00"})"));
    EXPECT_EQ(march->Status, enums::fightStatus::WORLD_BOSS_MARCH);
    EXPECT_EQ(march->StartTime, in(0));
    EXPECT_EQ(march->EndTime, in(300));
    handleBossFightChange(fromJson<FightChangePush>(R"({"FightId": "m1", "FightStatus": 32})"));
    handleBossFightChange(fromJson<FightChangePush>(R"({"FightId": "m2", "FightStatus": 33})"));
    EXPECT_EQ(static_cast<int>(march->Status), 32);
    EXPECT_EQ(march->EndTime, in(300));
    EXPECT_TRUE(heard.empty());
}

// An ended activity takes its bosses off in order; the board hears of it even for an activity never held.
TEST_F(WorldBosses, AnEndedActivityIsAnnouncedEvenWhenUnknown) {
    std::vector<std::string> killed;
    // The fixture's own listener keeps event names and drops their contents, so a second one
    // collects the ids.
    eventManager::addEventListener(events::worldBossBeKilled, noOwner,
                                   [&](const events::BossKilled& event) { killed.push_back(event.bossId); });
    // The ids are out of numeric order on purpose: the announcements follow the list, 9, 3, 5, not
    // the numbers.
    saveBossActivity(fromJson<BossActivities>(R"({"4": {"Boss": [{"Id": 9}, {"Id": 3}, {"Id": 5}]}})"));
    // Activity 7 was never held, and removing it gives the first NewAcitvity. Removing activity 4
    // gives the three BeKilled and then the second.
    deleteBossActivity("7");
    deleteBossActivity("4");
    EXPECT_THAT(killed, ElementsAre("9", "3", "5"));
    EXPECT_THAT(heard, ElementsAre("NewAcitvity", "BeKilled", "BeKilled", "BeKilled", "NewAcitvity"));
    EXPECT_TRUE(getAllBossActivity().empty());
    EXPECT_FALSE(getRecentBossActivity());
}

// An army that has arrived is offered the fight; one sent back comes with its times and report.
TEST_F(WorldBosses, AnArrivalMovesTheMarchOnAsTheServerSays) {
    const auto march = sendArmy();
    // The callback may be empty. Status 32 puts the army at the boss and opens the offer to fight.
    handleWorldBossQueueArrive(march, {});
    answer(R"({"actionId": 12503, "FightId": "m1"})", R"({"Stat": 0, "Status": 32})");
    EXPECT_EQ(march->Status, enums::fightStatus::WORLD_BOSS_ATTACKING);
    EXPECT_THAT(shown(), Contains("攻打魔王"));

    // The same march can be asked about again after it has arrived; this time the reply's end,
    // 12:02:00, replaces the old one, and the report that came along is filed.
    handleWorldBossQueueArrive(march, {});
    answer(R"({"actionId": 12503})", R"({"Stat": 0, "Status": 33, "StartTime": "2024-03-10 12:00:00",
        "EndTime": "2024-03-10 12:02:00", "ReturnAllReport": {"Id": 8, "ReportType": 2}})");
    EXPECT_EQ(march->EndTime, in(120));
    EXPECT_EQ(TbAllReport.at(0)->Id, 8);
}

}  // namespace

namespace {

using WorldBossButtons = WorldBosses;

/// The texts shown about a point.
std::vector<std::string> textsAt(Point point) {
    // Takes each text whose bounds cover the point, so a button's label is found without knowing
    // how the button is built.
    std::vector<std::string> texts;
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind == inspect::Item::Kind::text && item.bounds.contains(point)) texts.push_back(item.name);
    }
    return texts;
}

// With the shipped intervals, 10 s for a normal strike and 5 s for a skill strike, a button cools down until the
// interval has passed: at exactly the interval it still shows "0m0s", a second later it can strike again.
TEST_F(WorldBossButtons, AStrikeCoolsDownUntilItsIntervalHasPassed) {
    using worldBossPanel::AttackButton;
    // The clock stands at 12:00:00. In the last row the normal strike was 3 s ago, leaving 10 - 3
    // = 7, and the skill strike 2 s ago, leaving 5 - 2 = 3.
    const struct {
        const char* lastNormal;
        const char* lastSkill;
        const char* normal;
        const char* skill;
    } cases[] = {
        {"2024-03-10 11:59:50", "2024-03-10 11:59:55", "0m0s", "0m0s"},
        {"2024-03-10 11:59:49", "2024-03-10 11:59:54", "普通攻击", "技能攻击"},
        {"2024-03-10 11:59:57", "2024-03-10 11:59:58", "0m7s", "0m3s"},
    };
    for (const auto& [lastNormal, lastSkill, normal, skill] : cases) {
        SCOPED_TRACE(lastNormal);
        // Entering again brings this row's strike times into the fight data, so it comes before
        // the buttons are made.
        enterBossFightScene("9");
        answer(R"({"actionId": 12504})", fmt::format(R"({{"Stat": 0, "LastAttackTime": "{}",
                   "LastSkillAttackTime": "{}"}})",
                                                     lastNormal, lastSkill));
        const auto group = display::newGroup(globalGroup());
        const Point normalAt{120, SCREEN_H - 60};
        const Point skillAt{SCREEN_W - 120, SCREEN_H - 60};
        display::make<AttackButton>(group, worldBossPanel::normalKind, nullptr)->setPosition(normalAt);
        display::make<AttackButton>(group, worldBossPanel::skillKind, nullptr)->setPosition(skillAt);
        // Three frames let the buttons update, and their 6 ms are far too short to move a
        // countdown by a second.
        for (int frame = 0; frame < 3; ++frame) engine::step(2ms);
        EXPECT_THAT(textsAt(normalAt), Contains(normal));
        EXPECT_THAT(textsAt(skillAt), Contains(skill));
        group->removeSelf();
    }
}

}  // namespace
