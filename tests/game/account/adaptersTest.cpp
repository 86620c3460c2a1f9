/*
 * Runs the channel adapters against a desktop channel that records native calls, and compares
 * those calls as text. One table states what each adapter does on start, reports, exit and
 * payment; a second one states where the channel's statuses lead. The later tests follow a
 * purchase from the payment through the account file to the store's finish. Looking at the calls
 * also empties the record, so an expectation covers just what happened since the previous look,
 * and the order of the looks matters.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/account/channels/channelAdapter.h"
#include "game/account/channels/inAppPurchase.h"
#include "game/account/model/sdkFunc.h"
#include "platform/inspect.h"
#include "tests/game/account/accountTest.h"

namespace {

using testing::HasSubstr;

// Sets up a role, a product, a user id and a token whose values differ from each other, so that
// each can be recognised in a call's text. In "7|rid|2-9", 7 is the zone of the fixture's server,
// rid the role and 2-9 the product index.
class AdapterTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        buildSettings().simulatesChannel = true;
        sdkConfClass::setRoleBasicInfo(
            {.roleId = "rid", .roleName = "nick", .roleLv = 12, .roleVip = 3, .roleGold = 99});
        sdkConfClass::setRechargeInfo({.rmb = 6, .productName = "pack", .payProductIndex = "2-9"});
        sdkConfClass::setThirdPlatformUID("uid");
        sdkConfClass::setToken("tok");
    }

    // Replaces the current adapter and throws away the calls recorded up to then, so a test starts
    // with an empty record.
    void use(const std::string& name) {
        adapter = createAdapter("sdks.sdkfunc." + name);
        ASSERT_TRUE(adapter);
        desktopChannel::takeCalls();
    }

    /// The channel's calls since the last look, as "init(cb) pay(6,pack,cb)". The last callback is kept.
    std::string calls() {
        std::vector<std::string> texts;
        for (const auto& call : desktopChannel::takeCalls()) {
            std::vector<std::string> arguments;
            // An argument that has no text shows as a dash, as in "pay(7,rid,2-9,-,cb)".
            for (const auto& argument : call.arguments) arguments.push_back(argument.asText("-"));
            // "cb" is put after the other arguments. A call without a callback leaves the kept one
            // as it was, so the kept callback may belong to an earlier call.
            if (call.callback) {
                arguments.push_back("cb");
                callback = call.callback;
            }
            texts.push_back(fmt::format("{}({})", call.operation, fmt::join(arguments, ",")));
        }
        return fmt::format("{}", fmt::join(texts, " "));
    }

    // Tells whether the exit question is up. The layer must be emptied between adapters, or an old
    // question would count for the next one.
    static bool showsNativeView() { return display::nativeLayer()->numChildren() > 0; }

    AdapterPointer adapter;
    ChannelCallback callback;
};

// One adapter's expected behaviour, with calls written as calls() writes them. An empty text means
// that the adapter calls nothing at that step.
struct Expected {
    const char* name;
    int offerList;
    /// The calls of `init`, and after a bar those of the next five seconds.
    const char* start;
    /// "confirm" for the exit question.
    const char* exit;
    // An adapter that first asks a server for an order has that request's body here, then a space,
    // then the channel's call, as in "uid=uid&... pay(order,time,cb)".
    const char* pay;
    // What the six reports of the test bring out, in the order they are made. The default suits an
    // adapter that passes none of them on.
    const char* reports = "";
};

// The same price of 6 is passed as 6, 6.00, 60 or 600, depending on the channel, so these texts
// also pin the unit in which each one is charged.
const Expected everyAdapter[] = {
    {"sdk_android", 2, "|", "confirm", ""},
    {"sdk_alipay_android", 2, "|", "confirm", "", "spLogin(u) spPay(6,60)"},
    {"sdk_AppstoreCN", 1, "|", "", "store.purchase(jianghu.apple.gold6)"},
    {"sdk_alipay_iOS", 1, "|", "", "pay(6,pack,7|rid|2-9|http://game,http://sync,cb)"},
    {"sdk_iOS", 2, "|", "confirm", "pay(6,pack,7|rid|2-9|http://game,http://sync,cb)"},
    {"sdk_tencent_android", 2, "init(cb)|", "confirm", "pay(60,cb)"},

    {"sdk_360_android", 2, "init()|login(0,cb)", "exit(cb)",
     "pay(2-9,pack,600,tok,uid,rid,nick,7,http://sync,http://game,cb)"},
    {"sdk_4399_android", 2, "init(cb)|", "exit(cb)", "", "server(7)"},
    {"sdk_aiyouxi_android", 1, "login(cb)|", "exit(cb)", "pay(6,7_rid,cb)"},
    {"sdk_amigo_android", 1, "login(cb)|", "confirm",
     "uid=uid&productId=2-9&productName=pack&amount=6&sid=rid&serverId=7&url=http://sync pay(order,time,cb)"},
    {"sdk_anzhi_android", 1, "init(cb)|login(cb)", "login(cb)", "pay(6,pack,7_rid_2-9,cb)", "subData(srv,12,nick)"},
    {"sdk_baidu91", 2, "init(cb)|login(cb)", "exit()", "pay(600,pack,7|rid|2-9|http://game,cb)", "toolbar(1) resume()"},
    {"sdk_baidu_android", 2, "init(cb)|login(cb)", "exit()", "pay(600,pack,7|rid|2-9|http://game,cb)",
     "spLogin(u) spPay(6,60) toolbar(1) resume()"},
    {"sdk_chong_android", 2, "init(cb)|login(cb)", "confirm", "pay(7,rid,2-9,103638,cb)"},
    {"sdk_dangle_android", 1, "init(cb)|", "exit(cb)", "pay(srv,6,pack,nick,7|rid|2-9,cb)"},
    {"sdk_gfan_android", 1, "login(cb)|", "confirm", "pay(60,pack,7|rid|2-9,cb)"},
    {"sdk_huawei_android", 2, "init(cb)|", "confirm", "pay(6.00,pack,7|rid|2-9|http://game,cb)", "toolbar() toolbar()"},
    {"sdk_kupai_android", 1, "login(cb)|", "confirm", "pay(uid,tok,rid,1,6,7|2-9|http://game,cb)"},
    {"sdk_lenovo_android", 1, "login(cb)|", "exit(cb)", "pay(44996,600,7|rid|2-9,cb)"},
    {"sdk_meizhu_android", 1, "login(cb)|", "confirm",
     "uid=uid&productId=2-9&subject=购买1个pack&body=pack&unit=个&count=1&price=6&payType=0&cusInfo=7|rid|http://game "
     "pay(uid,2-9,pack,购买1个pack,6,order,sign,time,7|rid|http://game,cb)"},
    {"sdk_mi_android", 2, "init()|login(cb)", "confirm", "pay(6,7|rid|2-9|http://game,99,12,3,rid,nick,srv,cb)",
     "spLogin(u) spPay(6,60)"},
    {"sdk_mumayi_android", 1, "login(cb)|", "confirm", "pay(600,pack,7|rid|2-9|http://game,cb)",
     "subData(srv,nick,12)"},
    {"sdk_oppo_android", 1, "login(cb)|", "exit(cb)", "pay(600,pack,http://sync,7|rid|2-9|http://game,cb)",
     "subData(srv,nick,12)"},
    {"sdk_uc_android", 2, "init(cb)|", "exit(cb)", "pay(rid,nick,6,7|rid|2-9|http://game,cb)",
     "subData(rid,nick,12,7,srv) popup()"},
    {"sdk_vivo_android", 1, "init(cb)|login()", "confirm",
     "productName=pack&url=http://sync&amount=600&cusInfo=7|rid|2-9|http://game "
     "pay(order,sign,pack,600,rid,srv,nick,7|rid|2-9|http://game)"},
    {"sdk_wdj_android", 1, "login(cb)|", "confirm", "pay(600,pack,7|rid|2-9,cb)"},
    {"sdk_yingyonghui_android", 1, "init(cb)|login(cb)", "confirm", "pay(1,6,7|rid|2-9|http://game,cb)"},

    {"sdk_baidu91_iOS", 2, "init(cb)|login(cb)", "", "pay(7,rid,2-9,pack,600,cb)"},
    {"sdk_haima_iOS", 1, "init()|login(cb)", "", "pay(6,pack,7|rid|2-9|http://game,cb)"},
    {"sdk_i4_iOS", 1, "init(cb)|login(cb)", "", "pay(7,rid,2-9,pack,6,cb)"},
    {"sdk_iApple_iOS", 1, "init(cb)|login(cb)", "", "pay(6,pack,7|rid|2-9,cb)"},
    {"sdk_itools_iOS", 1, "init(cb)|login(cb)", "", "pay(6,pack,7|rid|2-9,cb)"},
    {"sdk_ky_iOS", 1, "init(cb)|login(cb)", "", "pay(7,srv,rid,2-9,pack,6,cb)"},
    {"sdk_pp_iOS", 1, "init(cb)|", "", "pay(7,rid,2-9,pack,6,cb)"},
    {"sdk_tongbuzs_iOS", 1, "init(cb)|", "", "pay(6,7|rid|2-9,cb)", "toolbar(1)"},
    {"sdk_xy_iOS", 1, "init(cb)|", "", "pay(7,6,rid,2-9,http://game,cb)"},
};

// The two lists are compared in any order but with their counts. A new entry in RETAILIDS
// therefore needs a row in everyAdapter, and a row needs an entry.
TEST_F(AdapterTest, EveryAdapterHasARetailId) {
    std::vector<std::string> configured;
    std::vector<std::string> expected;
    for (const auto& [id, entry] : sdkConfig().RETAILIDS) configured.push_back(entry.sdkFunc);
    for (const auto& row : everyAdapter) expected.push_back(std::string("sdks.sdkfunc.") + row.name);
    EXPECT_THAT(configured, testing::UnorderedElementsAreArray(expected));
}

// Takes each adapter through start, reports, exit and payment in one run. Each step empties the
// record of calls, so a call that comes a step too late shows up under the wrong heading and fails
// there.
TEST_F(AdapterTest, StartsReportsPaysAndExitsInItsOwnWay) {
    for (const auto& expected : everyAdapter) {
        SCOPED_TRACE(expected.name);
        // Each row starts from the shipped config, so nothing that the previous adapter left in it
        // carries over.
        sdkConfig() = shippedConfig;
        use(expected.name);
        adapter->init(EntryMode::loginScreen);
        // Taken before time passes, to tell immediate calls from delayed ones. For sdk_baidu91
        // this gives "init(cb)", and the five seconds add "login(cb)", which together make
        // "init(cb)|login(cb)".
        const auto atOnce = calls();
        engine::stepFor(5s);
        EXPECT_EQ(atOnce + "|" + calls(), expected.start);
        const auto& offers =
            expected.offerList == 2 ? shippedConfig.RECHARGEAMOUNTLIST_2 : shippedConfig.RECHARGEAMOUNTLIST;
        // The list in use is recognised by the bonus of its last offer.
        EXPECT_EQ(sdkConfClass::getRechargeList().back().bonus, offers.back().bonus);

        // Every adapter gets all six reports, whether it passes them on or not. For sdk_mi_android
        // just the first two come out, as "spLogin(u) spPay(6,60)".
        adapter->spLoginPay({.cmd = Statistic::spLogin, .uid = "u"});
        adapter->spLoginPay({.cmd = Statistic::spPay, .amount = 6, .gold = 60});
        adapter->sendRoleInfo();
        adapter->sendServerID("7");
        adapter->showBuoy();
        adapter->appResume();
        EXPECT_EQ(calls(), expected.reports);

        adapter->appExit();
        // While the question is up the calls are not looked at, so a channel call made along with
        // it would turn up in the payment's text below and fail there.
        EXPECT_EQ(showsNativeView() ? "confirm" : calls(), expected.exit);

        adapter->pay();
        // Holds an order id, a signature and a time at once. Adapters take what they need:
        // sdk_amigo_android passes on order and time, sdk_vivo_android order and sign.
        constexpr auto order = R"({"errCode": 0, "orderId": "order", "sign": "sign", "createTime": "time"})";
        // The answer must come before the look at the calls, because an adapter that waits for an
        // order pays only when it has one. Without a request this part stays empty.
        const auto orderRequest = posts.empty() ? "" : answer(order).body + " ";
        EXPECT_EQ(orderRequest + calls(), expected.pay);
        // Takes the exit question away, so that the next adapter's exit is judged on its own.
        display::nativeLayer()->removeChildren();
    }
}

// Hands the statuses 0, 1 and 2 to the callbacks that an adapter gave with its init and login
// calls, and sums up each reaction in a word. Adapters whose start makes no call have no row.
TEST_F(AdapterTest, AnswersOfTheChannelLeadOn) {
    // What follows the statuses 0, 1 and 2: a new login, a token check, the account's sign-in, a logout, or nothing.
    struct Row {
        const char* name;
        // Three reactions joined by commas, so "login,," means a login on 0 and nothing on 1 or 2.
        // " out" is added when the logout listener ran. The whole text is empty if there was no
        // callback to call.
        const char* afterStart;
        const char* afterLogin;
    };
    const Row rows[] = {
        {"sdk_360_android", "", "check,login,login"},
        {"sdk_4399_android", "login,login out,account", "account,,"},
        {"sdk_aiyouxi_android", "", "check,login,login"},
        {"sdk_amigo_android", "", "account,login,"},
        {"sdk_anzhi_android", "login,login,login", "account,login,login"},
        {"sdk_baidu91", "login,,", "account,login,login"},
        {"sdk_baidu_android", "login,,", "account,login,login"},
        {"sdk_chong_android", "login,,", "account,login,"},
        {"sdk_dangle_android", "login,,", "account,login,login"},
        {"sdk_gfan_android", "", "account,,"},
        {"sdk_huawei_android", "account,,", ""},
        {"sdk_kupai_android", "", "check,login,login"},
        {"sdk_lenovo_android", "", "check,login,"},
        {"sdk_meizhu_android", "", "account,login,"},
        {"sdk_mi_android", "", "account,login,login"},
        {"sdk_mumayi_android", "", "account,login,"},
        {"sdk_oppo_android", "", "account,login,"},
        {"sdk_uc_android", "login,,", "check,,"},
        {"sdk_vivo_android", "account,login,", ""},
        {"sdk_wdj_android", "", "account,login,login"},
        {"sdk_yingyonghui_android", "login,account,", "account,login,"},
        {"sdk_tencent_android", "account,,", ""},
        {"sdk_baidu91_iOS", "account,login,", "account,login,login"},
        {"sdk_haima_iOS", "", "account,,"},
        {"sdk_i4_iOS", "login out,,", "account,,"},
        {"sdk_iApple_iOS", "login,,", "account,,"},
        {"sdk_itools_iOS", "login out,,", "account,,"},
        {"sdk_ky_iOS", "login,,", "check,,"},
        {"sdk_pp_iOS", "login,,", "check,,"},
        {"sdk_tongbuzs_iOS", "login,,", "account,,"},
        {"sdk_xy_iOS", "login,,", "account,,"},
    };
    bool isLoggedOut = false;
    // The listener refers to a local variable, which is why it is replaced by an empty one before
    // the test returns.
    sdkFunc::addLogoutListener([&] { isLoggedOut = true; });
    std::map<std::string, ChannelCallback> callbacks;
    // Keeps the latest callback of each operation and returns how many calls were made. A call
    // without a callback stores an empty one, which later gives an empty row.
    const auto collect = [&] {
        const auto made = desktopChannel::takeCalls();
        for (const auto& call : made) callbacks[call.operation] = call.callback;
        return made.size();
    };
    // The callback is taken by value, since collect may overwrite the map's entry between two
    // statuses, and all three have to reach the same callback.
    const auto reactionsTo = [&](const ChannelCallback listener) {
        std::vector<std::string> reactions;
        for (int status = 0; listener && status <= 2; ++status) {
            listener({.statusCode = status, .uid = "user", .token = "t"});
            std::string reaction = collect() > 0 ? "login" : "";
            // A request outweighs a channel call. If its form names the channel's user it is the
            // account's sign-in; otherwise it is a token check, whose body has no such form.
            if (!posts.empty()) reaction = fieldsOf(posts[0].request)["Account"] == "user" ? "account" : "check";
            // The flag is read and cleared in one go, so that a logout counts for one status
            // alone.
            reactions.push_back(reaction + (std::exchange(isLoggedOut, false) ? " out" : ""));
            // The request is dropped unanswered. Left in place, it would be taken for the next
            // status's reaction.
            posts.clear();
        }
        return fmt::format("{}", fmt::join(reactions, ","));
    };

    for (const auto& row : rows) {
        callbacks.clear();
        use(row.name);
        adapter->init(EntryMode::loginScreen);
        engine::stepFor(5s);
        collect();
        // This has to come before the login line: for an adapter such as sdk_4399_android, the
        // login callback is first collected while the statuses of init are played through.
        EXPECT_EQ(reactionsTo(callbacks["init"]), row.afterStart) << row.name;
        EXPECT_EQ(reactionsTo(callbacks["login"]), row.afterLogin) << row.name;
    }
    sdkFunc::addLogoutListener({});
}

// Follows a login through the token check to the account's sign-in. The columns are the adapter,
// the body of the check, and the token that is stored afterwards.
TEST_F(AdapterTest, TokenCheckNamesTheUserAndTheTokenToKeep) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"sdk_360_android", "token=a+b", "a+b"},
        {"sdk_kupai_android", "token=a+b", "checked"},
        {"sdk_aiyouxi_android", "token=a+b&version=2.3.0", ""}};
    for (const auto& [name, body, kept] : rows) {
        // Clears the token from SetUp, so that the last check sees what this login stored. For
        // sdk_aiyouxi_android that is nothing.
        sdkConfClass::setToken("");
        use(name);
        adapter->init(EntryMode::loginScreen);
        engine::stepFor(5s);
        // Called for its side effect: it keeps the callback of the login that the start has just
        // made.
        calls();
        callback({.statusCode = 0, .uid = "unchecked", .token = "a+b"});
        // answer() returns the request it completes, so the body is that of the check, while the
        // JSON goes back to the adapter.
        EXPECT_EQ(answer(R"({"errCode": 0, "userId": 55, "accessToken": "checked"})").body, body);
        // Completing the check sent the sign-in. It must name 55, the user in the check's answer,
        // and not the "unchecked" that the channel gave.
        EXPECT_EQ(fieldsOf(answer("")).at("Account"), "55");
        // sdk_360_android keeps the channel's own "a+b", while sdk_kupai_android takes the
        // accessToken from the answer.
        EXPECT_EQ(sdkConfClass::getToken(), kept);
    }
}

TEST_F(AdapterTest, TestAmountIsOneFen) {
    sdkConfig().PAYTEST = true;
    for (const auto& [name, call] : {std::pair{"sdk_huawei_android", "pay(0.01,pack,"},
                                     {"sdk_lenovo_android", "pay(45002,1,"},
                                     {"sdk_kupai_android", "pay(uid,tok,rid,7,0.01,"},
                                     {"sdk_chong_android", "pay(7,rid,2-9,-,cb)"}}) {
        use(name);
        adapter->pay();
        EXPECT_THAT(calls(), testing::StartsWith(call));
    }
}

// Covers the order of saving and finishing. A finished transaction is one that the store will not
// deliver again, so the finish may follow only after the order is in the file.
TEST_F(AdapterTest, StorePurchaseIsFinishedOnlyOnceItIsOnDisk) {
    device::setPlatformName("iPhone OS");
    use("sdk_AppstoreCN");
    const store::Transaction paid{.state = store::State::purchased, .productIdentifier = "p", .receipt = "a b c"};

    // Makes a folder where the account file belongs, so that writing the file fails.
    files::createFolder(accountFile + "/in-the-way");
    adapter->pay();
    InAppPurchase::transactionCallback(paid);
    // The purchase arrived but could not be written, so no finish follows and the store still
    // holds it.
    EXPECT_EQ(calls(), "store.purchase(jianghu.apple.gold6)");
    // The receipt goes to the server even though it was not saved. Its spaces are taken out: "a b
    // c" is sent as "abc".
    EXPECT_THAT(answer(R"({"errCode": 2})").body, HasSubstr("productId=2-9&serverId=7&sid=rid&sign=abc&"));

    // With the folder gone the same purchase can be written, and now the finish is expected.
    files::removeTree(accountFile);
    adapter->pay();
    InAppPurchase::transactionCallback(paid);
    EXPECT_THAT(calls(), HasSubstr("store.finishTransaction(p)"));
    EXPECT_THAT(*files::read(accountFile), HasSubstr("abc"));

    // An errCode of 0 with an order id settles the order, so it no longer waits for a check.
    answer(R"({"errCode": 0, "orderId": "o1"})");
    EXPECT_FALSE(localAccountFile::getNocheckOrder());
    // Two reports are made but one call is expected: the order id is used up by the first.
    for (int report = 0; report < 2; ++report) adapter->spLoginPay({.cmd = Statistic::spPay, .amount = 6});
    EXPECT_EQ(calls(), "pay(6,o1)");
}

// The price of accepting too much here is an unpaid order counted as paid. 0.5 and -0.4 would both
// become 0 if cut to whole numbers, and " 0 " if spaces were skipped. The text "0" does count, and
// an absent or empty order id does not.
TEST_F(AdapterTest, OnlyAWholeZeroWithAnOrderIdVerifiesAReceipt) {
    device::setPlatformName("iPhone OS");
    use("sdk_AppstoreCN");
    const store::Transaction paid{.state = store::State::purchased, .productIdentifier = "p", .receipt = "r"};
    const std::pair<const char*, bool> answers[] = {
        {R"({"errCode": "0.5", "orderId": "o1"})", false}, {R"({"errCode": -0.4, "orderId": "o1"})", false},
        {R"({"errCode": " 0 ", "orderId": "o1"})", false}, {R"({"errCode": 0})", false},
        {R"({"errCode": 0, "orderId": ""})", false},       {R"({"errCode": "0", "orderId": "o1"})", true},
    };
    for (const auto& [body, verifies] : answers) {
        SCOPED_TRACE(body);
        // An order that the previous row left unverified would otherwise still be waiting.
        localAccountFile::deleteOrder();
        adapter->pay();
        InAppPurchase::transactionCallback(paid);
        answer(body);
        // An order that is still waiting means that the answer did not verify it.
        EXPECT_EQ(!localAccountFile::getNocheckOrder(), verifies);
    }
}

// Unlike a store purchase, the channel's order is known only from this callback. When it cannot be
// written the player is told to finish the check in this session, and the check goes out all the
// same.
TEST_F(AdapterTest, ChannelOrderThatCannotBeWrittenIsSaidSoAndStillConfirmed) {
    use("sdk_tencent_android");
    files::createFolder(accountFile + "/in-the-way");
    adapter->pay();
    EXPECT_EQ(calls(), "pay(60,cb)");
    callback({.statusCode = 0, .orderId = "t1"});
    EXPECT_THAT(inspect::visibleItems(),
                testing::Contains(testing::Field(&inspect::Item::name, "订单未能保存到本机, 请在本次游戏中完成验证")));
    EXPECT_THAT(answer(R"({"errCode": 0})").body, HasSubstr("orderId=t1"));
    EXPECT_FALSE(localAccountFile::getNocheckOrder());
}

// Plays two runs of the game. In the first the account file cannot be written; in the second the
// store delivers the purchase again, and it is saved, finished and consumed once.
TEST_F(AdapterTest, GooglePurchaseThatWasNotWrittenReachesTheNextRun) {
    device::setPlatformName("Android");
    // The desktop channel now answers by itself, so the store's deliveries come as time passes and
    // not from the test.
    desktopChannel::setSilent(false);
    use("sdk_AppstoreCN");
    EXPECT_EQ(calls(), "");

    files::createFolder(accountFile + "/in-the-way");
    InAppPurchase::pay("jianghu.google.gold6", [](const PendingOrder&) {});
    engine::stepFor(1s);
    // The purchase was made, but neither a finish nor a consume follows, because the order did not
    // reach the disk.
    EXPECT_EQ(calls(), "store.purchase(jianghu.google.gold6)");

    // The next run: the store delivers the purchase before anything is consumed.
    files::removeTree(accountFile);
    // Drops what the first run still had in memory, as a restart would.
    localAccountFile::unload();
    InAppPurchase::init();
    EXPECT_EQ(calls(), "store.init(google)");
    engine::stepFor(1s);
    // The delivery alone finishes nothing; the purchase waits until somebody asks for the open
    // order.
    EXPECT_EQ(calls(), "");
    // Asking is what writes the order, and the finish and the consume come after that.
    const auto order = InAppPurchase::getNocheckOrder();
    ASSERT_TRUE(order);
    EXPECT_THAT(order->receipt, testing::StartsWith("desktop:6:2-9:"));
    EXPECT_EQ(calls(), "store.finishTransaction(jianghu.google.gold6) store.consumePurchase(jianghu.google.gold6)");

    // What is written and finished is not delivered again; a copy that the store still held is only finished.
    InAppPurchase::init();
    engine::stepFor(1s);
    EXPECT_EQ(calls(), "store.init(google)");
    InAppPurchase::transactionCallback(
        {.state = store::State::purchased, .productIdentifier = "jianghu.google.gold6", .receipt = order->receipt});
    EXPECT_EQ(calls(), "store.finishTransaction(jianghu.google.gold6) store.consumePurchase(jianghu.google.gold6)");
    // The second copy leaves the waiting order as it was.
    EXPECT_EQ(InAppPurchase::getNocheckOrder()->receipt, order->receipt);
}

// A purchase that arrives with no payment under way is held back without a call to the store.
// checkOrder then saves it and finishes it.
TEST_F(AdapterTest, PurchaseLeftByAnEarlierRunWaitsForAnAccount) {
    use("sdk_AppstoreCN");
    InAppPurchase::transactionCallback({.state = store::State::cancelled});
    calls();
    InAppPurchase::transactionCallback({.state = store::State::purchased, .productIdentifier = "p", .receipt = "old"});
    EXPECT_EQ(calls(), "");
    adapter->checkOrder();
    EXPECT_EQ(calls(), "store.finishTransaction(p) store.consumePurchase(p)");
    EXPECT_EQ(localAccountFile::getNocheckOrder().value().receipt, "old");
}

TEST_F(AdapterTest, APayWithoutAProductStartsNoPurchase) {
    device::setPlatformName("iPhone OS");
    use("sdk_AppstoreCN");
    calls();
    // An empty product id must not reach the store, not even after a second's wait.
    InAppPurchase::pay("", [](const PendingOrder&) {});
    engine::stepFor(1s);
    EXPECT_THAT(calls(), testing::Not(HasSubstr("store.purchase")));
    // The refused payment must not block the next one, so a real product still goes through
    // straight after it.
    InAppPurchase::pay("p", [](const PendingOrder&) {});
    EXPECT_THAT(calls(), HasSubstr("store.purchase(p)"));
    InAppPurchase::transactionCallback({.state = store::State::cancelled});  // Ends the wait.
}

// Each outcome other than a purchase has its own message. For a failure it joins the store's type
// and text, so "card" and "declined" give "type: card declined"; a refund names the product.
TEST_F(AdapterTest, APurchaseThatTheStoreDoesNotMakeIsExplainedAndLeavesNoOrder) {
    using enum store::State;
    device::setPlatformName("iPhone OS");
    use("sdk_AppstoreCN");
    const std::pair<store::State, const char*> cases[] = {
        {cancelled, "用户取消交易"},
        {failed, "支付失败, type: card declined"},
        {refunded, "一个先前已购买的产品被商店退还。产品ID：p"},
        {unknown, "支付失败: 未知事件"},
    };
    for (const auto& [state, message] : cases) {
        adapter->pay();
        InAppPurchase::transactionCallback(
            {.state = state, .productIdentifier = "p", .errorType = "card", .errorString = "declined"});
        EXPECT_THAT(inspect::visibleItems(), testing::Contains(testing::Field(&inspect::Item::name, message)));
        // The transaction is finished even though nothing was bought, and no order is left waiting
        // for a check.
        EXPECT_THAT(calls(), HasSubstr("store.finishTransaction(p)"));
        EXPECT_FALSE(localAccountFile::getNocheckOrder()) << message;
    }
    InAppPurchase::transactionCallback({.state = cancelled});  // Ends the wait, which would outlive the test.
}

// Each row has another reason why nothing can be sold: the platform, a simulator, or a store that
// does not answer. The simulator's message wins over the platform's, as the second row shows with
// both reasons present.
TEST_F(AdapterTest, AStoreThatCannotSellIsSaidSoAndBuysNothing) {
    struct Case {
        const char* platform;
        bool isSimulator;
        bool storeAnswers;
        const char* message;
    };
    const Case cases[] = {
        {"Win", false, true, "该设备不支持应用内支付"},
        {"Win", true, true, "模拟器不支持应用内支付"},
        {"iPhone OS", false, false, "购买商店不可用, 请稍后再试"},
    };
    for (const auto& [platform, isSimulator, storeAnswers, message] : cases) {
        auto info = device::info();
        info.isSimulator = isSimulator;
        device::setInfo(info);
        device::setPlatformName(platform);
        buildSettings().simulatesChannel = storeAnswers;
        // Runs after the row's platform and settings are in place, since it is here that the store
        // is set up.
        InAppPurchase::init();
        desktopChannel::takeCalls();
        InAppPurchase::pay("p", [](const PendingOrder&) {});
        EXPECT_THAT(inspect::visibleItems(), testing::Contains(testing::Field(&inspect::Item::name, message)));
        EXPECT_THAT(calls(), testing::Not(HasSubstr("store.purchase"))) << message;
        display::nativeLayer()->removeChildren();
    }
}

}  // namespace
