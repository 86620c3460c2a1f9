// Where a player looks twice at the same thing, the stand-in's world gives one answer: a boss's life and the damage of
// those who strike it, a competition's points and the hours its lords were online, a spied city's stores and what a
// storm carries off, the alliance channel and the past that its members remember.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "standin/handlers.h"
#include "standin/lords.h"
#include "standin/rows.h"
#include "standin/tables.h"
#include "standin/timeline.h"
#include "tests/standin/standinClient.h"

using namespace standin;

namespace {

constexpr Seconds hour = 3600;

std::int64_t sumOf(const Value& rows, const char* field) {
    std::int64_t sum = 0;
    for (const Value& row : rows.items()) sum += row[field].asInt64();
    return sum;
}

/// The name of the alliance that a row of the boss's player ranking fights for.
std::string allianceOfRow(Game& game, const Value& row) {
    if (row["RoleGuid"] == game.role("RoleGuid")) return game.data["TbAlliance"]["Name"].asText();
    return findLord(game, {{"Rid", row["RoleGuid"]}})["AllianceName"].asText();
}

/// The boss's life is its whole life less the damage of everyone in the ranking, and each alliance's damage and power
/// are its strikers'.
void expectOneAccount(Game& game, const Value& boss, const Value& ranks) {
    const Value& players = ranks["RoleRankList"];
    EXPECT_EQ(boss["MaxHP"].asInt64() - boss["CurrentHP"].asInt64(), sumOf(players, "Damage"));
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> alliances;
    for (const Value& row : players.items()) {
        auto& [power, damage] = alliances[allianceOfRow(game, row)];
        power += row["Power"].asInt64();
        damage += row["Damage"].asInt64();
    }
    ASSERT_GT(ranks["AllianceRankList"].size(), 0U);
    for (const Value& row : ranks["AllianceRankList"].items()) {
        const auto& [power, damage] = alliances[row["Name"].asText()];
        EXPECT_EQ(row["Damage"].asInt64(), damage) << row["Name"].asText();
        EXPECT_EQ(row["Power"].asInt64(), power) << row["Name"].asText();
    }
}

TEST(StandinWorldBoss, ItsLifeAndEveryLordsDamageAreOneAccount) {
    StandinClient lord("late");
    Game& game = lord.server.game();
    // The late save meets the boss running: the neighbours have struck it since it came.
    const Value panel = lord.act("12504&BossId=1");
    EXPECT_LT(panel["CurrentHP"].asInt64(), panel["MaxHP"].asInt64());
    expectOneAccount(game, panel, panel);

    const Value sent = lord.act(R"(12502&BossId=1&ArmyEmbattle=[{"type":1,"num":800,"pos":1}])");
    lord.now += 61;
    lord.act("12503&FightId=" + sent["FightId"].asText());
    const Value strike = lord.act("12505&BossId=1&Type=0");
    EXPECT_GT(strike["Damage"].asInt64(), 0);
    const Value* own = findRow(strike["RoleRankList"], {{"RoleGuid", game.role("RoleGuid")}});
    ASSERT_NE(own, nullptr);
    EXPECT_EQ((*own)["Damage"].asInt64(), strike["TotalDamage"].asInt64());
    expectOneAccount(game, {{"MaxHP", panel["MaxHP"]}, {"CurrentHP", strike["CurrentHP"]}}, strike);

    // A rival's blow is his damage; one greater than the life left takes only what was left, and ends the boss.
    Value unused;
    handle(Trigger::job, "worldBossRivalStrikes", game, {{"Damage", 50'000}}, unused);
    const Value after = lord.act("12504&BossId=1");
    expectOneAccount(game, after, after);
    EXPECT_EQ(after["CurrentHP"].asInt64(), strike["CurrentHP"].asInt64() - 50'000);
    handle(Trigger::job, "worldBossRivalStrikes", game, {{"Damage", 9'000'000'000}}, unused);
    const Value& boss = game.data["TbBossActivity"]["1"]["Boss"].at(0);
    EXPECT_EQ(boss["CurrentHP"].asInt64(), 0);
    const Value last = lord.act("12507&BossId=1");
    expectOneAccount(game, boss, last);
}

// A lord gains points only for the time he was online after the event began: one not seen since before its start has
// none, one online now has some, and nobody has more than the fastest pace for the time it has run.
TEST(StandinCompetitions, ALordGainsPointsOnlyWhileHeIsOnlineAfterTheStart) {
    StandinClient lord("midgame");
    Game& game = lord.server.game();
    const Value list = lord.act("11201");
    const Value* together = findRow(list["TargetActivityData"], {{"Name", "同心同德"}});
    ASSERT_NE(together, nullptr);
    const Seconds begun = lord.now - dateSeconds((*together)["StartTime"]);
    ASSERT_GT(begun, 0);
    const Value ranked = lord.act("11224&ActivityId=" + (*together)["Id"].asText())["RankData"];
    const Value members = alliesOf(game, "alliance-1");
    int away = 0;
    int online = 0;
    for (const Value& member : members.items()) {
        const Value* row = findRow(ranked, {{"Name", member["NickName"]}});
        const std::int64_t points = row ? (*row)["Point"].asInt64() : 0;
        EXPECT_LE(points, begun * 91 / 8) << member["NickName"].asText();
        if (member["IsOnline"].asInt() == 1) {
            ++online;
            EXPECT_GT(points, 0) << member["NickName"].asText() << " is online";
        } else if (member["LastSeen"].asInt64() >= begun) {
            ++away;
            EXPECT_EQ(points, 0) << member["NickName"].asText() << " was last seen "
                                 << member["LastSeen"].asInt64() / hour << " hours ago";
        }
    }
    EXPECT_GT(away, 0);
    EXPECT_GT(online, 0);
}

/// The load of an army, as the battle preparation counts it, without the lord's buffs.
double baseLoad(const Value& slots) {
    double load = 0;
    for (const Value& slot : slots.items())
        load += tableRow("TcDisciple", {{"DiscipleType", slot["type"]}})["Load"].asNumber() * slot["num"].asNumber();
    return load;
}

double weightOf(const Value& amounts) {
    double weight = 0;
    for (std::size_t type = 1; type <= amounts.size(); ++type)
        weight +=
            amounts.at(type - 1).asNumber() * tableRow("TcResCollect", {{"ResType", type}})["UnitLoad"].asNumber();
    return weight;
}

// The spy report of 苏小小's city shows what its stores hold; a won storm by an army that can carry it all brings it
// home, the battle report's resources tell it, and a second spy finds the stores emptied by it.
TEST(StandinReports, AStormCarriesOffWhatTheSpyReportShowedAndTheStoresFallByIt) {
    StandinClient lord("midgame");
    Game& game = lord.server.game();
    const Value* spied = findRow(game.hidden["ReportArchive"], {{"ReportType", 2}, {"TargetName", "苏小小"}});
    ASSERT_NE(spied, nullptr);
    const Value spy = lord.act("10764&ReportId=" + (*spied)["ReportId"].asText());
    const Value stores = spy["ResNumInfo"];
    ASSERT_EQ(stores.size(), 5U);
    EXPECT_GT(weightOf(stores), 0);

    const std::string army = R"([{"type":1,"num":800,"pos":1},{"type":5,"num":1200,"pos":2}])";
    ASSERT_GE(baseLoad(decoded(army)), weightOf(stores));
    const Value before = game.data["TbRoleDynamicData"];
    const Value march = lord.act("10704&X=286&Y=326&TargetId=neighbour-5&TargetType=0&ArmyEmbattle=" + army);
    lord.now = dateSeconds(march["EndTime"]) + 1;
    const Value arrived = lord.act("10708&FightId=" + march["FightId"].asText());
    ASSERT_EQ(arrived["BattleShortReport"]["IsWinner"].asInt(), 1);
    const Value report = lord.act("10761&ReportId=" + arrived["BattleShortReport"]["ReportId"].asText());
    EXPECT_TRUE(report["BattleReport"].has("Rewards"));
    EXPECT_EQ(report["BattleReport"]["ResNumList"], stores);

    const Value* home = findRow(game.data["TbFightRecord"], {{"Id", march["FightId"]}});
    ASSERT_NE(home, nullptr);
    lord.now = dateSeconds((*home)["EndTime"]) + 1;
    const Value back = lord.act("10709&FightId=" + march["FightId"].asText());
    const char* fields[] = {"Gold", "Iron", "Wood", "Stone", "Food"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(game.data["TbRoleDynamicData"][fields[i]].asInt64(),
                  before[fields[i]].asInt64() + stores.at(i).asInt64())
            << fields[i];
        EXPECT_EQ(back["ResNumList"].at(i).asInt64(), game.data["TbRoleDynamicData"][fields[i]].asInt64());
    }

    const Value flight = lord.act("10703&X=286&Y=326&TargetId=neighbour-5&TargetType=0");
    lord.now = dateSeconds(flight["EndTime"]) + 1;
    const Value found = lord.act("10718&SpyRecordId=" + flight["SpyRecordId"].asText());
    const Value again = lord.act("10764&ReportId=" + found["SpyShortReport"]["ReportId"].asText());
    EXPECT_EQ(again["ResNumInfo"], Value::list({0, 0, 0, 0, 0}));
}

// The alliance channel is spoken by the members of the own alliance before the login, and its leader calls there what
// the hall's notice says.
TEST(StandinChat, TheAllianceChannelIsSpokenByItsMembersFromThePast) {
    for (const char* save : {"midgame", "late"}) {
        StandinClient lord(save);
        Game& game = lord.server.game();
        const Value lines = lord.act("20105&Channel=2")["MsgList"];
        ASSERT_GE(lines.size(), 3U) << save;
        const Value members = alliesOf(game, "alliance-1");
        bool called = false;
        for (const Value& line : lines.items()) {
            const Value* member = findRow(members, {{"Rid", line["Rid"]}});
            ASSERT_NE(member, nullptr) << line["Name"].asText();
            EXPECT_EQ(line["Name"], (*member)["NickName"]);
            EXPECT_LT(dateSeconds(line["Time"]), lord.now);
            EXPECT_LE((*member)["LastSeen"].asInt64(), lord.now - dateSeconds(line["Time"])) << line["Name"].asText();
            called = called || line["Content"] == lord.act("11004")["InNotice"];
        }
        EXPECT_TRUE(called) << save;
    }
    StandinClient loner("fresh");
    EXPECT_EQ(loner.act("20105&Channel=2")["MsgList"].size(), 0U);
}

// The past is drawn once for the game: a change of the world's lords after the login leaves it as it was, and a load
// draws it again from the save.
TEST(StandinPasts, ThePastIsKeptWithTheGameUntilItIsLoadedAgain) {
    StandinClient lord("midgame");
    Game& game = lord.server.game();
    const auto fought = timeline::sharedFight(game);
    ASSERT_TRUE(fought.has_value());
    for (Value& neighbour : game.hidden["Neighbours"].editItems()) neighbour["HomeLevel"] = 30;
    const auto kept = timeline::sharedFight(game);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->outcome.initData, fought->outcome.initData);
    game.restore(game.toSave());
    const auto drawn = timeline::sharedFight(game);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_NE(drawn->outcome.initData, fought->outcome.initData);
}

}  // namespace
