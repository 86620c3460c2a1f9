// The stand-in's world holds together: what one screen counts, names, places or draws, every other screen does too.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "base/json.h"
#include "base/percent.h"
#include "platform/http.h"
#include "standin/save.h"
#include "standin/server.h"
#include "standin/worldMap.h"
#include "tests/support/standinSession.h"

using namespace standin;

namespace {

// Each test works on a session of its own, opened on the midgame save and logged in before the
// body runs. googletest builds a new fixture object for every test, so a body may ask for replies
// and look into or edit the game behind them through the same session.
class StandinWorld : public testing::Test, protected StandinSession {
protected:
    StandinWorld() : StandinSession("midgame") {}

    void SetUp() override { logIn(); }

    // Finds the row of the player's alliance by its name in the alliances' rank list, places 0 to
    // 99. The list is asked for again at each call, so a caller sees a change made since the last
    // one. An empty value comes back when the name is not listed.
    Value ownRankRow() {
        const Value ranks = act("10060&RankType=3&Start=0&End=99");
        for (const Value& row : ranks["RankList"].items()) {
            if (row["Name"].asText() == "听雨楼") return row;
        }
        return {};
    }
};

// The member list is the measure here: the count, the summed power and the leader are worked out
// from its rows, and each other screen is compared with those instead of with fixed figures. Only
// the 20 members and the leader's name are pinned, so a changed save shows at once.
TEST_F(StandinWorld, EveryScreenCountsTheAllianceFromItsMembers) {
    const Value members = act("11041")["AllianceRoleData"];
    std::int64_t power = 0;
    std::string leader;
    for (const Value& member : members.items()) {
        power += member["FightPower"].asInt64();
        if (member["AuthLv"].asInt() == 1) leader = member["RoleName"].asText();
    }
    const auto count = static_cast<int>(members.size());
    EXPECT_EQ(count, 20);
    EXPECT_EQ(leader, "燕归南");

    EXPECT_EQ(act("11004")["MemberCount"].asInt(), count);
    const Value hall = act("11006");
    EXPECT_EQ(hall["MemberCount"].asInt(), count);
    EXPECT_EQ(hall["FightPower"].asInt64(), power);
    EXPECT_EQ(hall["LeaderNickName"].asText(), leader);

    const Value card = act("11002&AllianceId=alliance-1");
    EXPECT_EQ(card["MemberCount"].asInt(), count);
    EXPECT_EQ(card["FightPower"].asInt64(), power);
    EXPECT_EQ(card["LeaderName"].asText(), leader);

    const Value row = ownRankRow();
    // Member is a pair, with the count first and then a figure that the count must not exceed.
    EXPECT_EQ(row["Member"].at(0).asInt(), count);
    EXPECT_EQ(row["Fight"].asInt64(), power);
    EXPECT_EQ(row["LeaderName"].asText(), leader);

    // One who is expelled counts no more, anywhere.
    server.game().data["TbAllianceMember"]["AuthLv"] = 1;
    // The player has just been given level 1, the one by which the loop above knows the leader,
    // straight in the game's state. That edit has to follow the leader checks, which expect the
    // save's own leader. The expulsion then takes the count from 20 to 19.
    act("11043&RevokeRid=member-1");
    EXPECT_EQ(act("11006")["MemberCount"].asInt(), count - 1);
    EXPECT_EQ(ownRankRow()["Member"].at(0).asInt(), count - 1);
    // The expelled lord keeps his card and can still be looked up by his id; only the alliance on
    // it is gone.
    EXPECT_EQ(act("10741&OtherRid=member-1")["AllianceName"].asText(), "");
}

// The sets catch a name, short name or leader that appears twice, because insert reports false in
// second for a value already held. Each leader's card must then name the very alliance whose row
// led to it.
TEST_F(StandinWorld, EachLordBelongsToOneAllianceAndLeadsNoOther) {
    const Value ranks = act("10060&RankType=3&Start=0&End=99");
    ASSERT_EQ(ranks["RankList"].size(), 100U);
    std::set<std::string> names;
    std::set<std::string> shortNames;
    std::set<std::string> leaders;
    for (const Value& alliance : ranks["RankList"].items()) {
        SCOPED_TRACE(json::encode(alliance));
        EXPECT_TRUE(names.insert(alliance["Name"].asText()).second);
        EXPECT_TRUE(shortNames.insert(alliance["ShortName"].asText()).second);
        EXPECT_TRUE(leaders.insert(alliance["LeaderName"].asText()).second);
        EXPECT_LE(alliance["Member"].at(0).asInt(), alliance["Member"].at(1).asInt());
        const Value card = act("10741&OtherName=" + alliance["LeaderName"].asText());
        EXPECT_EQ(card["AllianceName"], alliance["Name"]);
        EXPECT_EQ(card["AllianceDuty"], "盟主");
    }
    const Value members = act("11041")["AllianceRoleData"];
    for (const Value& member : members.items()) {
        // The leader is passed over because the own alliance is in the list too, so his name is
        // rightly among the leaders.
        if (member["AuthLv"].asInt() != 1) {
            EXPECT_FALSE(leaders.contains(member["RoleName"].asText())) << member["RoleName"].asText();
        }
    }
}

TEST_F(StandinWorld, AMembersFaceIsTheSameOnEveryScreen) {
    std::map<std::string, int> faces;
    const Value members = act("11041")["AllianceRoleData"];
    for (const Value& member : members.items()) {
        faces[member["RoleGuid"].asText()] = member["MasterId"].asInt();
    }
    const Value calls = act("11101")["AllianceHelpData"];
    // Without a single call for help the loop below would compare nothing and still pass.
    ASSERT_FALSE(calls.items().empty());
    for (const Value& call : calls.items()) {
        // A caller who is missing from the member list makes at() throw, which fails the test as
        // well.
        EXPECT_EQ(call["MasterId"].asInt(), faces.at(call["RoleGuid"].asText())) << call["NickName"].asText();
    }
    const Value& roleData = server.game().data;
    const Value champion = act("10741&OtherName=" + roleData["BeWorshipName"].asText());
    // BeWorshipRegion holds the champion's face, so it is compared with the MasterId of his card.
    EXPECT_EQ(champion["MasterId"], roleData["BeWorshipRegion"]);
}

// The war list's marches and the history's fights are each between a member and a lord of the world, and no pairing
// of the one is a pairing of the other; the history's defence is the latest raid on the city, as its report ends.
TEST_F(StandinWorld, TheWarsUnderWayAndThosePastAreDifferentFightsOfTheWorldsLords) {
    // Starts from the player's own name, so that his fights count as the alliance's; should the
    // list name him again, the set keeps one entry.
    std::set<std::string> members{server.game().data["TbRole"]["NickName"].asText()};
    const Value memberList = act("11041")["AllianceRoleData"];
    for (const Value& member : memberList.items()) members.insert(member["RoleName"].asText());
    // A name counts as a lord of the world when his card can be fetched, which Stat 0 tells.
    const auto isLord = [&](const Value& name) { return ask("10741&OtherName=" + name.asText())["Stat"].asInt() == 0; };
    std::set<std::pair<std::string, std::string>> underWay;
    const Value wars = act("11111")["WarData"];
    for (const Value& war : wars.items()) {
        // Type 1 is a march against the alliance, so the own side stands in DefRole and the enemy
        // in AtkRole; for any other type they change places.
        const bool defended = war["Type"].asInt() == 1;
        const Value& own = defended ? war["DefRole"] : war["AtkRole"];
        const Value& enemy = defended ? war["AtkRole"] : war["DefRole"];
        EXPECT_TRUE(members.contains(own["Name"].asText())) << own["Name"].asText();
        EXPECT_FALSE(members.contains(enemy["Name"].asText())) << enemy["Name"].asText();
        EXPECT_TRUE(isLord(enemy["Name"])) << enemy["Name"].asText();
        // The member comes first whoever attacked, the order in which the history is looked up
        // below.
        underWay.emplace(own["Name"].asText(), enemy["Name"].asText());
    }
    // Counts different pairings, so two marches between the same two lords would leave fewer than
    // three.
    EXPECT_EQ(underWay.size(), 3U);
    const Value history = act("11112")["WarHistoryData"];
    ASSERT_EQ(history.size(), 3U);
    for (const Value& fight : history.items()) {
        EXPECT_TRUE(members.contains(fight["SelfName"].asText())) << fight["SelfName"].asText();
        EXPECT_TRUE(isLord(fight["EnemyName"])) << fight["EnemyName"].asText();
        EXPECT_FALSE(underWay.contains({fight["SelfName"].asText(), fight["EnemyName"].asText()}))
            << fight["SelfName"].asText() << " against " << fight["EnemyName"].asText();
    }
    const Value& raid = history.at(0);
    EXPECT_EQ(raid["SelfName"], server.game().data["TbRole"]["NickName"]);
    EXPECT_EQ(raid["EnemyName"].asText(), "铁无双");
    for (const Value& report : server.game().hidden["ReportArchive"].items()) {
        // Only the player's defences against this same raider are compared; his attacks and other
        // kinds of report are skipped.
        if (report["ReportType"].asInt() != 1 || report["IsAttacker"].asInt() != 0 ||
            report["TargetName"] != raid["EnemyName"])
            continue;
        EXPECT_EQ(raid["IsWin"].asInt(), report["IsWinner"].asInt());
        EXPECT_EQ(raid["Time"], report["ReportTime"]);
    }
}

TEST_F(StandinWorld, TheRankListsAreAHundredDifferentLords) {
    for (const char* type : {"1", "2"}) {
        const Value ranks = act(std::string("10060&RankType=") + type + "&Start=0&End=99");
        ASSERT_EQ(ranks["RankList"].size(), 100U);
        std::set<std::string> names;
        std::set<std::int64_t> figures;
        // The highest value there is, so the first row passes and each later one is held to the
        // row before it.
        std::int64_t previous = INT64_MAX;
        for (const Value& row : ranks["RankList"].items()) {
            EXPECT_TRUE(names.insert(row["Name"].asText()).second) << row["Name"].asText();
            figures.insert(row["Fight"].asInt64());
            EXPECT_LE(row["Fight"].asInt64(), previous);
            previous = row["Fight"].asInt64();
            const Value card = act("10741&OtherName=" + row["Name"].asText());
            // List 1 ranks by power and list 2 by kills, so Fight is compared with a different
            // field of the card for each.
            EXPECT_EQ(card[std::string(type) == "1" ? "FightPower" : "KillDiscipleCount"], row["Fight"]);
            EXPECT_EQ(card["MasterId"], row["MasterId"]);
        }
        // A few ties are allowed, but at least 96 of the 100 figures must differ. The order check
        // accepts equal neighbours, so the next line also asks that the first stands strictly
        // above the third.
        EXPECT_GT(figures.size(), 95U);
        EXPECT_GT(ranks["RankList"].at(0)["Fight"].asInt64(), ranks["RankList"].at(2)["Fight"].asInt64());
    }
}

// Every pet on the pets' rank list is weighed by the rule that the player's own pets hold in the save (500 a
// quality, 40 a level, 150 a rank and 250 a class above the first), so the player's best pet takes its place among
// them instead of trailing every lord's.
TEST_F(StandinWorld, EveryLordsPetIsWeighedAsThePlayersAre) {
    // Level, rank and class start at 1 and add nothing there. A pet of quality 3, level 11, rank 2
    // and class 1 weighs 1500 + 400 + 150 + 0 = 2050.
    const auto weighed = [](const Value& pet) {
        return 500 * pet["BeastQuality"].asInt64() + 40 * (pet["Level"].asInt64() - 1) +
               150 * (pet["Rank"].asInt64() - 1) + 250 * (pet["Class"].asInt64() - 1);
    };
    std::int64_t best = 0;
    for (const Value& pet : server.game().data["TbSpiritBeast"].items()) {
        EXPECT_EQ(pet["Power"].asInt64(), weighed(pet)) << pet["BeastId"].asText();
        best = std::max(best, pet["Power"].asInt64());
    }
    EXPECT_EQ(best, 2210);
    const Value board = act("12709");
    ASSERT_EQ(board["Leaderboard"].size(), 100U);
    // Samples ten places, 0, 11, 22 and so on to 99, so both ends of the list are covered without
    // fetching a hundred cards.
    for (std::size_t place = 0; place < 100; place += 11) {
        const Value& row = board["Leaderboard"].at(place);
        const Value card = act("12710&BeastId=" + row["BeastId"].asText());
        EXPECT_EQ(card["Power"].asInt64(), weighed(card)) << row["HostNickName"].asText();
        EXPECT_EQ(row["Power"].asInt64(), card["Power"].asInt64());
    }
    // 1,389 pets' lords in the world: the best of the player's is no longer the last of them.
    EXPECT_LT(board["SelfRank"].asInt(), 1389);
    EXPECT_EQ(board["SelfPower"].asInt64(), best);
}

TEST_F(StandinWorld, TheHeadquartersStandsWhereTheHallSaysOnBothMaps) {
    const Value hall = act("11004");
    ASSERT_EQ(hall["HasBuildOffice"].asInt(), 1);
    const int x = hall["X"].asInt();
    const int y = hall["Y"].asInt();
    const Value area = act("10701&X=" + std::to_string(x) + "&Y=" + std::to_string(y));
    // Points into area, which therefore has to stay a named value for as long as office is used.
    const Value* office = nullptr;
    for (const Value& site : area["AllnBuildData"].items()) {
        if (site["X"].asInt() == x && site["Y"].asInt() == y) office = &site;
    }
    ASSERT_TRUE(office);
    EXPECT_EQ((*office)["Name"], "听雨楼");
    const Value overview = act("11051&AllianceId=alliance-1");
    // Compares the whole list, so a second building or another type would fail too.
    EXPECT_EQ(overview["BuildingPosData"], Value::list({{{"X", x}, {"Y", y}, {"Type", 2}}}));
}

TEST_F(StandinWorld, EveryPlaceThatATextNamesIsOnTheMapAsTheTextSays) {
    // The texts are gathered after this action, so they are read as it leaves them.
    act("20012");
    std::vector<std::string> texts;
    for (const Value& message : server.game().hidden["Chat"].items()) {
        // A shared report's content is a set of fields instead of text and names no place to look
        // for.
        if (message["Content"].isText()) texts.push_back(message["Content"].asText());
    }
    for (const Value& mail : server.game().hidden["Mails"].items()) {
        texts.push_back(mail["Subject"].asText());
        for (const Value& message : mail["Messages"].items()) texts.push_back(message["Content"].asText());
    }
    // Reads "118,42" as x 118 and y 42. Any two numbers joined by a plain comma match, so a text
    // that wrote a thousand as "1,000" would be taken for a place.
    const std::regex place(R"((\d{1,3}),(\d{1,3}))");
    int places = 0;
    for (const std::string& text : texts) {
        for (std::sregex_iterator it(text.begin(), text.end(), place), end; it != end; ++it) {
            ++places;
            const Value point = pointAt(server.game(), std::stoi((*it)[1]), std::stoi((*it)[2]));
            ASSERT_FALSE(point.isAbsent()) << text;
            // The name may stand anywhere in the text, not only beside its coordinates.
            EXPECT_NE(text.find(nameOf(server.game(), point)), std::string::npos) << text;
        }
    }
    // Keeps the test from passing on texts that name no place at all.
    EXPECT_GE(places, 2);
}

}  // namespace
