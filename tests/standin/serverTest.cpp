#include "standin/server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "base/fault.h"
#include "base/json.h"
#include "base/percent.h"
#include "platform/http.h"
#include "platform/tcp.h"
#include "standin/actions.h"
#include "standin/reports.h"
#include "standin/save.h"
#include "tests/support/standinSession.h"

using namespace standin;
using namespace std::string_literals;

// The ingots are charged last on purpose for the test of refusals: when they do not suffice, a
// resource has been charged and a job scheduled already, and both must be undone.
ACTION(70001) {
    chargeResources(game, Value::list({0, 0, 500, 0, 0}));
    game.schedule(60, "testBell", {{"Rings", 3}});
    chargeIngots(game, request["Price"].asInt());
}

// The job receives the fields given to `schedule` and pushes them on unchanged under another
// action number.
JOB("testBell") {
    game.push(70002, request);
}

namespace {

class StandinServer : public testing::Test, protected StandinSession {
protected:
    StandinServer() : StandinSession("midgame") {}

    Value act(const std::string& fields) { return ask(fields); }
    // Without arguments this enters the save's own player. Other calls name another account or the
    // action that makes a role.
    Value logIn(const std::string& fields = "10001&Uid=100001") { return openWith(fields); }
};

TEST_F(StandinServer, ARefusalTakesEverythingBackAndASuccessReportsWhatChanged) {
    logIn();
    EXPECT_EQ(act("70001&Price=5001"), (Value{{"Stat", 1}, {"Info", "元宝不足"}}));
    // The third resource falls from 1500000 by 500 once. Had the refused call kept its charge, it
    // would read 1499000.
    EXPECT_EQ(act("70001&Price=5000"),
              (Value{{"Stat", 0}, {"ResourceValue", Value::list({60000, 400000, 1499500, 1500000, 80000})}}));
}

TEST_F(StandinServer, OnlyALoggedInSessionPlaysAndAnUnknownActionIsAFault) {
    EXPECT_EQ(act("10050")["Stat"], 10002);
    // No account has this Uid. The failed login must not open a session, which the next line
    // checks by asking again.
    EXPECT_EQ(logIn("10001&Uid=7")["Stat"], 1);
    EXPECT_EQ(act("10050")["Stat"], 10002);
    logIn();
    EXPECT_EQ(act("10050")["SysTime"], "2024-05-15 10:00:00");
    EXPECT_NE(act("79999")["Stat"], 0);
    // An unknown action is also noted as a fault, and taking the list checks its exact wording.
    EXPECT_EQ(fault::take(), std::vector{"the stand-in does not know action 79999"s});
}

TEST_F(StandinServer, AScheduledJobPushesAFrameWhenItIsDue) {
    logIn();
    act("70001&Price=0");
    // Client and server share this one thread, so the loop below polls both until the connection
    // stands.
    tcp::Connection connection("127.0.0.1", server.game().pushPort);
    while (connection.poll() == tcp::State::connecting) server.poll();
    const auto fields = "Rid=role-1&Sid=" + sessionId();
    // The length counts the four bytes of the action number as well as the fields, hence the 4. It
    // is written into one byte, so the fields must stay below 252 bytes. The `s` suffixes keep the
    // zero bytes.
    connection.send("qing\x02\x0D\0\0\0"s + static_cast<char>(fields.size() + 4) + "\0\0\x27\x60"s + fields);
    now += 59;
    server.poll();
    // One second early, only the answer to the frame just sent has arrived. Its length is 14: four
    // for the action and ten for the JSON.
    EXPECT_EQ(connection.receive(), "qing\x02\x0D\0\0\0\x0E\0\0\x27\x60{\"Stat\":0}"s);
    now += 1;
    server.poll();
    // At 60 seconds the job runs. The length is 4 + 11 = 15, and the action bytes 0x011172 are the
    // job's 70002.
    EXPECT_EQ(connection.receive(), "qing\x02\x0D\0\0\0\x0F\0\x01\x11\x72{\"Rings\":3}"s);
}

TEST_F(StandinServer, ANewAccountsRoleLeavesTheOtherCityIntact) {
    server.game().services["Accounts"].editItems().front()["Status"] = 3;
    const auto uid = post("/account", "ActionId=1009&DeviceId=a")["Uid"].asText();
    EXPECT_EQ(logIn("10003&Uid=" + uid)["RoleData"]["TbRole"]["RoleLevel"], 1);
    EXPECT_EQ(logIn()["RoleData"]["TbRole"]["RoleLevel"], 20);
    // Going back to the new account finds its role still at level 1, so both cities are kept apart
    // in both directions.
    EXPECT_EQ(logIn("10001&Uid=" + uid)["RoleData"]["TbRole"]["RoleLevel"], 1);
}

TEST_F(StandinServer, ANewRoleStartsWithTheWelcomeLetterAloneWhileAGrownOneKeepsItsPast) {
    server.game().services["Accounts"].editItems().front()["Status"] = 3;
    const auto uid = post("/account", "ActionId=1009&DeviceId=a")["Uid"].asText();
    EXPECT_EQ(logIn("10003&Uid=" + uid)["RoleData"]["UnreadMailNum"], 1) << "before the mailbox is opened";
    const Value letters = act("20012");
    // An assertion, because the lines below read the first letter and need one to be there.
    ASSERT_EQ(letters["MailAbstractList"].size(), 1U);
    EXPECT_EQ(letters["MailAbstractList"].at(0)["Name"], "初入江湖");
    EXPECT_EQ(letters["MailAbstractList"].at(0)["Time"], "2024-05-15 10:00:00");
    EXPECT_EQ(letters["UnreadNum"], 1);
    EXPECT_EQ(act("10750")["ReportNum"], 0);

    // The same server now serves the grown role, whose four letters are all read and whose six
    // reports are kept.
    EXPECT_EQ(logIn()["RoleData"]["UnreadMailNum"], 0);
    EXPECT_EQ(act("20012")["TotalNum"], 4);
    EXPECT_EQ(act("10750")["ReportNum"], 6);
}

TEST_F(StandinServer, TheLoginCountsTheReportsThatThePlayerHasNotOpened) {
    logIn();
    EXPECT_EQ(logIn()["RoleData"]["UnreadReportNum"].asInt(), 0) << "the past is read";
    fileReport(server.game(), enums::reportType::RETURN_REPORT, {{"TargetName", "莫千山"}});
    // Only the second report's number is kept. The first stays unopened to the end and makes up
    // the 1 that remains.
    const Value second = fileReport(server.game(), enums::reportType::RETURN_REPORT, {{"TargetName", "莫千山"}});
    EXPECT_EQ(logIn()["RoleData"]["UnreadReportNum"], 2);
    // The same report is opened twice. A count that simply fell at each opening would reach 0 in
    // the second round.
    for (int opened = 0; opened < 2; ++opened) {
        EXPECT_EQ(act("10760&ReportId=" + std::to_string(second["ReportId"].asInt()))["Stat"], 0);
        EXPECT_EQ(act("10750")["UnreadNum"], 1);
        EXPECT_EQ(logIn()["RoleData"]["UnreadReportNum"], 1) << "opened again, it counts once";
    }
    fileReport(server.game(), enums::reportType::RETURN_REPORT, {{"TargetName", "莫千山"}});
    EXPECT_EQ(logIn()["RoleData"]["UnreadReportNum"], 2) << "the new one and the first";
}

TEST(StandinSaves, AllianceLettersGoOnlyToAMember) {
    for (const bool isMember : {true, false}) {
        Value save = namedSave("midgame", 1'700'000'000);
        // Taken out before the game is built, so the load already finds a player without an
        // alliance.
        if (!isMember) save["RoleData"].erase("TbAllianceMember");
        Game game(save, [] { return 1'700'000'000; });
        Value unused;
        // The letters are counted only after the load has been announced, as the handlers for it
        // may still change the mailbox.
        notify(Trigger::load, game, {}, unused);
        const auto& letters = game.hidden["Mails"].items();
        const auto fromAlliance = std::ranges::count_if(letters, [](const Value& letter) {
            return letter["Type"].asInt() == 3 || letter["Name"].asText() == "江湖快报";
        });
        EXPECT_EQ(fromAlliance, isMember ? 2 : 0) << isMember;
        // Two letters belong to every player, and the two from the alliance make four for a
        // member.
        EXPECT_EQ(letters.size(), isMember ? 4U : 2U);
    }
}

// The welfare's week began at a midnight of the save's past, the same whenever the save is first started that day,
// and not a day before the launch.
TEST(StandinSaves, TheWelfareWeekBeganAtAMidnightOfThePastWhateverTheLaunch) {
    constexpr Seconds day = 24 * 3600;
    const Seconds midnight = dateSeconds("2024-05-15 00:00:00");
    std::set<std::string> weeks;
    // Three launches on one day, at 00:11, 00:36 and 10:00, the first two shortly after midnight,
    // where the past reaches into the day before.
    for (const Seconds launch : {midnight + 11 * 60, midnight + 36 * 60, midnight + 10 * 3600}) {
        Game game(namedSave("midgame", launch), [launch] { return launch; });
        Value unused;
        notify(Trigger::load, game, {}, unused);
        const std::string week = game.hidden["Welfare"]["Anchor"].asText();
        EXPECT_TRUE(week.ends_with(" 00:00:00")) << week;
        EXPECT_LT(dateSeconds(week), midnight);
        // With the line above, this allows the six midnights from 9 to 14 May.
        EXPECT_GE(dateSeconds(week), midnight - 6 * day);
        weeks.insert(week);
    }
    // A set keeps equal texts once, so a single entry means that all three launches agreed.
    EXPECT_EQ(weeks.size(), 1U);
}

// A competition's card before its start reads as a personal one's, so the calendar holds no alliance competition
// that has not started, at any hour of the day.
TEST_F(StandinServer, NoAllianceCompetitionIsListedBeforeItStarts) {
    logIn();
    for (const char* moment : {"2024-05-16 00:00:00", "2024-05-16 00:30:00", "2024-05-16 05:59:00"}) {
        now = dateSeconds(moment);
        const Value competitions = act("11201")["ActivityData"];
        int alliances = 0;
        for (const Value& record : competitions.items()) {
            // Personal competitions may be listed before their start. Only those of an alliance
            // are held to the rule.
            if (record["IsAllianceActivity"].asInt() != 1) continue;
            ++alliances;
            EXPECT_LE(dateSeconds(record["StartTime"]), now) << record["Name"].asText() << " at " << moment;
        }
        // Exactly one has to be listed at each moment, or an empty calendar would pass the check
        // above.
        EXPECT_EQ(alliances, 1) << moment;
    }
}

TEST_F(StandinServer, AContestsEndSendsTheRankAwardsByLetterToAPlayerWhoTookPart) {
    struct Case {
        bool tookPart;
        bool isMember;
        std::vector<std::string> letters;
    };
    const Value personal = Value::list({Value{{"Type", 3}, {"Id", 11}, {"Count", 1}}});
    const Value ofAlliance = Value::list({Value{{"Type", 3}, {"Id", 13}, {"Count", 2}}});
    // A copy taken before the loop, because the cases without an alliance overwrite the record in
    // the game.
    const Value member = server.game().data["TbAllianceMember"];
    for (const auto& [tookPart, isMember, letters] :
         {Case{true, true, {"龙门争霸赛联盟排名奖励", "龙门争霸赛个人排名奖励"}},
          Case{true, false, {"龙门争霸赛个人排名奖励"}}, Case{false, true, {}}}) {
        Game& game = server.game();
        game.hidden["Mails"] = Value::list();
        // The contest ended at 09:59, a minute before the session's clock, so its awards are due
        // at the next visit. `Affirmed` is what marks the player as having taken part.
        game.hidden["Contests"]["Hegemony"] = {
            {"StartTime", "2024-05-15 09:29:00"}, {"EndTime", "2024-05-15 09:59:00"}, {"Affirmed", tookPart ? 1 : 0}};
        game.data["TbAllianceMember"] = isMember ? member : Value::map();
        logIn();
        const Value mailbox = act("20012");
        std::vector<std::string> subjects;
        for (const Value& letter : mailbox["MailAbstractList"].items()) subjects.push_back(letter["Subject"].asText());
        // The order counts too: the alliance's letter is listed before the personal one.
        EXPECT_EQ(subjects, letters) << tookPart << isMember;
        for (const Value& letter : game.hidden["Mails"].items()) {
            const bool isPersonal = letter["Subject"].asText().find("个人") != std::string::npos;
            EXPECT_EQ(letter["Detail"]["Attachment"], isPersonal ? personal : ofAlliance);
            EXPECT_EQ(letter["IsAttachmentOpend"], 0);
        }
        // Opening the mailbox again must not send the awards a second time.
        EXPECT_EQ(act("20012")["MailAbstractList"].size(), letters.size()) << "sent once";
    }
}

TEST_F(StandinServer, ANewDayOpensTheSignInAgain) {
    EXPECT_EQ(logIn()["RoleData"]["IsSignInToday"], 1);
    // From 10:00, fourteen hours lead exactly to midnight, the first moment of the next day.
    now += 14 * 3600;
    EXPECT_EQ(logIn()["RoleData"]["IsSignInToday"], 0);
}

// A save may hold any level that a server can send: at the top of an int, none follows it.
TEST_F(StandinServer, ALevelAtTheTopOfItsTypeHasNoLevelAfterIt) {
    logIn();
    // Adding one to this would overflow an int, so each action has to recognise the top level
    // without working out the next.
    constexpr int top = std::numeric_limits<int>::max();
    Game& game = server.game();
    // The row is changed in place in the running game, after the login, so the actions below meet
    // the new level.
    requireRow(game.data["TbHomeBuilding"], {{"Position", 105}})["Level"] = top;
    requireRow(game.data["TbTech"], {{"TechId", 33}})["TechLevel"] = top;
    Value& pet = requireRow(game.data["TbSpiritBeast"], {{"BeastId", "pet-1"}});
    pet["Rank"] = top;
    pet["Level"] = top;
    EXPECT_EQ(act("10102&Position=105")["Info"], "建筑已达到最高等级");
    EXPECT_EQ(act("10202&TechId=33")["Info"], "秘籍已达到最高等级");
    EXPECT_EQ(act("12704&BeastId=pet-1")["Info"], "已达最高星级");
}

TEST(StandinSaves, NameOnlyWhatTheTablesHold) {
    for (const char* name : {"fresh", "midgame", "late"}) {
        Game game(namedSave(name, 1'700'000'000), [] { return 1'700'000'000; });
        for (const Value& item : game.data["TbItemData"].items()) {
            // Two lookups are needed: the item's type names the table and the key column, and the
            // item's id is then sought there.
            const Value& kind = tableRow("TcItemType", {{"ItemType", item["ItemType"]}});
            EXPECT_TRUE(findRow(table(kind["CfgTable"].asText()), {{kind["KeyName"].asText(), item["ItemId"]}}))
                << json::encode(item);
        }
        for (const char* list : {"TbHomeBuilding", "TbResourceBuilding"}) {
            for (const Value& building : game.data[list].items()) {
                SCOPED_TRACE(json::encode(building));
                EXPECT_TRUE(buildingLevelRow(building["BuildingType"].asInt(), building["Level"].asInt()).isMap());
                const Value& plot = table("TcBuildingPosition")[building["Position"].asText()];
                // A plot without an unlock level counts as 99, so it fails for any home below that
                // level.
                EXPECT_LE(plot["UnlockHomeLevel"].asInt(99), homeLevel(game));
            }
        }
    }
}

TEST_F(StandinServer, TheTableServerSendsEveryDesignTableAndNothingElse) {
    const Value tables = post("/frontend", "actionId=10040");
    EXPECT_EQ(tables["Stat"], 0);
    EXPECT_EQ(tables["ConfigData"]["TcBuilding"], table("TcBuilding"));
    EXPECT_EQ(tables["ConfigData"]["ConfigEnvSet"], table("ConfigEnvSet"));
    EXPECT_FALSE(tables["ConfigData"].has("TcNothing"));
    // The same address refuses a login, even with a Uid that the game itself accepts.
    EXPECT_EQ(post("/frontend", "actionId=10001&Uid=100001"), (Value{{"Stat", 1}, {"Info", "这里只提供配置表"}}));
}

}  // namespace
