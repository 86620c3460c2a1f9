// The stand-in's world holds together where lords meet: the armies a panel announces, the reports they share, the
// faces they wear, whom they fight and what the world remembers of it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "standin/actions/contestWar.h"
#include "standin/alliances.h"
#include "standin/fight.h"
#include "standin/handlers.h"
#include "standin/lords.h"
#include "standin/rows.h"
#include "standin/tables.h"
#include "tests/standin/standinClient.h"

using namespace standin;

namespace {

/// Three significant digits, as the design tables round a figure they show.
std::int64_t neat(std::int64_t amount) {
    std::int64_t step = 1;
    while (amount >= 1000 * step) step *= 10;
    return (amount + step / 2) / step * step;
}

TEST(StandinTrials, EverySectionFightsWithThePowerItsPanelAnnounces) {
    StandinClient lord("midgame");
    for (const Value& section : table("TcTrainSection").items()) {
        SCOPED_TRACE(section["TrainName"].asText());
        const Value armys = slotsOf(section["DiscipleType"], section["DiscipleNum"]);
        EXPECT_EQ(neat(troopPower(armys)), section["FightPowerRecommend"].asInt64());
    }
    // The first section's curve asks 240: two slots of the first tier (power 10), 27 each, count 2 × ⌈27^0.75 × 10⌉.
    const Value& first = tableRow("TcTrainSection", {{"Id", 1}});
    EXPECT_EQ(first["DiscipleNum"], Value::list({27, 27, 0, 0, 0, 0}));
    EXPECT_EQ(first["FightPowerRecommend"].asInt(), 238);
}

// Each report of the player's that is shared reads in the chat as the player fought it, whoever opens it.
TEST(StandinReports, ASharedReportKeepsItsSidesAndNames) {
    StandinClient lord("midgame");
    struct Case {
        int kind;
        int isAttacker;
        Value expected;
    };
    const Value raider = findLord(lord.server.game(), {{"Rid", "neighbour-3"}});
    const Case cases[] = {
        {1, 0, {{"RivalName", raider["NickName"]}, {"RivalAlliance", raider["AllianceName"]}, {"Attack", 0}}},
        {7, 0, {{"CurseRoleName", raider["NickName"]}, {"IsCurser", 0}}},
    };
    for (const Case& each : cases) {
        const Value* report = nullptr;
        for (const Value& entry : lord.server.game().hidden["ReportArchive"].items()) {
            if (entry["ReportType"].asInt() == each.kind && entry["IsAttacker"].asInt() == each.isAttacker) {
                report = &entry;
            }
        }
        ASSERT_TRUE(report) << each.kind;
        const std::string id = (*report)["ReportId"].asText();
        lord.act("20103&Channel=1&ReportType=" + std::to_string(each.kind) + "&ReportId=" + id + "&LastMsg=0");
        const Value page = lord.act("20105&Channel=1")["MsgList"];
        const Value& shared = page.items().back();
        EXPECT_EQ(shared["MsgType"].asInt(), 2);
        // The development wire spells every field as text.
        Value expected = each.expected;
        merge(expected, {{"ReportType", each.kind}, {"ReportId", (*report)["ReportId"]}});
        EXPECT_EQ(shared["Content"].size(), expected.size()) << json::encode(shared["Content"]);
        for (const auto& [field, value] : expected.fields()) {
            EXPECT_EQ(shared["Content"][field].asText(), value.asText()) << field;
        }
    }
    // A report that the player does not have is shared nowhere.
    EXPECT_EQ(lord.ask("20103&Channel=1&ReportType=1&ReportId=4242")["Stat"].asInt(), 1);
}

// The hegemony is this server's: whoever holds, takes or ranks is a lord or an alliance of its world, and lords of one
// alliance take no manor from each other.
TEST(StandinContests, TheHegemonyIsFoughtAmongThisServersAlliances) {
    StandinClient lord("midgame");
    Game& game = lord.server.game();
    Value& state = game.hidden["Contests"]["Hegemony"];
    merge(state, {{"StartTime", game.timeIn(-60)}, {"EndTime", game.timeIn(1500)}});
    std::set<std::string> alliances;
    const Value world = worldAlliances(game);
    for (const Value& alliance : world.items()) alliances.insert(alliance["ShortName"].asText());
    const auto isOfTheWorld = [&](const Value& name) {
        return !findLord(game, {{"NickName", name}}).isAbsent() || name.asText() == game.role("NickName").asText();
    };
    // The player holds a manor for the own alliance too.
    state["Manors"].editItems()[1]["Extra"] = {{"Owner", game.roleId()},
                                               {"NickName", game.role("NickName")},
                                               {"ShortName", "听雨"},
                                               {"AllianceId", "alliance-1"}};
    Value unused;
    for (int round = 0; round < 30; ++round)
        handle(Trigger::job, "contestRivals", game, {{"Kind", "Hegemony"}}, unused);
    const Value& notices = state["Notices"];
    ASSERT_GT(notices.size(), 5U);
    for (const Value& notice : notices.items()) {
        SCOPED_TRACE(json::encode(notice));
        EXPECT_TRUE(isOfTheWorld(notice["AName"]));
        EXPECT_TRUE(alliances.contains(notice["AAlliance"].asText()));
        if (notice["DAlliance"].asText().empty()) continue;
        EXPECT_TRUE(alliances.contains(notice["DAlliance"].asText()));
        EXPECT_NE(notice["AAlliance"], notice["DAlliance"]);
    }
    for (const Value& manor : state["Manors"].items()) {
        if (manor["Status"].asInt() == 2) {
            EXPECT_TRUE(isOfTheWorld(manor["Extra"]["NickName"])) << manor["ManorId"].asInt();
        }
    }
    const Value ranks = lord.act("12213");
    for (const Value& row : ranks["RolesLeaderboard"].items()) EXPECT_TRUE(isOfTheWorld(row["NickName"]));
    for (const Value& row : ranks["AlliancesLeaderboard"].items()) {
        EXPECT_TRUE(alliances.contains(row["AllianceShortName"].asText())) << row["AllianceName"].asText();
    }
}

// One face for each lord, on every screen that draws one: the member list, the chat, the rank lists, the contests, the
// letters and the champion's statue.
TEST(StandinFaces, EveryReplyDrawsALordWithTheSameFace) {
    StandinClient lord("midgame");
    std::map<std::string, int> faces;
    int seen = 0;
    const auto wears = [&](const Value& name, const Value& face, const char* where) {
        if (name.asText().empty() || face.isAbsent()) return;
        ++seen;
        const auto [known, isNew] = faces.emplace(name.asText(), face.asInt());
        EXPECT_EQ(known->second, face.asInt()) << name.asText() << " in " << where;
    };
    const Value members = lord.act("11041")["AllianceRoleData"];
    for (const Value& member : members.items()) wears(member["RoleName"], member["MasterId"], "the member list");
    const Value messages = lord.act("20105&Channel=1")["MsgList"];
    for (const Value& message : messages.items()) wears(message["Name"], message["Image"], "the chat");
    for (const char* type : {"1", "2"}) {
        const Value ranks = lord.act(std::string("10060&RankType=") + type + "&Start=0&End=99")["RankList"];
        for (const Value& row : ranks.items()) wears(row["Name"], row["MasterId"], "a rank list");
    }
    const Value hegemony = lord.act("12213")["RolesLeaderboard"];
    for (const Value& row : hegemony.items()) wears(row["NickName"], row["MasterId"], "the hegemony's ranks");
    for (const Value& mail : lord.server.game().hidden["Mails"].items()) wears(mail["Name"], mail["Image"], "a letter");
    const Value& data = lord.server.game().data;
    wears(data["BeWorshipName"], data["BeWorshipRegion"], "the statue");
    for (const Value& neighbour : lord.server.game().hidden["Neighbours"].items()) {
        wears(neighbour["NickName"], lord.act("10741&OtherName=" + neighbour["NickName"].asText())["MasterId"],
              "a card");
    }
    EXPECT_GT(seen, 150);
    // The prologue's girl is a woman of the world too, and the champion a man, as the statue stands: the faces of
    // sects 2, 3 and 5 are women's, the others men's.
    EXPECT_EQ(faces.at("柳如烟"), 3);
    EXPECT_EQ(faces.at("燕归南"), 8);
    EXPECT_EQ(faces.at("铁无双"), 6);
    EXPECT_EQ(faces.at("莫千山"), 7);
    EXPECT_EQ(faces.at("苏小小"), 5);
}

// Each lord wears a face of his own sex, wherever he shows: the sects 2, 3 and 5 have heroines.
TEST(StandinFaces, EveryLordWearsAFaceOfHisOwnSex) {
    const std::set<int> womensFaces{2, 3, 5};
    StandinClient lord("midgame");
    std::map<std::string, int> faces;
    const Value lords = worldLords(lord.server.game());
    for (const Value& other : lords.items()) {
        faces[other["NickName"].asText()] = other["MasterId"].asInt();
        EXPECT_EQ(womensFaces.contains(other["MasterId"].asInt()), hasWomansName(other["NickName"].asText()))
            << other["NickName"].asText();
    }
    const Value rivals = contestWar::rivals(lord.server.game(), contestWar::expedition);
    for (const Value& rival : rivals.items()) faces[rival["NickName"].asText()] = rival["HeadId"].asInt();
    struct Named {
        const char* name;
        bool isWoman;
    };
    for (const auto& [name, isWoman] : {Named{"柳如烟", true}, Named{"苏小小", true}, Named{"温晚晴", true},
                                        Named{"铁无双", false}, Named{"严浩然", false}, Named{"郑文渊", false},
                                        Named{"楚天阔", false}, Named{"萧不凡", false}, Named{"燕南飞", false}}) {
        ASSERT_TRUE(faces.contains(name)) << name;
        EXPECT_EQ(womensFaces.contains(faces.at(name)), isWoman) << name;
    }
    EXPECT_NE(faces.at("铁无双"), faces.at("苏小小"));
}

// The boss remembers and ranks the lords and alliances of this world, and the late evening's world meets it running.
TEST(StandinWorldBoss, ItsHistoryAndRanksNameTheWorldAndTheLateSaveMeetsItRunning) {
    StandinClient lord("late");
    Game& game = lord.server.game();
    const Value& running = game.data["TbBossActivity"]["1"];
    ASSERT_FALSE(running.isAbsent());
    EXPECT_EQ(running["StartTime"].asText(), "2024-05-15 09:35:00");
    EXPECT_EQ(running["EndTime"].asText(), "2024-05-15 11:35:00");

    std::set<std::string> alliances;
    const Value world = worldAlliances(game);
    for (const Value& alliance : world.items()) alliances.insert(alliance["Name"].asText());
    const auto isLord = [&](const Value& name) {
        return !findLord(game, {{"NickName", name}}).isAbsent() || name.asText() == game.role("NickName").asText();
    };
    int named = 0;
    const Value history = lord.act("12509")["BossHistory"];
    for (const Value& boss : history.items()) {
        for (const char* field : {"HighestDamageRoleName", "FinalAttackRoleName"}) {
            if (!boss.has(field)) continue;
            ++named;
            EXPECT_TRUE(isLord(boss[field])) << boss[field].asText();
        }
        if (boss.has("HighestDamageAllnName")) {
            ++named;
            EXPECT_TRUE(alliances.contains(boss["HighestDamageAllnName"].asText()));
        }
    }
    EXPECT_EQ(named, 3);
    const Value ranks = lord.act("12507");
    ASSERT_EQ(ranks["RoleRankList"].size(), 3U);
    for (const Value& row : ranks["RoleRankList"].items()) {
        EXPECT_TRUE(isLord(row["Name"])) << row["Name"].asText();
        if (row["Name"].asText() == game.role("NickName").asText()) continue;
        EXPECT_EQ(row["MasterId"].asInt(), findLord(game, {{"NickName", row["Name"]}})["MasterId"].asInt());
    }
    for (const Value& row : ranks["AllianceRankList"].items()) {
        EXPECT_TRUE(alliances.contains(row["Name"].asText())) << row["Name"].asText();
    }
}

// Each spy report finds the cart of a neighbour outside the own alliance, once a day each, then the trail goes cold;
// a cart beside the own one on the road counts the robbery.
TEST(StandinEscort, TheSpiesFindTheRivalsCartsOnceEachAndThenNone) {
    StandinClient lord("midgame");
    Game& game = lord.server.game();
    game.hidden["Escort"]["ChargerList"] = Value::list({{{"Id", 1},
                                                         {"Rid", "neighbour-4"},
                                                         {"NickName", "莫千山"},
                                                         {"CarType", 4},
                                                         {"EndTime", game.timeIn(3600)},
                                                         {"LootNum", 1}}});
    struct Found {
        const char* name;
        int level;
    };
    // The neighbours in the save's order, the own alliance's passed over: 铁无双 on a road of his own, 莫千山 beside
    // the own cart, and 苏小小, who belongs to none.
    for (const Found& expected : {Found{"铁无双", 2}, Found{"莫千山", 4}, Found{"苏小小", 2}}) {
        const Value reply = lord.act("12108&LootType=0");
        EXPECT_EQ(reply["LootFlag"].asInt(), 1);
        EXPECT_EQ(reply["NickName"].asText(), expected.name);
        EXPECT_EQ(reply["CarType"].asInt(), expected.level);
        EXPECT_GT(reply["AwardList"].size(), 0U);
        EXPECT_EQ(lord.ask("12108&LootType=0")["Info"].asText(), "探子正在赶来的路上!");
        lord.now += 1801;
    }
    EXPECT_EQ(game.hidden["Escort"]["ChargerList"].at(0)["LootNum"].asInt(), 2);
    const Value cold = lord.act("12108&LootType=0");
    EXPECT_EQ(cold["LootFlag"].asInt(), 0);
    EXPECT_FALSE(cold.has("NickName"));
    EXPECT_FALSE(cold.has("CarType"));
}

// The clock sync announces each contest at the start that the contest's own replies give, while it is to come and
// while it runs, and no more once it has ended.
TEST(StandinContests, TheClockSyncAnnouncesEachContestAsItsOwnRepliesDo) {
    StandinClient lord("midgame");
    struct Kind {
        const char* field;
        const char* hubKey;
        int stateAction;
    };
    const Kind kinds[] = {{"LongMenStartTime", "LongMenActivity", 12201},
                          {"LongMenCrossStartTime", "LongMenCrossActivity", 12601}};
    const Value hub = lord.act("11261&Type=0");
    // Before the start, while it runs, and after its end (five minutes to come, thirty to run).
    for (const Seconds step : {0, 301, 1800}) {
        lord.now += step;
        SCOPED_TRACE(step);
        const Value sync = lord.act("10050");
        for (const Kind& kind : kinds) {
            const Value state = lord.act(std::to_string(kind.stateAction));
            EXPECT_EQ(state["StartTime"], hub[kind.hubKey]["StartTime"]) << kind.field;
            if (step < 1800) {
                EXPECT_EQ(sync[kind.field], state["StartTime"]) << kind.field;
            } else {
                EXPECT_FALSE(sync.has(kind.field)) << kind.field;
            }
        }
    }
}

}  // namespace
