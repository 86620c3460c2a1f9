/*
 * Sends requests through accountData and checks two things: the form that reaches the transport,
 * and what the saved account list holds after an answer. The fixture's transport keeps requests in
 * posts instead of sending them, so a test makes a call, reads the waiting request, then hands in
 * a JSON answer that runs the callback. The list is compared as one line of text, which fixes its
 * order, passwords and states together.
 */
#include <gtest/gtest.h>

#include "game/account/model/accountData.h"
#include "tests/game/account/accountTest.h"

namespace {

/// A device of two-word names, and a channel's user id stored.
class AccountRequests : public AccountTest {
protected:
    // The base goes first, since it installs the empty folder and the transport. The device names
    // hold spaces on purpose: "iPhone OS" with "7.1" has to arrive as "iPhoneOS7.1", and "i Pad 4"
    // as "iPad4".
    void SetUp() override {
        AccountTest::SetUp();
        device::setInfo({.platformName = "iPhone OS", .platformVersion = "7.1", .model = "i Pad 4"});
        sdkConfClass::setThirdPlatformUID("channel-7");
    }
};

// Each request names its action and carries exactly its own fields, with an empty signature.
TEST_F(AccountRequests, EachRequestCarriesItsOwnFields) {
    const auto& config = sdkConfig();
    const std::string retail = sdkConfClass::getRetailId();
    const std::string device = sdkConfClass::getDeiceID();
    const std::string os = "iPhoneOS7.1";
    const std::string model = "iPad4";
    // A retail id that is missing from the table makes at() throw, which fails the test here
    // instead of in a row below.
    const auto& entry = config.RETAILIDS.at(retail);
    // An entry without a platform of its own is expected to send its retail id in that field.
    const std::string platform = entry.platform.empty() ? retail : entry.platform;
    using Fields = std::map<std::string, std::string>;
    // A row holds the name for the trace, the call that sends the request, and the expected fields
    // without the signature. The callbacks are empty because no row is answered.
    const std::tuple<const char*, std::function<void()>, Fields> cases[] = {
        {"server list",
         [] { accountData::getServerList([] {}); },
         {{"ActionId", std::to_string(config.ACTIONID_1)},
          {"RetailId", retail},
          {"GameId", config.GAMEID},
          {"ProductId", config.PRODUCTID},
          {"Ver", config.VERSION}}},
        {"login",
         [] {
             accountData::loginFunc({"yangguo", "secret1"}, [](const AccountRecord&) {});
         },
         {{"ActionId", std::to_string(config.ACTIONID_2)},
          {"RetailId", retail},
          {"Account", "yangguo"},
          {"Password", accountData::passwordDigest({"yangguo", "secret1"})},
          {"DeviceId", device},
          {"ProjectId", config.PROJECTID}}},
        {"registration",
         [] {
             accountData::registerFunc({"yangguo", "secret1"}, [](const AccountRecord&) {});
         },
         {{"ActionId", std::to_string(config.ACTIONID_3)},
          {"RetailId", retail},
          {"Account", "yangguo"},
          {"Password", accountData::passwordDigest({"yangguo", "secret1"})},
          {"DeviceId", device},
          {"DeviceType", model},
          {"DeviceOs", os},
          {"Status", "1"},
          {"ProjectId", config.PROJECTID}}},
        {"password change",
         [] {
             // Both digests are expected to use the account's own name with the old and the new
             // password in turn.
             accountData::modifyPwd({"yangguo", "secret1"}, "secret2", [](const AccountRecord&) {});
         },
         {{"ActionId", std::to_string(config.ACTIONID_4)},
          {"RetailId", retail},
          {"Account", "yangguo"},
          {"OldPassword", accountData::passwordDigest({"yangguo", "secret1"})},
          {"NewPassword", accountData::passwordDigest({"yangguo", "secret2"})},
          {"ProjectId", config.PROJECTID}}},
        {"binding",
         [] {
             // Each digest goes with its own name: the old password with guest1, the new one with
             // linghu. Mixing the pairs would change the expected fields.
             accountData::accountBinding({"guest1", "guestpw"}, {"linghu", "secret3"}, [](const AccountRecord&) {});
         },
         {{"ActionId", std::to_string(config.ACTIONID_5)},
          {"RetailId", retail},
          {"OldAccount", "guest1"},
          {"OldPassword", accountData::passwordDigest({"guest1", "guestpw"})},
          {"NewAccount", "linghu"},
          {"NewPassword", accountData::passwordDigest({"linghu", "secret3"})},
          {"ProjectId", config.PROJECTID}}},
        {"channel login",
         [] { accountData::thirdPlatformLogin([](const AccountRecord&) {}); },
         {{"ActionId", std::to_string(config.ACTIONID_7)},
          {"RetailId", retail},
          {"Account", "channel-7"},
          {"DeviceId", device},
          {"DeviceType", model},
          {"DeviceOs", os},
          {"Platform", platform},
          {"ProjectId", config.PROJECTID}}},
        {"removal",
         [] { accountData::disableAccount("yangguo", [] {}); },
         {{"ActionId", std::to_string(config.ACTIONID_10)}, {"DeviceId", device}, {"Account", "yangguo"}}},
        {"quick start",
         [] { accountData::quickStartFunc([](const AccountRecord&) {}); },
         {{"ActionId", "1009"},
          {"RetailId", retail},
          {"GameId", config.GAMEID},
          {"DeviceId", device},
          {"DeviceType", model},
          {"DeviceOs", os},
          {"ProjectId", config.PROJECTID},
          {"Ver", config.VERSION}}},
    };
    for (const auto& [name, send, expected] : cases) {
        SCOPED_TRACE(name);
        // The requests of earlier rows are never answered, so they have to be dropped for the
        // count below to hold.
        posts.clear();
        send();
        ASSERT_EQ(posts.size(), 1U);
        EXPECT_EQ(posts.front().request.url, sdkConfClass::getUsercenter());
        // The signature is the same in all rows, so it is added here once. The maps are then
        // compared whole: a missing field fails, and so does an extra one.
        Fields withSign = expected;
        withSign["Sign"] = "";
        EXPECT_EQ(fieldsOf(posts.front().request), withSign);
    }
    posts.clear();
}

}  // namespace

