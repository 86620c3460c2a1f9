/*
 * Checks the one-line texts that stand for a chat message where the message itself is not laid
 * out. reportSummary and partySummary turn a shared report or a party notice into a sentence, and
 * tickerText returns pieces of text, the sender first and the content second. The ticker's
 * messages are parsed from JSON, so these tests also cover how the content of a message is read by
 * its kind.
 */
#include <gmock/gmock.h>

#include "game/mail/model/chatSummary.h"
#include "tests/support/modelTest.h"

namespace {

using namespace chatMod;
using enum enums::reportType;
using ChatSummary = ModelTest;

// Attack and IsCurser choose the wording: 1 means the sharer acted, 0 that it was done to them. A
// curse names the target in the first case and the one who cursed in the second. A monster without
// name and level is told as "未知名称LV.1", and a spy report has no summary.
TEST_F(ChatSummary, ASharedReportSaysWhoFoughtOrCursedWhom) {
    const struct {
        SharedReport report;
        const char* summary;
    } cases[] = {
        {{.ReportType = BATTLE_REPORT, .RivalName = "甲", .Attack = 1}, "战斗报告 : 攻击“甲”"},
        {{.ReportType = BATTLE_REPORT, .RivalName = "甲", .RivalAlliance = "盟", .Attack = 1},
         "战斗报告 : 攻击“甲 (盟)”"},
        {{.ReportType = BATTLE_REPORT, .RivalName = "甲", .RivalAlliance = "盟", .Attack = 0},
         "战斗报告 : 受到“甲 (盟)”攻击"},
        {{.ReportType = MONSTER_REPORT, .MName = "山贼", .MLv = 7}, "战斗报告 : 攻击“山贼LV.7”"},
        {{.ReportType = MONSTER_REPORT}, "战斗报告 : 攻击“未知名称LV.1”"},
        {{.ReportType = CURSE_REPORT, .CurseRoleName = "乙", .TargetName = "丙", .IsCurser = 1},
         "诅咒报告 : 成功诅咒了\"丙\""},
        {{.ReportType = CURSE_REPORT, .CurseRoleName = "乙", .TargetName = "丙", .IsCurser = 0},
         "诅咒报告 : 受到了\"乙\"的诅咒"},
        {{.ReportType = SPY_REPORT, .RivalName = "甲", .Attack = 1}, ""},
    };
    for (const auto& [report, summary] : cases) EXPECT_EQ(reportSummary(report), summary) << summary;
}

// TextId picks one of five replies that name the host. HostFlag overrules it: TextId 3 with the
// flag set gives the host's own verse, without a name.
TEST_F(ChatSummary, APartysLinesKeepTheirVerses) {
    const struct {
        PartyNotice party;
        const char* line;
    } cases[] = {
        {{.MessageType = "BoozeParty", .Host = "甲"}, "今朝有酒今朝醉，诸君，请共饮此杯！"},
        {{.MessageType = "BoozeAcknowledgement", .Host = "甲", .TextId = 1}, "【甲】的酒真是醇厚，我已不胜酒力。"},
        {{.MessageType = "BoozeAcknowledgement", .Host = "甲", .TextId = 2}, "真是不可多得的好酒！多谢【甲】！"},
        {{.MessageType = "BoozeAcknowledgement", .Host = "甲", .TextId = 3},
         "喝了【甲】的酒，腰也不酸了，腿也不疼了！"},
        {{.MessageType = "BoozeAcknowledgement", .Host = "甲", .TextId = 4}, "来，【甲】，干了这杯酒！"},
        {{.MessageType = "BoozeAcknowledgement", .Host = "甲", .TextId = 5}, "多谢【甲】请酒，日后必定为卿两肋插刀！"},
        {{.MessageType = "BoozeAcknowledgement", .Host = "甲", .TextId = 3, .HostFlag = true},
         "人生得意须尽欢，莫使金樽空对月！"},
    };
    for (const auto& [party, line] : cases) EXPECT_EQ(partySummary(party), line) << line;
}

TEST_F(ChatSummary, TheTickerNamesTheSenderBeforeTheContent) {
    const auto firstOf = [this](std::string_view message) {
        return tickerText(fromJson<ChatMessage>(message)).front().str;
    };
    EXPECT_EQ(firstOf(R"({"MsgType": 1, "Name": "甲", "Alliance": "盟"})"), "(盟)甲 : ");
    EXPECT_EQ(firstOf(R"({"MsgType": 1, "Name": "甲"})"), "甲 : ");
    EXPECT_EQ(firstOf(R"({"MsgType": 0, "Name": "甲"})"), "系统消息 : ");
    // The server takes the place of the alliance: with both given, "(42服)" is shown and "(盟)" is
    // not.
    EXPECT_EQ(firstOf(R"({"MsgType": 1, "Name": "甲", "Alliance": "盟", "ServerId": "42"})"), "(42服)甲 : ");
    const auto curse = tickerText(fromJson<ChatMessage>(
        R"({"MsgType": 2, "Name": "甲", "Content": {"ReportType": 7, "TargetName": "丙", "IsCurser": 1}})"));
    // The size is checked first because the second piece is read by its index.
    ASSERT_EQ(curse.size(), 2U);
    EXPECT_EQ(curse[1].str, "诅咒报告 : 成功诅咒了\"丙\"");
    // Line breaks are taken out of a text before it is cut.
    const auto text = tickerText(fromJson<ChatMessage>(R"({"MsgType": 1, "Name": "甲", "Content": "一\n二"})"));
    ASSERT_EQ(text.size(), 2U);
    EXPECT_EQ(text[1].str, "一二");
}

}  // namespace
