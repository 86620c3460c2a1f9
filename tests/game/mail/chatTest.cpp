/*
 * Checks the chat model without its screens: converting typed text, cutting and laying it out, the
 * checks before sending, the requests and their replies, and the history. Typed names such as
 * "[强]" become codes for sending; received text is cut into segments by splitStrMsg, which
 * createContentGroup then lays out in lines. Requests are compared as JSON by answer(), which also
 * plays the server's reply to the waiting callback.
 */
#include <tuple>

#include "base/utf8.h"

#include "game/common/chatContent.h"
#include "game/mail/model/chatMod.h"
#include "game/rules/buildingRecords.h"
#include "platform/text.h"
#include "tests/support/requestTest.h"

namespace {

using namespace chatMod;
using namespace testing;
using Chat = RequestTest;

// Zero or a negative count gives an empty text.
std::string repeated(std::string_view text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

// Both directions are checked on the same pairs. Brackets around an unknown name stay as typed,
// and in "[[强]]" the inner pair alone is converted.
TEST_F(Chat, TypedNamesAndCodesConvert) {
    const std::pair<const char*, const char*> cases[] = {
        {"[强][强]", "<em_1012><em_1012>"},
        {"[强", "[强"},
        {"强]", "强]"},
        {"[[强]]", "[<em_1012>]"},
        {"[a[强]b]", "[a<em_1012>b]"},
        {"[x][囧]", "[x]<em_1030>"},
        {"", ""},
    };
    for (const auto& [typed, sent] : cases) {
        EXPECT_EQ(subToFaceCode(typed), sent);
        EXPECT_EQ(subToFaceDesc(sent), typed);
    }
    // A code of the right form but without an emoticon becomes the general "[表情]". "<em_>" has no
    // number and is left alone, as is the extra "<" before "<abc_12>".
    EXPECT_EQ(subToFaceDesc("<em_1031><<abc_12><em_>"), "[表情]<[表情]<em_>");
    EXPECT_EQ(replaceCharFunc("a+b&c;d"), "a＋b c；d");
    EXPECT_EQ(replaceFormatChar("a\r\nb"), "ab");
}

// The number beside a piece is -1 for a link to coordinates and the emoticon's id for an emoticon;
// plain text has none. 600 still makes a link and 601 does not, the comma may be the wide one, and
// a space after it breaks the link. Twenty nines exceed 64 bits and must stay plain text. An
// emoticon keeps an empty piece beside it at either end of the text, while a link does not.
TEST_F(Chat, TextsAreCutAtLinksAndEmoticons) {
    const std::pair<const char*, std::vector<Segment>> cases[] = {
        {"去 300,200 集合", {{"去 "}, {"300,200", -1}, {" 集合"}}},
        {"601,5 5.601 650.5 300, 200", {{"601,5 5.601 650.5 300, 200"}}},
        {"99999999999999999999,1", {{"99999999999999999999,1"}}},
        {"0,0 0,0", {{"0,0", -1}, {" "}, {"0,0", -1}}},
        {"1,2.3", {{"1,2", -1}, {".3"}}},
        {"600，600<em_1003>好", {{"600，600", -1}, {"<em_1003>", 1003}, {"好"}}},
        {"", {{""}}},
        {"好<em_1001>", {{"好"}, {"<em_1001>", 1001}, {""}}},
        {"<em_1001><em_1002>", {{""}, {"<em_1001>", 1001}, {""}, {"<em_1002>", 1002}, {""}}},
    };
    for (const auto& [text, segments] : cases) EXPECT_EQ(splitStrMsg(text), segments) << text;
}

// A Chinese character takes two of the eight units, so four fill a line, and the next line stands
// 37 lower.
TEST_F(Chat, LinesBreakByUnitsAndEndInOneEllipsis) {
    using Lines = std::vector<std::pair<std::string, double>>;
    const auto layOut = [](std::string_view text, std::optional<int> maxLines = {}) {
        const auto group = createContentGroup({.tSplitMsg = splitStrMsg(text), .nMaxLen = 8, .nMaxLine = maxLines});
        Lines lines;
        for (const auto& child : group->children()) {
            // A child that is no text object is recorded as an emoticon.
            const auto label = child.as<display::TextObject>();
            lines.emplace_back(label ? label->text() : "emoticon", child->y);
        }
        return lines;
    };
    EXPECT_EQ(layOut("一二三四五六七八九"), (Lines{{"一二三四", 0}, {"五六七八", 37}, {"九", 74}}));
    EXPECT_EQ(layOut("一\n二"), (Lines{{"一", 0}, {"二", 37}}));
    // Three characters take six units and the emoticon no longer fits, so it opens the second
    // line, drawn 10 above that line's text: 37 - 10 = 27.
    EXPECT_EQ(layOut("一二三<em_1001>四"), (Lines{{"一二三", 0}, {"emoticon", 27}, {"四", 37}}));
    // The ellipsis stands on the last line allowed, and what follows the cut is dropped, the
    // emoticon too. A text that just fits gets none.
    EXPECT_EQ(layOut("一二三四五六七八九<em_1001>", 1), (Lines{{"一二三四", 0}, {"...", 0}}));
    EXPECT_EQ(layOut("一二三四", 1), (Lines{{"一二三四", 0}}));
    // An emoticon that fills the line is followed by the empty rest of the text, which finds no line left.
    EXPECT_EQ(layOut("一<em_1001><em_1001>", 1), (Lines{{"一", 0}, {"emoticon", -10}, {"emoticon", -10}, {"...", 0}}));
    EXPECT_EQ(layOut(""), Lines{});
}

// The first refusal has an empty text as well, yet gives the level as its reason, so on the
// expedition the level is checked before the text. The main hall at level 5 does not stop the
// world channel.
TEST_F(Chat, ALineIsCheckedBeforeItIsSent) {
    load(runtime::data::TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 5}])");
    const std::tuple<ChatChannel, std::string, const char*> refusals[] = {
        {ChatChannel::expedition, "", "正殿10级才能发言"},
        {ChatChannel::world, "", "输入内容不能为空"},
        {ChatChannel::world, "  ", "输入内容不能全为空格"},
        {ChatChannel::world, repeated("字", 101), "字数超出上限"},
        {ChatChannel::alliance, "好", "发送失败，你已不在该联盟"},
    };
    for (const auto& [channel, text, reason] : refusals) {
        EXPECT_FALSE(sendMessage(channel, text, 0, {}));
        EXPECT_THAT(shown(), Contains(reason));
    }
    // The refusals must all have ended before a request was made. The limit counts units: 101 wide
    // characters make 202, over the 200 that plain letters may fill.
    EXPECT_FALSE(hasSent());
    EXPECT_FALSE(isMsgTooLong(repeated("a", 200)));
    EXPECT_TRUE(isMsgTooLong(repeated("a", 201)));