namespace {

// Writes the accounts in saved order as name:password:state, each followed by a space. A guest
// gives "guest1:guestpw:2 ", and an empty list gives an empty text. Registered shows as 1, guest
// as 2.
std::string savedList() {
    std::string text;
    for (const auto& account : localAccountFile::get().accounts) {
        text += account.name + ":" + account.password + ":" + std::to_string(static_cast<int>(account.state)) + " ";
    }
    return text;
}

// A login keeps the state the name had, or none; a binding puts the bound account first in the guest's place with
// state 3 and leaves an older entry of the new name where it was.
TEST_F(AccountRequests, SuccessesWriteTheSavedAccountsEachInItsWay) {
    // linghu is already in the list, so that the binding further down meets an older entry of the
    // name it binds to.
    localAccountFile::setAccounts({{"linghu", "old", AccountKind::registered},
                                   {"guest1", "guestpw", AccountKind::guest},
                                   {"yangguo", "x", AccountKind::registered}});
    // newcomer is not in the list yet, so it comes in at the front with state 0.
    accountData::loginFunc({"newcomer", "secret9"}, [](const AccountRecord&) {});
    answer(R"({"Stat": 0, "Uid": "9"})");
    EXPECT_EQ(savedList(), "newcomer:secret9:0 linghu:old:1 guest1:guestpw:2 yangguo:x:1 ");
    // guest1 is known: its entry moves to the front and keeps state 2, and no second entry
    // appears.
    accountData::loginFunc({"guest1", "guestpw"}, [](const AccountRecord&) {});
    answer(R"({"Stat": 0, "Uid": "8"})");
    EXPECT_EQ(savedList(), "guest1:guestpw:2 newcomer:secret9:0 linghu:old:1 yangguo:x:1 ");

    std::vector<AccountRecord> records;
    // The login above left guest1 at the front. Its entry gives way to linghu with state 3, while
    // linghu:old:1 stays third, so the name is in the list twice.
    accountData::accountBinding({"guest1", "guestpw"}, {"linghu", "secret3"},
                                [&](const AccountRecord& record) { records.push_back(record); });
    answer(R"({"Stat": 0, "Uid": "8"})");
    EXPECT_EQ(savedList(), "linghu:secret3:3 newcomer:secret9:0 linghu:old:1 yangguo:x:1 ");
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front().Account, "linghu");
    EXPECT_EQ(records.front().Password, "secret3");
    // The caller gets a record like that of an ordinary login, with the new name and the new
    // password in plain form.
    EXPECT_EQ(records.front().stateIndex, LoginKind::login);
    EXPECT_EQ(sdkConfClass::getCurAccount(), "linghu");

