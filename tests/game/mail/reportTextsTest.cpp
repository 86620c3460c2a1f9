/*
 * Checks the wording and figures of reports and mails by passing small hand-built records to the
 * model and comparing the strings, runs and counts that come back. The sentence tests hand a
 * record straight to one function. The list tests go through tables and counters in runtime that
 * outlive a test, so the two fixtures clear what they touched before the base class tears down.
 * Within those tests the order of calls matters: rows that came early have to be in place before
 * the first page is taken.
 */
#include <fmt/format.h>

#include "game/dungeon/model/worldBossActions.h"
#include "game/mail/model/drinkMod.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/model/reportRequests.h"
#include "game/mail/model/reportTexts.h"
#include "tests/support/requestTest.h"

namespace {

using namespace reportTexts;
using namespace testing;
using enum enums::reportType;

class Reports : public ModelTest {
protected:
    // Rows left in these tables would be counted by the next test: the three spy rows of the
    // first-page test alone raise its total from 20 to 23.
    void TearDown() override {
        rtUtils::report::cleanAllReport();
        runtime::data::TbSpyReport.clear();
        runtime::ui.reportListIsGet = false;
        ModelTest::TearDown();
    }
};

// TargetType 1 stands for a mine and 0 for a main city. For a mine that the reader spied on or
// attacked, the name comes from Extra, its holder, and TargetName is not used: 苏小小 never appears
// in those lines, and without Extra the text is plain 侦察野矿.
TEST_F(Reports, DescriptionsFollowTheKindSideAndPlace) {
    const ReportExtra holder{.Name = "燕归南"};
    // IsDefendBeAtk swaps the roles of the names. TargetName is then the friend whose city was
    // garrisoned and Extra.Name the attacker, while in a plain defence TargetName is the attacker.
    const ReportExtra garrison{.Name = "铁无双", .IsDefendBeAtk = 1};
    const struct {
        ReportEntry entry;
        const char* text;
    } cases[] = {
        {{.ReportType = SPY_REPORT, .TargetName = "苏小小", .Extra = holder, .TargetType = 1}, "侦察燕归南占领的野矿"},
        {{.ReportType = SPY_REPORT, .TargetName = "苏小小", .TargetType = 1}, "侦察野矿"},
        {{.ReportType = SPY_REPORT, .TargetName = "苏小小", .TargetType = 0}, "侦察苏小小的主城"},
        {{.ReportType = BATTLE_REPORT, .TargetName = "苏小小", .IsAttacker = 1, .Extra = holder, .TargetType = 1},
         "进攻燕归南占领的野矿"},
        {{.ReportType = BATTLE_REPORT, .TargetName = "苏小小", .IsAttacker = 0, .TargetType = 1},
         "占领的野矿受到苏小小的攻击"},
        {{.ReportType = BATTLE_REPORT, .TargetName = "柳如烟", .IsAttacker = 0, .Extra = garrison, .TargetType = 0},
         "驻防柳如烟的部队受到铁无双的攻击"},
        {{.ReportType = BATTLE_REPORT, .TargetName = "铁无双", .TargetType = 0}, "主城受到铁无双的攻击"},
        {{.ReportType = BE_SPY_REPORT, .TargetName = "铁无双", .TargetType = 1}, "占领的野矿被铁无双侦察"},
        {{.ReportType = CURSE_REPORT, .TargetName = "铁无双", .IsAttacker = 1}, "成功对铁无双释放了诅咒"},
        {{.ReportType = TOWER_FIGHT_REPORT, .TargetName = "铁无双"}, "哨塔遭到了铁无双的攻击"},
        {{.ReportType = WORLD_BOSS_CHALLENGE_REPORT, .TargetName = "铁无双", .IsAttacker = 1},
         "攻打魔王时,对铁无双发起挑战"},
        {{.ReportType = MONSTER_REPORT, .TargetName = "山贼", .Extra = ReportExtra{.MLv = 4}}, "进攻 山贼LV.4"},
        {{.ReportType = MONSTER_REPORT, .TargetName = "山贼"}, ""},
        {{.ReportType = RETURN_REPORT, .TargetName = "山贼"}, ""},
    };
    // A monster report needs Extra for its level, so without it the description is empty instead
    // of showing a level of 0. A return report is empty as well, since its words come from
    // returnLine.
    for (const auto& [entry, text] : cases) EXPECT_EQ(description(entry), text) << text;
}

// The number in a Run sets the parts of a sentence apart: the fixed words carry 14, the side
// fought carries 8, and the friend who is defended carries 6.
TEST_F(Reports, TheBattleSentenceNamesTheSidesByKindAndFallsBack) {
    using enum enums::battleType;
    const auto runs = [](Sides sides) { return battleSentence(sides); };
    // Name and level are joined into one run, so 木材矿 with targetLv 3 must come back as 木材矿Lv.3 and
    // not as two pieces.
    EXPECT_THAT(runs({.targetName = "木材矿",
                      .enemyName = "木材矿",
                      .targetLv = 3,
                      .battleType = WM_RESOURCE_BATTLE,
                      .isAttacker = 1}),
                ElementsAre(reportTexts::Run{"我方攻打了", 14}, reportTexts::Run{"木材矿Lv.3", 8}));
    // The battle type is the same in this case and the next; only the names tell them apart. When
    // selfName equals targetName the reader's own city was hit, and when they differ it was the
    // reader's garrison in another player's city.
    EXPECT_THAT(
        runs({.selfName = "沈孤鸿", .targetName = "沈孤鸿", .enemyName = "铁无双", .battleType = WM_BASE_BATTLE}),
        ElementsAre(reportTexts::Run{"我方主城被", 14}, reportTexts::Run{"铁无双", 8}, reportTexts::Run{"攻打了", 14}));
    EXPECT_THAT(
        runs({.selfName = "沈孤鸿", .targetName = "柳如烟", .enemyName = "铁无双", .battleType = WM_BASE_BATTLE}),
        ElementsAre(reportTexts::Run{"我们的驻军遭到", 14}, reportTexts::Run{"铁无双", 8},
                    reportTexts::Run{"攻击了", 14}));
    EXPECT_THAT(
        runs({.targetName = "柳如烟",
              .enemyName = "铁无双",
              .battleType = SELF_DEFEND_FRIEND,
              .owerId = "me",
              .defendId = "me"}),
        ElementsAre(reportTexts::Run{"驻防", 14}, reportTexts::Run{"柳如烟", 6}, reportTexts::Run{"部队,受到", 14},
                    reportTexts::Run{"铁无双", 8}, reportTexts::Run{"攻击", 14}));
    // A monster battle reads as an attack by our side even with isAttacker at 0. No level is given
    // here, so the name stands without an Lv. suffix.
    EXPECT_THAT(runs({.targetName = "山贼", .battleType = WM_MONSTER_BATTLE, .isAttacker = 0}),
                ElementsAre(reportTexts::Run{"我方攻打了", 14}, reportTexts::Run{"山贼", 8}));
}

TEST_F(Reports, AGarrisonThatHelpedTheWinningDefenderHasWonWithTheLosersExperience) {
    const BattleReport fight{
        .WinnerId = "ally", .GainJG = 300, .LoserGainJG = 80, .ARoleGuid = "raider", .DId = "ally"};
    // The reader "me" is neither the attacker, the defender nor the winner named in the report.
    // Because the defender won, a third party counts as a helper who won too, yet only the winner
    // itself draws GainJG: "ally" reads 300, while "me" and the beaten "raider" both read
    // LoserGainJG, 80.
    const Outcome helper = battleOutcome(fight, "me");
    EXPECT_TRUE(helper.isWon);
    EXPECT_EQ(helper.experience, 80);
    const Outcome raider = battleOutcome(fight, "raider");
    EXPECT_FALSE(raider.isWon);
    EXPECT_EQ(raider.experience, 80);
    EXPECT_EQ(battleOutcome(fight, "ally").experience, 300);
}

TEST_F(Reports, ReturnsNameTheirTargetWhereTheReasonAsks) {
    using enum enums::reportReturnType;
    // This is the reason that uses every field of the record: name, level and coordinates make
    // 柳如烟Lv.5(12,34) ahead of the fixed words.
    const ReturnReport stay{.X = 12, .Y = 34, .TargetName = "柳如烟", .TargetLv = 5, .ReturnType = STAY};
    EXPECT_EQ(returnLine(stay), "柳如烟Lv.5(12,34)已有己方部队驻守,新派遣的部队开始返回。");
    // The doubled 卫城 is right: the first is the target's name, the second begins the fixed words.
    EXPECT_EQ(returnLine({.TargetName = "卫城", .ReturnType = SEND_BACK}), "卫城卫城已建设完成");
    EXPECT_EQ(returnLine({.TargetName = "柳如烟", .ReturnType = WAR_PROTECT}), "柳如烟高挂免战牌，进攻部队返回");
    // A reason outside the enumeration gives an empty line, so a value that the model does not
    // know must not fall through to another reason's words.
    EXPECT_EQ(returnLine({.TargetName = "柳如烟", .ReturnType = enums::reportReturnType{99}}), "");

    // Every other reason: the target's name leads only where it moved away, hung its shield or is gone.
    const struct {
        enums::reportReturnType reason;
        const char* line;
    } reasons[] = {
        {TARGET_LEAVE, "柳如烟已经搬离目标地点"},
        {DEFEND_RETURN, "驻守部队返回"},
        {FRIEND_PLAYER, "对方为友军，不可攻打，部队返回"},
        {TARGET_NO_EXIST, "目标不存在，部队返回"},
        {NONE_COLLECT, "当前资源矿无人采集资源，部队返回"},
        {WRONG_GARRISON_STATUS, "当前卫城已被拆除或摧毁"},
        {HAS_DEFEND_GARRISON, "已在该卫城驻扎部队"},
        {INTERCEPT_NOT_FIND, "拦截目标已离开"},
        {FRIEND_SAFE, "主城处于安全状态,无需拦截"},
        {INTERCEPT_FAILED, "拦截失败"},
        {INRUINS, "处于废墟状态，无法进攻"},
        {TARGETINRUINS, "对方已为废墟状态"},
        {CANNOTCOLLECT, "当前状态无法进行采集"},
        {TOWER_NO_EXIST, "柳如烟不存在"},
        {CAN_NOT_DEFEND_ENEMY, "目标不是盟友，无法驻防"},
        {REACH_MAX_DEFEND_NUM, "目标驻守部队已满"},
        {CAN_NOT_DEFEND_RUINS, "目标为破城或废墟,无法驻防"},
    };
    // All rows carry the same TargetName, so a line that puts the name where it does not belong
    // fails just as one that drops it. The number printed on failure tells which reason it was.
    for (const auto& [reason, line] : reasons) {
        EXPECT_EQ(returnLine({.TargetName = "柳如烟", .ReturnType = reason}), line) << static_cast<int>(reason);
    }
}

TEST_F(Reports, SpoilsAndGainsAcceptOnlyWholeNumbersTheyKnow) {
    // An entry is type, id and count, and semicolons part the entries. The first two are whole;
    // "x" is no number, "5,1" lacks its count and 1.5 is not a whole number, so those three are
    // dropped and not read as zeros.
    const auto spoils = parseSpoils("101,0,300;7,1,2;x,1,2;5,1;203,0,1.5");
    ASSERT_THAT(spoils, SizeIs(2));
    EXPECT_EQ(spoils[0].Type, enums::goodsType::EXP);
    EXPECT_EQ(spoils[0].Count, 300);
    EXPECT_EQ(spoils[1].Id, 1);
    EXPECT_THAT(parseSpoils(""), IsEmpty());
    // The list is long enough to expose a fixed upper bound on the entries. It also ends in a
    // semicolon, which must not produce a 151st entry.
    std::string many;
    for (int id = 1; id <= 150; ++id) many += fmt::format("7,{},1;", id);
    const auto all = parseSpoils(many);
    ASSERT_THAT(all, SizeIs(150));
    EXPECT_EQ(all.back().Id, 150);

    // Picture 6 is reached only through -1. Asking for 6 itself gives no path, and neither does 0,
    // so callers have to handle the empty result.
    EXPECT_EQ(gainIconPath(3), "assets/unpack/icon/resource/3.png");
    EXPECT_EQ(gainIconPath(-1), "assets/unpack/icon/resource/6.png");
    EXPECT_EQ(gainIconPath(6), std::nullopt);
    EXPECT_EQ(gainIconPath(0), std::nullopt);
}

// Each troop type of a report's losses is a row of its own, as a table or as its text.
TEST_F(Reports, ATroopListKeepsEveryType) {
    std::string table = "{";
    for (int type = 1; type <= 150; ++type) table += fmt::format("{}\"{}\": {}", type > 1 ? "," : "", type, type);
    table += "}";
    // The same table as a JSON string: its quotes are escaped so that it can stand inside the
    // outer object. ADeadStat gets this form and DDeadStat the plain object, and both must parse
    // to equal maps.
    std::string text;
    for (const char character : table) text += character == '"' ? std::string("\\\"") : std::string(1, character);
    const auto battle = fromJson<BattleReport>(R"({"ADeadStat": ")" + text + R"(", "DDeadStat": )" + table + "}");
    for (const auto* lost : {&battle.ADeadStat, &battle.DDeadStat}) {
        ASSERT_EQ(lost->size(), 150u);
        // The keys have to be ordered as numbers. Ordered as text, the last of 1 to 150 would be
        // 99.
        EXPECT_EQ(lost->begin()->second, 1);
        EXPECT_EQ(lost->rbegin()->first, 150);
    }
    const auto challenge = fromJson<actions::worldBoss::ChallengeReport>(R"({"ADeadStat": ")" + text +
                                                                         R"(", "DDeadStat": )" + table + "}");
    EXPECT_EQ(challenge.ADeadStat.size(), 150u);
    EXPECT_EQ(challenge.DDeadStat.rbegin()->first, 150);
    const auto spied = fromJson<DynSpyReport>(R"({"DiscipleInfo": {"1": 300, "2": 120}})");
    EXPECT_EQ(spied.DiscipleInfo.at(2), 120);
}

