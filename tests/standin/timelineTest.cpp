// Each save's past is one timeline: every letter, line of chat, call for help, presence and figure agrees with the
// others, with the clock and with the lord whose past it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>

#include "standin/alliances.h"
#include "standin/fight.h"
#include "standin/lords.h"
#include "standin/reports.h"
#include "standin/rows.h"
#include "standin/timeline.h"
#include "standin/troops.h"
#include "tests/support/standinSession.h"

using namespace standin;

namespace {

constexpr Seconds hour = 3600;
// The kinds of mail.
constexpr int system = 1;
constexpr int player = 2;
constexpr int alliance = 3;

class StandinPast : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { login = session.logIn(); }

    Game& game() { return session.server.game(); }

    /// Every message of the player's conversations and the world channel and every call for help, by the lord who
    /// made it: the latest.
    std::map<std::string, Seconds> lastWords() {
        std::map<std::string, Seconds> last;
        const auto note = [&](const Value& rid, const Value& time) {
            Seconds& kept = last[rid.asText()];
            kept = std::max(kept, dateSeconds(time));
        };
        const Value lines = session.act("20105&Channel=1")["MsgList"];
        for (const Value& line : lines.items()) note(line["Rid"], line["Time"]);
        for (const Value& letter : game().hidden["Mails"].items()) {
            for (const Value& message : letter["Messages"].items()) {
                if (letter["Type"].asInt() == player) note(letter["OtherId"], message["Time"]);
                if (letter["Type"].asInt() == alliance) note(letter["Writers"].at(0), message["Time"]);
            }
        }
        for (const Value& call : game().hidden["AllianceHelpRequests"].items()) note(call["RoleGuid"], call["Time"]);
        return last;
    }

    StandinSession session{GetParam()};
    Value login;
};

INSTANTIATE_TEST_SUITE_P(Saves, StandinPast, testing::Values("midgame", "late"));

TEST_P(StandinPast, EveryLetterIsListedAtItsLastWordBeforeTheLogin) {
    const Value list = session.act("20012")["MailAbstractList"];
    ASSERT_GE(list.size(), 3U);
    Seconds newer = session.now;
    for (const Value& letter : list.items()) {
        const Seconds listed = dateSeconds(letter["Time"]);
        EXPECT_LT(listed, session.now) << letter["Name"].asText();
        EXPECT_LE(listed, newer) << "newest first: " << letter["Name"].asText();
        newer = listed;
        const std::string id = letter["Id"].asText();
        const int type = letter["Type"].asInt();
        if (type == system) continue;
        const Value words =
            type == 3 ? session.act("20014")["DetailList"] : session.act("20013&AbstractId=" + id)["DetailList"];
        ASSERT_GT(words.size(), 0U) << id;
        EXPECT_EQ(dateSeconds(words.at(words.size() - 1)["Time"]), listed) << id;
    }
}

TEST_P(StandinPast, TheWorldChannelIsSpokenByLordsWhoExistBeforeTheLogin) {
    const Value lines = session.act("20105&Channel=1")["MsgList"];
    ASSERT_GE(lines.size(), 3U);
    Seconds earlier = 0;
    for (const Value& line : lines.items()) {
        const Value lord = findLord(game(), {{"Rid", line["Rid"]}});
        ASSERT_TRUE(lord.isMap()) << line["Name"].asText();
        EXPECT_EQ(line["Name"], lord["NickName"]);
        EXPECT_EQ(line["Image"], lord["MasterId"]);
        EXPECT_EQ(line["Alliance"], lord["AllianceName"]);
        const Seconds said = dateSeconds(line["Time"]);
        EXPECT_LT(said, session.now);
        EXPECT_GE(said, earlier) << "oldest first";
        earlier = said;
    }
}