    // yangguo was last. The change moves it to the front with the new password, and its state
    // stays 1.
    accountData::modifyPwd({"yangguo", "x"}, "secret4",
                           [&](const AccountRecord& record) { records.push_back(record); });
    answer(R"({"Stat": 0, "Uid": "7"})");
    EXPECT_EQ(savedList(), "yangguo:secret4:1 linghu:secret3:3 newcomer:secret9:0 linghu:old:1 ");
    // The same vector takes the records of the binding and of the password change, so two means
    // that the change called back exactly once.
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records.back().Password, "secret4");
    EXPECT_EQ(records.back().stateIndex, LoginKind::login);
}

// A refusal or a lost answer changes nothing that is saved.
TEST_F(AccountRequests, AFailureLeavesTheSavedAccountsAsTheyWere) {
    localAccountFile::setAccounts({{"guest1", "guestpw", AccountKind::guest}});
    // A callback that runs on a failure fails the test by itself, apart from the check of the
    // list.
    accountData::accountBinding({"guest1", "guestpw"}, {"linghu", "secret3"}, [](const AccountRecord&) { FAIL(); });
    // A Stat other than 0 is a refusal by the service, although the answer itself arrived.
    answer(R"({"Stat": 1, "Info": "账号已存在"})");
    accountData::registerFunc({"linghu", "secret3"}, [](const AccountRecord&) { FAIL(); });
    // Here no usable answer arrives at all. The registration must not have saved linghu
    // beforehand.
    answer({.isError = true});
    EXPECT_EQ(savedList(), "guest1:guestpw:2 ");
}

}  // namespace

namespace {

// A quick start asks for the device's accounts next, which replace the saved ones; the guest then comes first.
TEST_F(AccountRequests, AQuickStartTakesTheDevicesAccountsAndPutsTheGuestFirst) {
    // This entry is there to be lost: the list that the service sends later does not name it.
    localAccountFile::setAccounts({{"old", "pw", AccountKind::registered}});
    std::vector<AccountRecord> records;
    accountData::quickStartFunc([&](const AccountRecord& record) { records.push_back(record); });
    // This answer brings the guest's name and password, and under Root the servers that the last
    // check relies on.
    answer(R"({"Stat": 0, "Uid": "9", "Account": "guest9", "Password": "gpw",
               "Root": {"servers": [{"id": "4", "ZoneId": 2}]}})");
    // answer() takes its post off the queue before completing it, so the one waiting now was sent
    // by the quick start's own completion.
    ASSERT_EQ(posts.size(), 1U);
    using Fields = std::map<std::string, std::string>;
    EXPECT_EQ(fieldsOf(posts.front().request), (Fields{{"ActionId", std::to_string(sdkConfig().ACTIONID_6)},
                                                       {"RetailId", sdkConfClass::getRetailId()},
                                                       {"DeviceId", sdkConfClass::getDeiceID()},
                                                       {"Sign", ""}}));
    // The list gives no password for "listed", hence the empty middle part in "listed::3". The
    // guest from the first answer stands before it with state 2, and "old" is gone.
    answer(R"({"Stat": 0, "UserList": [{"Account": "listed", "Status": 3}]})");
    EXPECT_EQ(savedList(), "guest9:gpw:2 listed::3 ");
    // Two answers were needed, yet the caller hears once, with the record of the quick start.
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records.front().stateIndex, LoginKind::quickStart);
    EXPECT_EQ(records.front().Account, "guest9");
    // The fixture chose server "1". The id "4" comes from the Root of the first answer.
    EXPECT_EQ(sdkConfClass::getSID(), "4");
}

}  // namespace