TEST_F(Reports, TheFirstPageCountsSpyDetailsAndStopsAtAHundred) {
    // This row is in the list before the page arrives. Taking the page must keep it, and at the
    // front, so the list becomes 7, 6, 5.
    rtUtils::report::insertNewAllReport({.Id = 7, .ReportId = 70});
    for (int spy = 1; spy <= 3; ++spy) runtime::data::TbSpyReport.push_back(makeRow<SpyReport>({.Id = spy}));
    // The spy rows are counted on top of the server's ReportNum, 20 + 3 = 23, while UnreadNum is
    // taken as it is and copied to the interface's counter.
    reportRequests::takeFirstPage({.ReportList = {{.Id = 6}, {.Id = 5}}, .UnreadNum = 4, .ReportNum = 20});
    EXPECT_EQ(runtime::report.reportNum, 23);
    EXPECT_EQ(runtime::report.unreadNum, 4);
    EXPECT_EQ(runtime::ui.unreadReportNum, 4);
    ASSERT_THAT(runtime::data::TbAllReport, SizeIs(3));
    EXPECT_EQ(runtime::data::TbAllReport.front()->Id, 7);

    // With the spy rows still present the sum would be 153; the total stops at 100.
    reportRequests::takeFirstPage({.ReportNum = 150});
    EXPECT_EQ(runtime::report.reportNum, 100);
}