    // The leading space is kept, the plus sign is widened and the emoticon's name becomes its
    // code.
    EXPECT_TRUE(sendMessage(ChatChannel::world, " 1+[强]", 9, {}));
    answer(R"({"actionId": 20101, "Channel": 1, "Content": " 1＋<em_1012>", "LastMsg": 9})");
}

// A refused poll of the world channel stays silent, while the expedition shows the server's
// reason. The expedition's first page asks from -10 without a count; older messages are asked from
// a known id with a count of -10.
TEST_F(Chat, TheExpeditionHasItsOwnActionsAndShowsRefusals) {
    getMessage(ChatChannel::world, {});
    answer(R"({"actionId": 20105, "Channel": 1})", R"({"Stat": 1, "Info": "silent"})");
    getMessage(ChatChannel::expedition, {});
    answer(R"({"actionId": 12611, "LastMsg": -10, "Count": null})", R"({"Stat": 1, "Info": "shown"})");
    getPreMessage(ChatChannel::expedition, 5, {});
    answer(R"({"actionId": 12611, "LastMsg": 5, "Count": -10})");
    EXPECT_THAT(prompts, ElementsAre("shown"));

    load(runtime::data::TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 10}])");
    // Level 10 passes the check, but a closed expedition answers with Closing: the player is told,
    // and the page callback must not run.
    sendMessage(ChatChannel::expedition, "好", 0, [](const ChatPage&) { ADD_FAILURE(); });
    answer(R"({"actionId": 12612})", R"({"Stat": 0, "Closing": 1})");
    EXPECT_THAT(shown(), Contains("远征暂未开启"));
}

