/*
 * Opens the dialogs for battle, monster and world boss reports and checks which labels and
 * pictures they show. The tests share one path: a report is made from JSON or written out, handed
 * to reportDialog together with the viewer where it needs one, and seen() then lists the names on
 * screen. Since that list covers the whole screen, a test that opens several reports clears the
 * global group between them, so that labels of an earlier one do not count for the next.
 */
#include <gmock/gmock.h>

#include "game/mail/screens/reportDialog.h"
#include "tests/game/common/screenTest.h"

namespace {

using testing::Contains;
using testing::Not;

class FightReports : public CommonScreenTest {
protected:
    // Waits 400 ms before reading, so that what the dialog brings in with a delay is on screen as
    // well.
    static std::vector<std::string> seen() {
        wait(400ms);
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        return names;
    }

    static int countOf(const std::vector<std::string>& names, const char* name) {
        return static_cast<int>(std::ranges::count(names, std::string(name)));
    }

    // A fight in which "raider" attacks "me" and loses. The extra fields are appended after these,
    // so they must begin with a comma, and a key given again, such as WinnerId, is meant to
    // replace the first value.
    static BattleReport battle(std::string_view fields) {
        return fromJson<BattleReport>(
            std::string(R"({"ReportId": 9, "ARoleGuid": "raider", "DId": "me", "WinnerId": "me", "AName": "铁无双",)") +
            R"( "DName": "沈孤鸿", "BattleTime": "2024-05-15 09:00:00")" + std::string(fields) + "}");
    }
};

// Three views of the same fight. The defender who won may replay it, attack, write, delete and
// forward. The attacker, in a fight they won, has no button to attack. A shared report keeps the
// replay and loses the other four.
TEST_F(FightReports, AnOwnReportOffersWhatItsSideCanDo) {
    reportDialog::createBattleReport(battle(R"(, "HistoryId": "h1", "BattleType": 1)"), "me", 0);
    auto names = seen();
    for (const char* label : {"播   放", "进   攻", "写邮件", "删   除", "转   发"})
        EXPECT_THAT(names, Contains(label));
    EXPECT_THAT(names, Contains("assets/unpack/other/report_attack_win.jpg"));
    EXPECT_THAT(names, Contains("report_win"));
    globalGroup()->removeChildren();

    reportDialog::createBattleReport(battle(R"(, "HistoryId": "h1", "BattleType": 1, "WinnerId": "raider")"), "raider",
                                     1);
    names = seen();
    EXPECT_THAT(names, Not(Contains("进   攻")));
    EXPECT_THAT(names, Contains("转   发"));
    // The picture goes by the viewer's own result, so a winning attacker gets the same one as a
    // winning defender.
    EXPECT_THAT(names, Contains("assets/unpack/other/report_attack_win.jpg"));
    globalGroup()->removeChildren();

    reportDialog::createBattleReport(battle(R"(, "HistoryId": "h1", "BattleType": 1)"), "me", 0, {.isShare = 1});
    names = seen();
    EXPECT_THAT(names, Contains("播   放"));
    for (const char* label : {"进   攻", "写邮件", "删   除", "转   发"}) EXPECT_THAT(names, Not(Contains(label)));
}

// A helper whose ally held the city has won with the loser's experience; spoils without awards still show it.
TEST_F(FightReports, AHelpingGarrisonWinsWithTheLosersExperience) {
    // The viewer "me" is neither the defender nor the winner by id, so comparing ids alone would
    // show a defeat. The experience shown is LoserGainJG, 80, rather than GainJG, 300.
    reportDialog::createBattleReport(battle(R"(, "DId": "ally", "WinnerId": "ally", "GainJG": 300, "LoserGainJG": 80,)"
                                            R"( "Rewards": "", "BattleType": 4)"),
                                     "me", 0);
    const auto names = seen();
    EXPECT_THAT(names, Contains("assets/unpack/other/report_attack_win.jpg"));
    EXPECT_THAT(names, Contains("● 战斗奖励"));
    EXPECT_THAT(names, Contains("+80"));
}

TEST_F(FightReports, WithoutRewardsThereAreNoSpoils) {
    // Neither rewards nor experience are among the fields, so the heading of the spoils must be
    // absent. The winner is the attacker, which makes this a defeat for the viewer "me".
    reportDialog::createBattleReport(battle(R"(, "WinnerId": "raider", "BattleType": 2)"), "me", 0);
    const auto names = seen();
    EXPECT_THAT(names, Not(Contains("● 战斗奖励")));
    EXPECT_THAT(names, Contains("assets/unpack/other/report_attack_lose.jpg"));
    EXPECT_THAT(names, Contains("report_lose"));
}

// Without the attacker's name and level, a monster report names the player, beside the monster with its troops left.
TEST_F(FightReports, AMonsterReportFallsBackOnThePlayer) {
    // The player's name and level are set before the dialog is made, as the report carries
    // neither.
    role.NickName = "沈孤鸿";
    role.RoleLevel = 17;
    reportDialog::createMonsterReport(fromJson<MonsterReport>(
        R"({"ReportId": 3, "MName": "山贼", "MLv": 4, "IsWin": 1, "MArmyPercent": 40, "BattleTime": "2024-05-15 09:00:00"})"));
    const auto names = seen();
    // The level is written in two ways: "Lv.4" beside the monster in the comparison, "LV.4" joined
    // to its name in the sentences.
    for (const char* name : {"沈孤鸿", "Lv.17", "山贼", "Lv.4", "我方攻打了", "山贼LV.4", "山贼LV.4 : ", "40%",
                             "report_win", "assets/unpack/other/report_attack_monster.jpg", "● 双方对比"}) {
        EXPECT_THAT(names, Contains(name)) << name;
    }
}

// A challenge at the world boss names each side after its alliance's short name, and offers no forward.
TEST_F(FightReports, ABossChallengeNamesTheSidesByTheirAlliances) {
    // The first argument is the entry with side, result and time, the second the detail with names
    // and alliances. IsAttacker is 1, so the sentence names the defender as the opponent,
    // "(沙)铁无双".
    reportDialog::createWorldBossChallengeReport(
        {.Id = 4,
         .ReportType = enums::reportType::WORLD_BOSS_CHALLENGE_REPORT,
         .IsAttacker = 1,
         .ReportTime = "2024-05-15 09:00:00",
         .IsWinner = 1},
        fromJson<reportDialog::ChallengeDetail>(
            R"({"ReportId": 8, "HistoryId": "h8", "AName": "沈孤鸿", "AShortName": "听", "DName": "铁无双", "DShortName": "沙", "TName": "铁无双"})"));
    const auto names = seen();
    for (const char* name : {"我方在魔王战中,对", "(沙)铁无双", "发起挑战", "report_win",
                             "assets/unpack/other/report_attack_win.jpg", "播   放", "写邮件", "删   除"}) {
        EXPECT_THAT(names, Contains(name)) << name;
    }
    EXPECT_THAT(names, Not(Contains("转   发")));
}

}  // namespace
