/*
 * Checks the mail model: the fields of its requests, and the list and counts kept in runtime data.
 * Mail reaches the store in two ways, as a first page through takeFirstPage or singly through a
 * push, and both change TbAllMail and the counts in runtime::mail that the other relies on. Those
 * are global, so the fixture resets the counts after a test.
 */
#include <gmock/gmock.h>

#include "core/net/push.h"
#include "core/net/pushMod.h"
#include "game/mail/model/mailData.h"
#include "game/mail/model/mailRecords.h"
#include "tests/support/requestTest.h"

namespace {

using namespace testing;
using runtime::data::TbAllMail;

class MailStore : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        runtime::data::Role.RoleGuid = "me";
    }

    // The counts and the flag that the list was fetched outlive a test, and would otherwise decide
    // how the next one starts.
    void TearDown() override {
        runtime::mail = {};
        runtime::ui.mailListIsGet = false;
        RequestTest::TearDown();
    }
};

// All requests carry the player's own id as Rid, which the fixture set to "me". A flag is sent as
// a number, so false becomes 0.
TEST_F(MailStore, EachRequestNamesItsKeys) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { mailData::request_20010("柳如烟", "你好", {}); },
         R"({"actionId": 20010, "Rid": "me", "Name": "柳如烟", "Content": "你好"})"},
        {[] { mailData::request_20011("集合", {}); }, R"({"actionId": 20011, "Rid": "me", "Content": "集合"})"},
        {[] { mailData::request_20012({}); }, R"({"actionId": 20012, "Rid": "me"})"},
        {[] { mailData::request_20013("a3", {}); }, R"({"actionId": 20013, "Rid": "me", "AbstractId": "a3"})"},
        {[] { mailData::request_20014({}); }, R"({"actionId": 20014, "Rid": "me"})"},
        {[] { mailData::request_20015("a4", {}); }, R"({"actionId": 20015, "Rid": "me", "AbstractId": "a4"})"},
        {[] { mailData::request_20017("other", {}); }, R"({"actionId": 20017, "Rid": "me", "RoleId": "other"})"},
        {[] { mailData::request_20018("a1,a2", false, {}); },
         R"({"actionId": 20018, "Rid": "me", "AbstractIds": "a1,a2", "IsAll": 0})"},
        {[] { mailData::request_20020("2024-05-15 09:00:00", "a5", {}); },
         R"({"actionId": 20020, "Rid": "me", "FirstTime": "2024-05-15 09:00:00", "AbstractId": "a5"})"},
        {[] { mailData::request_20021("2024-05-15 08:00:00", {}); },
         R"({"actionId": 20021, "Rid": "me", "FirstTime": "2024-05-15 08:00:00"})"},
    };
    for (const auto& [ask, expected] : cases) {
        ask();
        answer(expected, R"({"Stat": 1, "Info": "失败"})");
    }
    // The server refused all of them, and one prompt per case shows that no refusal was swallowed.
    EXPECT_EQ(prompts.size(), std::size(cases));
}

TEST_F(MailStore, APushSetsTheUnreadCountThatItCarries) {
    // The listeners have to be in place before a push is delivered.
    net::listenToAll();
    pushMod::deliver(10201, {{"Id", "p1"}, {"IsRead", 0}});
    // Before the first page has come, a push raises the unread count but stores no entry.
    EXPECT_TRUE(TbAllMail.empty());
    EXPECT_EQ(runtime::mail.unreadNum, 1);
    EXPECT_EQ(runtime::mail.mailNum, 0);
    // A count carried by the push replaces the old one: 9, not 1 + 1.
    pushMod::deliver(10201, {{"Id", "p2"}, {"IsRead", 0}, {"Unread", 9}});
    EXPECT_EQ(runtime::mail.unreadNum, 9);

    // The page gives no totals, so both counts return to 0, whatever the pushes had made of them.
    mailScene::takeFirstPage({.MailAbstractList = {makeRow<MailAbstract>({.Id = "p1", .IsRead = 1})}});
    EXPECT_EQ(runtime::mail.mailNum, 0);
    EXPECT_EQ(runtime::mail.unreadNum, 0);
    // The id is already held, so the entry is updated in place: the list stays at one and the
    // number of mails does not grow, while the unread count goes from 0 to 1.
    pushMod::deliver(10201, {{"Id", "p1"}, {"Subject", "又一封"}, {"IsRead", 0}});
    ASSERT_EQ(TbAllMail.size(), 1U);
    EXPECT_EQ(TbAllMail[0]->Subject, "又一封");
    EXPECT_EQ(runtime::mail.mailNum, 0);
    EXPECT_EQ(runtime::mail.unreadNum, 1);
}

TEST_F(MailStore, ReadingAndClaimingMarkTheirEntry) {
    mailScene::takeFirstPage({.MailAbstractList = {makeRow<MailAbstract>({.Id = "a", .IsRead = 0}),
                                                   makeRow<MailAbstract>({.Id = "b", .IsRead = 0})},
                              .TotalNum = 2,
                              .UnreadNum = 2});
    // Reading takes one from the unread count, 2 to 1, whereas claiming an attachment leaves it as
    // it is.
    mailScene::markRead(*TbAllMail[1]);
    EXPECT_EQ(TbAllMail[1]->IsRead, 1);
    EXPECT_EQ(runtime::mail.unreadNum, 1);
    // markClaimed takes a position counted from 1, so 1 means TbAllMail[0]; the index kept in an
    // entry counts the same way.
    mailScene::markClaimed(1);
    EXPECT_EQ(TbAllMail[0]->IsAttachmentOpend, 1);
    EXPECT_EQ(runtime::mail.unreadNum, 1);
    EXPECT_EQ(TbAllMail[1]->index, 2);
}

}  // namespace
