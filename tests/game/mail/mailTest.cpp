/*
 * Checks the mail list's bookkeeping and the requests that mail, chat, letters and reports send.
 * The list tests fill the global table through firstPage(), change it through the model functions
 * and then read back both the rows and the unread and total counters in runtime::mail. The request
 * tests call a model function, then use answer() to check the request it sent and to feed a reply
 * to its callback. The expected request need not list every field: action 20107 is checked with
 * its LastMsg in one test and by its number alone in another.
 */
#include <fmt/format.h>

#include "game/mail/model/chatMod.h"
#include "game/mail/model/drinkMod.h"
#include "game/mail/model/mailData.h"
#include "game/mail/model/mailRecords.h"
#include "game/mail/model/mailSend.h"
#include "game/mail/model/reportKinds.h"
#include "game/mail/model/reportRequests.h"
#include "tests/support/requestTest.h"

namespace {

using namespace mailScene;
using namespace testing;
using runtime::data::TbAllMail;

// Fixture for the list tests. They work on process-wide records rather than on members, so
// whatever a test leaves there would be the starting state of the next one.
class Mail : public ModelTest {
protected:
    void TearDown() override {
        runtime::mail = {};
        runtime::ui.mailListIsGet = false;
        ModelTest::TearDown();
    }

    /// Ids from "1"; the even ones are unread.
    static void firstPage(int count) {
        // Of the ids 1 to count, count / 2 rounded down are even, so the announced unread number
        // agrees with the rows: for 5 rows it is 2, the ids 2 and 4.
        MailPage page{.TotalNum = count, .UnreadNum = count / 2};
        for (int id = 1; id <= count; ++id) {
            // IsRead is 1 for odd ids and 0 for even ones, and ids rise down the list, so with a
            // fresh page the position of a row equals its id.
            page.MailAbstractList.push_back(makeRow<MailAbstract>({.Id = std::to_string(id), .IsRead = id % 2}));
        }
        takeFirstPage(page);
    }
};

TEST_F(Mail, InsertionMovesTheCounters) {
    runtime::mail = {};
    // With no first page taken, a new mail raises the unread counter but is not put in the table,
    // and the total stays 0.
    updateListDataInfo({.Id = "early"});
    EXPECT_THAT(TbAllMail, IsEmpty());
    EXPECT_THAT(runtime::mail, FieldsAre(1, 0));

    // Four held rows start with 2 unread. An unknown unread mail gives 3 of 5, an unknown read one
    // 2 of 5. Mail "2" is known and unread already, so nothing changes; "3" was read and turns
    // unread, giving 3 of 4. With 100 rows held, the total stays at 100 while unread goes from 50
    // to 51.
    const struct {
        int held;
        MailAbstract mail;
        int unread, total;
    } cases[] = {
        {4, {.Id = "new"}, 3, 5}, {4, {.Id = "sent", .IsRead = 1}, 2, 5}, {4, {.Id = "2"}, 2, 4},
        {4, {.Id = "3"}, 3, 4},   {100, {.Id = "new"}, 51, 100},
    };
    for (const auto& [held, mail, unread, total] : cases) {
        firstPage(held);
        updateListDataInfo(mail);
        // Positions count from one. A known mail moves to the top as well, not just a new one.
        EXPECT_EQ(getMaillIndex(mail.Id), 1);
        EXPECT_THAT(runtime::mail, FieldsAre(unread, total)) << mail.Id;
    }
}

TEST_F(Mail, DeletingAndTrimmingRenumber) {
    firstPage(6);
    // The arguments are positions, which here equal the ids, so mails 2 and 5 go. The unread ones
    // left are 4 and 6, hence 2 unread of 4.
    deleteTbAllMail({2, 5});
    // Position 5 no longer exists in a list of four and is skipped without spoiling the others.
    EXPECT_EQ(getAbstractIds({1, 2, 3, 4, 5}), "1,3,4,6");
    // When no position is valid the result is nullopt, not an empty string. Position 0 lies
    // outside the list because counting starts at one.
    EXPECT_EQ(getAbstractIds({0, 9}), std::nullopt);
    EXPECT_EQ(getMaillIndex("6"), 4);
    EXPECT_THAT(runtime::mail, FieldsAre(2, 4));

    // 120 rows hold 60 unread. The trim drops 101 to 120, ten of them unread, and the counters
    // must follow: 50 of 100.
    firstPage(120);
    trimTbAllMail();
    EXPECT_EQ(TbAllMail.back()->Id, "100");
    EXPECT_THAT(runtime::mail, FieldsAre(50, 100));
}

// A hostile page may hold any number of entries: the trim cuts them back in one pass, not one scan per entry.
TEST_F(Mail, AHugePageIsTrimmedInOnePass) {
    firstPage(300'000);
    trimTbAllMail();
    // Fatal on a wrong size, so that back() is not called on an empty table.
    ASSERT_THAT(TbAllMail, SizeIs(100));
    EXPECT_EQ(TbAllMail.back()->Id, "100");
    // 150,000 unread of 300,000; the dropped 299,900 held 149,950 of them.
    EXPECT_THAT(runtime::mail, FieldsAre(50, 100));
}

TEST_F(Mail, AnUnknownKindOfReportCannotBeOpened) {
    EXPECT_EQ(getReportKind(enums::reportType::COLLECT_REPORT).icon(false), "collect_unread");
    // An unknown number gets a complete fallback record instead of an error: a title, the stem
    // that icon() extends to names such as "mail_unread", and no title image.
    EXPECT_THAT(getReportKind(enums::reportType{77}), FieldsAre("未知报告", "mail", ""));
}

using MailRequests = RequestTest;

TEST_F(MailRequests, NameTheirMailAndCursors) {
    mailData::request_20019("2024-05-15 09:00:00", "m7", {});
    answer(R"({"actionId": 20019, "FirstTime": "2024-05-15 09:00:00", "Id": "m7"})");
    mailData::request_20016("f7", {});
    answer(R"({"actionId": 20016, "MailId": "f7"})");
    // A reply whose Stat is 1 must not reach the callback; its Info text is shown as a prompt
    // instead. The flag true travels as IsAll 1, with the id list left empty.
    mailData::request_20018("", true, [](const Reply&) { ADD_FAILURE(); });
    answer(R"({"actionId": 20018, "AbstractIds": "", "IsAll": 1})", R"({"Stat": 1, "Info": "邮件不存在"})");
    EXPECT_THAT(prompts, testing::ElementsAre("邮件不存在"));
}

// A letter's field is refused when it is missing, blank or longer than half of the length setting: a Chinese
// character counts one, an ASCII character one half.
TEST_F(MailRequests, ALettersFieldsKeepToTheLimit) {
    // One hundred characters of several bytes each, so a check that counted bytes would refuse
    // this text although it is exactly at the limit.
    std::string chinese;
    for (int i = 0; i < 100; ++i) chinese += "字";
    // The limit works out at 100. 100 Chinese characters pass and 101 do not; 200 ASCII characters
    // count 100 and pass, while 201 count 100.5 and are refused. Absent and empty text share one
    // message, and text of blanks has its own.
    const struct {
        std::optional<std::string> text;
        std::optional<std::string> refusal;
    } cases[] = {
        {std::nullopt, "内容不能为空"},
        {"", "内容不能为空"},
        {"   ", "内容不能全为空格"},
        {chinese, std::nullopt},
        {chinese + "字", "内容字数超出上限"},
        {std::string(200, 'a'), std::nullopt},
        {std::string(201, 'a'), "内容字数超出上限"},
        {"[开心]", std::nullopt},
    };
    for (const auto& [text, refusal] : cases) {
        EXPECT_EQ(mailSend::refusal("内容", text), refusal) << text.value_or("(absent)").size();
    }
}

// Both the name and the text go with "+", "&" and ";" made harmless.
TEST_F(MailRequests, ALetterSendsItsNameAndTextMadeHarmless) {
    // "+" and ";" turn into their full-width forms, while "&" becomes a space. The replacement
    // applies to the name and to the text alike.
    mailSend::send("柳+如&烟;", "你好+世界&再见;", false, {});
    answer(R"({"actionId": 20010, "Name": "柳＋如 烟；", "Content": "你好＋世界 再见；"})");
}

// Polls and older pages must neither cover the screen nor, for the polls, ask to reconnect every 15 s.
TEST_F(MailRequests, PollsAndOlderPagesKeepTheScreenFree) {
    std::vector<std::string> seen;
    hooks.setLoadingView = [&](bool shown) {
        // Hiding the view is not recorded, so one request adds at most its showing to the steps.
        if (shown) seen.push_back("mask");
    };
    hooks.setNoMaskLoadingView = [&](bool shown) {
        if (shown) seen.push_back("spin");
    };
    hooks.offerReconnect = [&](const std::function<void()>&) { seen.push_back("reconnect"); };
    // Each request runs twice, once answered and once lost, so a covering request shows "mask"
    // twice and then offers to reconnect. No case lists "spin", so showing the maskless view fails
    // the test too. The expedition channel uses another action than the world channel and, unlike
    // it, offers to reconnect.
    const std::tuple<std::function<void()>, const char*, std::vector<std::string>> cases[] = {
        {[] { chatMod::getNewShowMessage({}); }, R"({"actionId": 20104})", {}},
        {[] { chatMod::getNewestMessage(ChatChannel::world, 4, {}); }, R"({"actionId": 20107, "LastMsg": 4})", {}},
        {[] { chatMod::getPreMessage(ChatChannel::alliance, 4, {}); },
         R"({"actionId": 20106, "FirstMsg": 4})",
         {"reconnect"}},
        {[] { chatMod::getNewestMessage(ChatChannel::expedition, 4, {}); },
         R"({"actionId": 12611, "Count": 20})",
         {"reconnect"}},
        {[] { mailData::request_20020("2024-05-15 09:00:00", "m7", {}); },
         R"({"actionId": 20020, "AbstractId": "m7"})",
         {"reconnect"}},
        {[] { chatMod::getMessage(ChatChannel::world, {}); },
         R"({"actionId": 20105, "Channel": 1})",
         {"mask", "mask", "reconnect"}},
        {[] { mailData::request_20021("2024-05-15 09:00:00", {}); },
         R"({"actionId": 20021})",
         {"mask", "mask", "reconnect"}},
        {[] { drinkMod::requestIsDrinked("p9", {}); },
         R"({"actionId": 12403, "PartyId": "p9"})",
         {"mask", "mask", "reconnect"}},
    };
    for (const auto& [ask, expected, steps] : cases) {
        seen.clear();
        ask();
        // One reply serves all the cases because it carries an empty list for chat pages and one
        // for conversations.
        answer(expected, R"({"Stat": 0, "MsgList": [], "DetailList": []})");
        ask();
        lose();
        EXPECT_EQ(seen, steps) << expected;
    }
}

// A chat, letters or report page keeps every entry of the answer, even beyond what it asked for.
TEST_F(MailRequests, APageKeepsEveryEntryOfItsAnswer) {
    // Builds a JSON array of one-field objects numbered from 1: entries(2, "Id") gives [{"Id":
    // 1},{"Id": 2}]. The comma goes before each object but the first.
    const auto entries = [](int count, const char* field) {
        std::string list = "[";
        for (int id = 1; id <= count; ++id) list += fmt::format("{}{{\"{}\": {}}}", id > 1 ? "," : "", field, id);
        return list + "]";
    };
    std::vector<std::int64_t> ids;
    const auto keepIds = [&](const ChatPage& page) {
        // Emptied per page, so the second request's three ids replace the 250 of the first.
        ids.clear();
        for (const auto& message : page.MsgList) ids.push_back(message.Id);
    };
    chatMod::getNewestMessage(ChatChannel::world, 0, keepIds);
    answer(R"({"actionId": 20107})", R"({"Stat": 0, "MsgList": )" + entries(250, "Id") + "}");
    ASSERT_EQ(ids.size(), 250U);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 250);
    chatMod::getMessage(ChatChannel::world, keepIds);
    answer(R"({"actionId": 20105})", R"({"Stat": 0, "MsgList": )" + entries(3, "Id") + "}");
    EXPECT_THAT(ids, ElementsAre(1, 2, 3));

    std::vector<int> owners;
    mailData::request_20020("2024-05-15 09:00:00", "a1", [&](const ConversationPage& page) {
        for (const auto& line : page.DetailList) owners.push_back(line.Owner);
    });
    answer(R"({"actionId": 20020})", R"({"Stat": 0, "DetailList": )" + entries(150, "Owner") + "}");
    ASSERT_EQ(owners.size(), 150U);
    EXPECT_EQ(owners.front(), 1);

    std::vector<std::int64_t> reports;
    // Ten entries are asked for and forty come back; all forty must arrive.
    reportRequests::askPage(7, 10, [&](const reportActions::PageReply& reply) {
        for (const auto& entry : reply.ReportList) reports.push_back(entry.Id);
    });
    answer(R"({"actionId": 10750, "LastShortReportId": 7, "NeedShowNum": 10})",
           R"({"Stat": 0, "ReportList": )" + entries(40, "Id") + "}");
    ASSERT_EQ(reports.size(), 40U);
    EXPECT_EQ(reports.back(), 40);

    // A system letter's attachments are an icon each.
    std::vector<int> attached;
    mailData::request_20015("a1", [&](const SystemMailDetail& detail) {
        for (const auto& award : detail.Attachment) attached.push_back(award.Id);
    });
    answer(R"({"actionId": 20015})", R"({"Stat": 0, "Attachment": )" + entries(150, "Id") + "}");
    ASSERT_EQ(attached.size(), 150U);
    EXPECT_EQ(attached.back(), 150);
}

}  // namespace