// markRead answers true only when it changed something, so a repeated call and an unknown id both
// give false. The unread count is looked at after the second call, which therefore has to leave it
// at 0 too.
TEST_F(Reports, OpeningMarksReadOnce) {
    rtUtils::report::insertNewAllReport({.Id = 7});
    EXPECT_TRUE(reportRequests::markRead(7));
    EXPECT_FALSE(reportRequests::markRead(7));
    EXPECT_EQ(runtime::report.unreadNum, 0);
    EXPECT_FALSE(reportRequests::markRead(8));
}

class MailSelection : public ModelTest {
protected:
    void TearDown() override {
        runtime::mail = {};
        runtime::ui.mailListIsGet = false;
        ModelTest::TearDown();
    }
};

// A mail that arrives between ticking and deleting moves every position; the selection is held by id.
TEST_F(MailSelection, ADeletionAfterAPushRemovesTheTickedMails) {
    // The pushed mail goes to the front, which moves "a" from position 0 to 1 and "c" from 2 to 3.
    // Positions noted before the push, 0 and 2, would now delete "pushed" and "b".
    MailPage page{.TotalNum = 3};
    for (const char* id : {"a", "b", "c"})
        page.MailAbstractList.push_back(makeRow<MailAbstract>({.Id = id, .IsRead = 1}));
    mailScene::takeFirstPage(page);
    const std::vector<std::string> ticked{"a", "c"};
    mailScene::updateListDataInfo({.Id = "pushed", .IsRead = 0});

    EXPECT_EQ(mailScene::getAbstractIds(mailScene::positionsOf(ticked)), "a,c");
    // Positions are worked out anew right before they are used, because they hold only until the
    // list changes again.
    mailScene::deleteTbAllMail(mailScene::positionsOf(ticked));
    ASSERT_THAT(runtime::data::TbAllMail, SizeIs(2));
    EXPECT_EQ(runtime::data::TbAllMail[0]->Id, "pushed");
    EXPECT_EQ(runtime::data::TbAllMail[1]->Id, "b");
    // The total follows both changes: 3 mails, one pushed, two deleted.
    EXPECT_EQ(runtime::mail.mailNum, 2);
}

TEST(Drinking, AWineThatTheTableLacksHasNoShareToDivide) {
    EXPECT_EQ(drinkMod::getPerAward(1), 10);
    EXPECT_EQ(drinkMod::getPerAward(2), 100);
    // An unlisted kind gives an empty optional, which differs from a share of 0, so a caller has
    // to check it before using the number.
    EXPECT_EQ(drinkMod::getPerAward(3), std::nullopt);
    EXPECT_EQ(drinkMod::getDrinkers(-1), std::nullopt);
}

}  // namespace