TEST(StandinPasts, TwoSavesHaveTwoPasts) {
    std::map<std::string, std::set<std::string>> said;
    std::map<std::string, std::set<std::string>> letters;
    for (const char* save : {"midgame", "late"}) {
        StandinSession session{save};
        session.logIn();
        const Value lines = session.act("20105&Channel=1")["MsgList"];
        for (const Value& line : lines.items())
            said[save].insert(json::encode(line["Content"]) + line["Time"].asText());
        const Value list = session.act("20012")["MailAbstractList"];
        for (const Value& letter : list.items())
            letters[save].insert(letter["Subject"].asText() + letter["Time"].asText());
    }
    std::set<std::string> both;
    std::ranges::set_intersection(said["midgame"], said["late"], std::inserter(both, both.end()));
    EXPECT_TRUE(both.empty()) << *both.begin();
    std::ranges::set_intersection(letters["midgame"], letters["late"], std::inserter(both, both.end()));
    EXPECT_TRUE(both.empty()) << *both.begin();
}

TEST_P(StandinPast, AMemberWasLastSeenNoEarlierThanHisLastWordAndGaveNothingOnADayAway) {
    const Seconds today = dateSeconds("2024-05-15 00:00:00");
    int spoken = 0;
    int awayToday = 0;
    for (int round = 0; round < 2; ++round) {
        // The allied neighbours have asked for help by the second round.
        const auto last = lastWords();
        const Value members = session.act("11041")["AllianceRoleData"];
        for (const Value& member : members.items()) {
            const Seconds seen = dateSeconds(member["LastLoginTime"]);
            const std::string name = member["RoleName"].asText();
            if (member["IsOnline"].asInt() == 0) {
                if (const auto found = last.find(member["RoleGuid"].asText()); found != last.end()) {
                    EXPECT_GE(seen, found->second) << name;
                    spoken += round == 0 ? 1 : 0;
                }
                if (seen < today) {
                    EXPECT_EQ(member["DailyDonate"].asInt(), 0) << name;
                    awayToday += round == 0 ? 1 : 0;
                }
                EXPECT_LE(seen, session.now) << name;
            }
            EXPECT_GE(member["WeeklyDonate"].asInt(), member["DailyDonate"].asInt()) << name;
        }
        // As the clock runs on, the absent stay where they were last seen.
        session.now += 2 * hour;
    }
    EXPECT_GT(spoken, 0);
    EXPECT_GT(awayToday, 0);
}

TEST_P(StandinPast, TheLettersSayWhatTheHallShows) {
    const Value hall = session.act("11004");
    const Value* levelLetter = findRow(game().hidden["Mails"], {{"Id", "letter-2"}});
    ASSERT_NE(levelLetter, nullptr);
    const Value detail = session.act("20015&AbstractId=letter-2");
    EXPECT_EQ(detail["Extra"]["AllianceLevel"], hall["Level"]);
    EXPECT_EQ((*levelLetter)["Subject"].asText(), "联盟已升至" + hall["Level"].asText() + "级");
    // The player was in the alliance when it rose.
    EXPECT_GT(dateSeconds((*levelLetter)["Time"]), dateSeconds(game().data["TbAllianceMember"]["JoinTime"]));

    const Value call = session.act("20014")["DetailList"];
    ASSERT_EQ(call.size(), 1U);
    EXPECT_EQ(call.at(0)["Content"], hall["InNotice"]);
    // It names the alliance of the latest raider, which exists.
    const std::string notice = hall["InNotice"].asText();
    const Value alliances = worldAlliances(game());
    EXPECT_TRUE(std::ranges::any_of(alliances.items(), [&](const Value& alliance) {
        const std::string name = alliance["Name"].asText();
        return name != hall["Name"].asText() && notice.find(name) != std::string::npos;
    })) << notice;
}

TEST_P(StandinPast, TheHelpBadgeCountsTheCallsListed) {
    const auto callsOfAllies = [&] {
        int count = 0;
        const Value calls = session.act("11101")["AllianceHelpData"];
        for (const Value& call : calls.items()) count += call["RoleGuid"].asText() == "role-1" ? 0 : 1;
        return count;
    };
    const int listed = callsOfAllies();
    EXPECT_GT(listed, 0);
    EXPECT_EQ(login["RoleData"]["CanHelpNum"].asInt(), listed);
    // The allied neighbours ask a while after the login.
    session.now += 301;
    EXPECT_EQ(session.act("10050")["CanHelpNum"].asInt(), callsOfAllies());
    EXPECT_GT(callsOfAllies(), listed);
}