// append returns just what was new, here 7 and not the repeated 6, and prepend drops the 5 already
// held, which leaves 4 to 7. Content may be an object or a JSON text, and both must be parsed.
TEST_F(Chat, AMessageThatComesTwiceIsHeldOnce) {
    ChatHistory history;
    history.append(fromJson<ChatMessages>(R"([{"Id": 5}, {"Id": 6}])"));
    const auto added =
        history.append(fromJson<ChatMessages>(R"([{"Id": 6}, {"Id": 7, "Content": "{\"Txt\": \"tags\"}"}])"));
    history.prepend(fromJson<ChatMessages>(R"([{"Id": 4, "Content": {"RivalName": "foe"}}, {"Id": 5}])"));
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0].Content.tags.Txt, "tags");
    ASSERT_EQ(history.messages().size(), 4U);
    EXPECT_EQ(history.messages()[0].Content.report.RivalName, "foe");
    EXPECT_EQ(history.lastId(), 7);
}

// The ticker shows the first message of its reply, however long the list.
TEST_F(Chat, TheTickerGetsTheFirstMessageOfALongList) {
    std::string list;
    for (int id = 1; id <= 101; ++id) list += std::string(id > 1 ? "," : "") + R"({"Id": )" + std::to_string(id) + "}";
    std::int64_t shown = 0;
    // Ids start at 1, so a 0 left here means an empty list or a callback that never ran.
    getNewShowMessage([&shown](const ChatMessages& messages) { shown = messages.empty() ? 0 : messages.front().Id; });
    answer(R"({"actionId": 20104})", R"({"Stat": 0, "MsgList": [)" + list + "]}");
    EXPECT_EQ(shown, 1);
}

// No client writes a line of more than a hundred characters; one from the server is held to ten times that.
TEST_F(Chat, AMessageOfAnyLengthIsHeldToAThousandCharacters) {
    const std::tuple<std::string, std::size_t> cases[] = {
        {repeated("江", 1000), 1000}, {repeated("江", 1001), 1000}, {repeated("a", 5000), 1000}, {"好", 1}};
    for (const auto& [text, kept] : cases) {
        const auto message = fromJson<ChatMessage>(R"({"Content": ")" + text + R"("})");
        EXPECT_EQ(utf8::length(message.Content.text), kept);
        EXPECT_TRUE(text.starts_with(message.Content.text));

        // A player-tags message carries its line inside a JSON text.
        const auto tags = fromJson<ChatMessage>(R"({"MsgType": 3, "Content": "{\"Txt\": \")" + text + R"(\"}"})");
        EXPECT_EQ(utf8::length(tags.Content.tags.Txt), kept);
    }
}

// MsgMultipleRefreshCD sets the poll and MsgSingleRefreshCD the ticker. Zero, negative numbers and
// values that are not numbers fall back on 15 and 30 seconds.
TEST_F(Chat, PollsKeepTheirShippedPeriodsUnlessTheSettingsGiveOneOfASecondOrMore) {
    using std::chrono::seconds;
    const std::tuple<const char*, seconds, seconds> cases[] = {
        {"{}", seconds(15), seconds(30)},
        {R"({"MsgMultipleRefreshCD": 5, "MsgSingleRefreshCD": 1})", seconds(5), seconds(1)},
        {R"({"MsgMultipleRefreshCD": 0, "MsgSingleRefreshCD": -30})", seconds(15), seconds(30)},
        {R"({"MsgMultipleRefreshCD": "soon", "MsgSingleRefreshCD": []})", seconds(15), seconds(30)},
    };
    for (const auto& [settings, poll, ticker] : cases) {
        table("ConfigEnvSet", settings);
        EXPECT_EQ(pollPeriod(), poll) << settings;
        EXPECT_EQ(tickerPeriod(), ticker) << settings;
    }
}

}  // namespace