TEST_P(StandinPast, TheOwnRankCountsEveryLord) {
    const Value lords = worldLords(game());
    for (const auto& [type, figure] : {std::pair{1, "FightPower"}, std::pair{2, "KillDiscipleCount"}}) {
        const Value ranks = session.act("10060&RankType=" + std::to_string(type));
        const std::int64_t own = ranks["FightPower"].asInt64();
        int ahead = 0;
        for (const Value& lord : lords.items()) ahead += lord[figure].asInt64() > own ? 1 : 0;
        EXPECT_GT(ranks["Rank"].asInt(), ahead) << figure;
        EXPECT_LE(ranks["Rank"].asInt(), static_cast<int>(lords.size()) + 1) << figure;
    }
}

TEST_P(StandinPast, ADonationReportsAllThatItGrants) {
    const Value before = game().data["TbAllianceMember"];
    const Value reply = session.act("11612&TechId=2&DonateType=1&IsGoldDonate=0");
    std::map<int, std::int64_t> granted;
    for (const Value& award : reply["AwardList"].items()) granted[award["Type"].asInt()] += award["Count"].asInt64();
    const Value& after = game().data["TbAllianceMember"];
    EXPECT_GT(granted[105], 0);
    EXPECT_EQ(after["Bill"].asInt64() - before["Bill"].asInt64(), granted[105]);
    EXPECT_EQ(after["TotalDonate"].asInt64() - before["TotalDonate"].asInt64(), granted[106]);
    const Value members = session.act("11041")["AllianceRoleData"];
    const Value* own = findRow(members, {{"RoleGuid", "role-1"}});
    ASSERT_NE(own, nullptr);
    EXPECT_EQ((*own)["DailyDonate"].asInt64(), granted[106]);
}

TEST_P(StandinPast, TheRaidThatTheReportsTellIsTheOneTheCurseKnows) {
    Game& game = this->game();
    const Value& archive = game.hidden["ReportArchive"];
    const Value* defeat = findRow(archive, {{"ReportType", 1}, {"IsAttacker", 0}});
    ASSERT_NE(defeat, nullptr);
    const Value raider = findLord(game, {{"NickName", (*defeat)["TargetName"]}});
    const Value* raid = findRow(game.hidden["Raiders"], {{"AttackerRid", raider["Rid"]}});
    ASSERT_NE(raid, nullptr) << raider["NickName"].asText();
    EXPECT_EQ(dateSeconds((*raid)["AttackTime"]), dateSeconds((*defeat)["ReportTime"]));
    EXPECT_EQ((*raid)["AttackTime"], (*defeat)["Detail"]["BattleTime"]);
}

TEST(StandinPasts, AGrownLordHasClaimedTheOpeningGiftThatANewcomerStillHolds) {
    for (const auto& [save, waits] : {std::pair{"midgame", true}, std::pair{"late", false}}) {
        StandinSession session{save};
        session.logIn();
        const Value* gift = findRow(session.server.game().hidden["Mails"], {{"Name", "开服礼包"}});
        ASSERT_NE(gift, nullptr) << save;
        EXPECT_EQ((*gift)["IsAttachmentOpend"].asInt() == 0, waits) << save;
    }
}

}  // namespace

namespace {

/// The archived report of a raid on the lord's own city.
const Value* seededDefeat(Game& game) {
    return findRow(game.hidden["ReportArchive"], {{"ReportType", 1}, {"IsAttacker", 0}});
}

TEST_P(StandinPast, TheArchiveTellsOfTheLatestRaidByARivalOfTheLordsOwnStrength) {
    Game& game = this->game();
    const Value* defeat = seededDefeat(game);
    ASSERT_NE(defeat, nullptr);
    const Value* latest = nullptr;
    for (const Value& raid : game.hidden["Raiders"].items()) {
        if (!latest || dateSeconds(raid["AttackTime"]) > dateSeconds((*latest)["AttackTime"])) latest = &raid;
    }
    ASSERT_NE(latest, nullptr);
    const Value raider = findLord(game, {{"Rid", (*latest)["AttackerRid"]}});
    EXPECT_EQ((*defeat)["TargetName"], raider["NickName"]);
    EXPECT_EQ((*defeat)["Detail"]["ALevel"], raider["RoleLevel"]);
    EXPECT_EQ(dateSeconds((*defeat)["ReportTime"]), dateSeconds((*latest)["AttackTime"]));
    // Within a few levels of the lord he raids: neither a newcomer's bully nor a grown lord's easy prey.
    EXPECT_LE(std::abs(raider["RoleLevel"].asInt() - game.role("RoleLevel").asInt()), 5) << raider["NickName"].asText();

    // Whoever a seeded report names is a lord of this world, as he stands in it.
    for (const Value& entry : game.hidden["ReportArchive"].items()) {
        if (entry["TargetType"].asInt() != 0) continue;
        const Value lord = findLord(game, {{"NickName", entry["TargetName"]}});
        EXPECT_TRUE(lord.has("Rid")) << entry["TargetName"].asText();
    }
}

TEST(StandinPasts, AGrownLordIsRaidedByAnotherRivalThanANewcomer) {
    std::map<std::string, std::string> raiders;
    for (const char* save : {"midgame", "late"}) {
        StandinSession session{save};
        session.logIn();
        const Value* defeat = seededDefeat(session.server.game());
        ASSERT_NE(defeat, nullptr) << save;
        raiders[save] = (*defeat)["TargetName"].asText();
    }
    EXPECT_NE(raiders["midgame"], raiders["late"]);
}

/// The last of the raids that the save remembers.
const Value* latestRaidOf(Game& game) {
    const Value* latest = nullptr;
    for (const Value& raid : game.hidden["Raiders"].items()) {
        if (!latest || dateSeconds(raid["AttackTime"]) > dateSeconds((*latest)["AttackTime"])) latest = &raid;
    }
    return latest;
}

// The raider's whole army against the home guard in its own city: the midgame's 铁无双 (11,994 of power against
// 20,016) is beaten off, the late save's 莫千山 (91,728 against 33,216) takes the city.
TEST_P(StandinPast, TheSeededRaidEndsAsTheBattleRulesDecideItAndABeatenRaiderIsNoEnemy) {
    Game& game = this->game();
    const bool taken = GetParam() == std::string("late");
    const Value* raid = latestRaidOf(game);
    ASSERT_NE(raid, nullptr);
    const Value& raider = *findRow(game.hidden["Neighbours"], {{"Rid", (*raid)["AttackerRid"]}});
    const auto past = timeline::latestRaid(game);
    ASSERT_TRUE(past.has_value());
    const Fighter attacker = armyOf(raider);
    const FightOutcome expected =
        decide(attacker, lordWith(game, homeGuard(game), Battlefield::ownCity), past->battleSeed);
    EXPECT_EQ(expected.attackerWon, taken);

    const Value* entry = seededDefeat(game);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ((*entry)["IsWinner"].asInt(), taken ? 0 : 1);
    const Value report = session.act("10761&ReportId=" + (*entry)["ReportId"].asText())["BattleReport"];
    EXPECT_EQ(report["WinnerId"].asText(), taken ? raider["Rid"].asText() : game.roleId());
    EXPECT_EQ(report["ADeadStat"].asText(), deadStat(expected.attacker.losses));
    EXPECT_EQ(report["DDeadStat"].asText(), deadStat(expected.defender.losses));
    // What the raider carried off, only when he won.
    double carried = 0;
    for (const Value& amount : report["ResNumList"].items()) carried += amount.asNumber();
    EXPECT_EQ(carried > 0, taken);
    // The lord's 霸道 is that of the raiders he slew, as the winner's or the loser's.
    EXPECT_EQ(report[taken ? "LoserGainJG" : "GainJG"].asNumber(),
              pathGainOf(game, "Badao", expected.attacker.losses).exp);
    // The replay is the same battle.
    const Value battle = session.act("19901&HistoryId=" + report["HistoryId"].asText());
    EXPECT_EQ(battle["RandomSeed"].asInt64(), past->battleSeed);
    EXPECT_EQ(headCount(battle["B"]["armys"]), headCount(attacker.armys));

    // The enemies to curse are those who plundered the city.
    const Value enemies = session.act("12005")["AttackerList"];
    EXPECT_EQ(findRow(enemies, {{"AttackerRid", raider["Rid"]}}) != nullptr, taken) << json::encode(enemies);
    if (!taken) {
        EXPECT_EQ(session.ask("12006&TargetRid=" + raider["Rid"].asText())["Info"].asText(), "对方不在仇敌列表中");
    }
}

// The winner of a fight between two lords of the world shares it: the latest raider against the lord of another
// alliance nearest his level, decided by the battle rules, and its report tells the same fight.
TEST_P(StandinPast, TheWorldChannelSharesAFightOfItsLordsAsItsReportTellsIt) {
    Game& game = this->game();
    const Value lines = session.act("20105&Channel=1")["MsgList"];
    const Value* line = findRow(lines, {{"MsgType", 2}});
    ASSERT_NE(line, nullptr);
    const Value& content = (*line)["Content"];
    const Value report = session.act("10761&IsShare=1&ReportId=" + content["ReportId"].asText())["BattleReport"];
    const Value attacker = findLord(game, {{"Rid", report["ARoleGuid"]}});
    const Value defender = findLord(game, {{"Rid", report["DId"]}});
    ASSERT_TRUE(attacker.has("Rid")) << json::encode(report);
    ASSERT_TRUE(defender.has("Rid")) << json::encode(report);
    EXPECT_EQ(report["AName"], attacker["NickName"]);
    EXPECT_EQ(report["DName"], defender["NickName"]);
    EXPECT_NE(attacker["AllianceId"], defender["AllianceId"]);
    // It fits the save: the attacker is the raider of the lord's own strength.
    EXPECT_EQ(report["ARoleGuid"], (*latestRaidOf(game))["AttackerRid"]);

    // Shared by its winner, after it was fought, naming the other side.
    EXPECT_EQ(report["WinnerId"], (*line)["Rid"]);
    const bool attacked = content["Attack"].asInt() == 1;
    EXPECT_EQ(attacked, report["ARoleGuid"] == (*line)["Rid"]);
    const Value& rival = attacked ? defender : attacker;
    EXPECT_EQ(content["RivalName"], rival["NickName"]);
    EXPECT_EQ(content["RivalAlliance"], rival["AllianceName"]);
    EXPECT_LT(dateSeconds(report["BattleTime"]), dateSeconds((*line)["Time"]));
    // No report of the player's takes its number, so nothing else opens in its place.
    EXPECT_EQ(findRow(game.hidden["ReportArchive"], {{"ReportId", content["ReportId"]}}), nullptr);

    const auto fight = timeline::sharedFight(game);
    ASSERT_TRUE(fight.has_value());
    const Value& neighbours = game.hidden["Neighbours"];
    const FightOutcome expected = decide(armyOf(*findRow(neighbours, {{"Rid", attacker["Rid"]}})),
                                         armyOf(*findRow(neighbours, {{"Rid", defender["Rid"]}})),
                                         fight->outcome.initData["RandomSeed"].asInt64());
    EXPECT_EQ(report["WinnerId"], expected.attackerWon ? attacker["Rid"] : defender["Rid"]);
    EXPECT_EQ(report["ADeadStat"].asText(), deadStat(expected.attacker.losses));
    EXPECT_EQ(report["DDeadStat"].asText(), deadStat(expected.defender.losses));
}

}  // namespace
