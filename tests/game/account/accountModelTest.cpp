/*
 * Drives the account code from the caller's side and checks what it leaves behind: queued
 * requests, the saved account file, or objects on the stage. The tests first set sdkConfig(),
 * buildSettings(), the route data or the file, then call the helpers. Requests wait in posts until
 * answer() replies to the oldest and returns it, so answers must come in the order of sending.
 * Tests of the saved file call unload() where they need it read from disk again, not from memory.
 * Tests of the looks read the last child of the stage, so they must do so before anything else is
 * put on top.
 */
#include <gmock/gmock.h>

#include "game/account/channels/ownPay.h"
#include "game/account/model/accountData.h"
#include "game/account/model/accountView.h"
#include "game/account/model/inputRules.h"
#include "game/account/model/trackMod.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/screenBuilders.h"
#include "platform/shapes.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "tests/game/account/accountTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Joins the ids in list order. The ids in the ordering test are one letter each, so a result such
// as "RBC" shows both which servers are listed and in what order.
std::string serverOrder() {
    std::string ids;
    for (const auto& server : sdkConfClass::getRouteData().Root.servers) ids += server.id;
    return ids;
}

TEST(AccountInput, FormatCheck) {
    using enum FormatVerdict;
    // Each row holds the text, its verdict as an account and its verdict as a password. Plain
    // texts need 6 to 20 letters or digits: "abc12" has 5 and the longest number row has 21, so
    // both fail. An address, with an @ and a later dot, escapes that limit (the long one has 28
    // characters), but the whole text must fit, so a trailing ! fails. The last row passes only as
    // a password: an account may not carry & and = in front of its address.
    const std::tuple<const char*, FormatVerdict, FormatVerdict> cases[] = {
        {"", empty, empty},
        {"abc12", badAccount, badPassword},
        {"abcdef", passed, passed},
        {"a2345678901234567890", passed, passed},
        {"a23456789012345678901", badAccount, badPassword},
        {"abc_def", badAccount, badPassword},
        {"a.very.long,name@mail.com.cn", passed, passed},
        {"江湖abc@def.com", passed, passed},
        {"_a@b.c", passed, passed},
        {"abc@def", badAccount, badPassword},
        {"abc@def.com!", badAccount, badPassword},
        {"a@b.c!d@e.f", badAccount, badPassword},
        {"x&Status=2&a@b.cn", badAccount, passed},
    };
    for (const auto& [text, asAccount, asPassword] : cases) {
        EXPECT_EQ(accountTools::strFormatCheck(text, FieldId::account), asAccount) << text;
        EXPECT_EQ(accountTools::strFormatCheck(text, FieldId::password), asPassword) << text;
    }
}

TEST_F(AccountTest, PasswordDigestIsSaltedWithTheAccount) {
    EXPECT_EQ(accountData::passwordDigest({"yangguo", "secret1"}), "83a7bbf66a50e090f2f8e5c51e2797cb");
    // passwordDigest reads the switch at every call, so turning it off here is enough to give the
    // same account and password another digest.
    sdkConfig().CRYPTOSALTMD5 = false;
    EXPECT_EQ(accountData::passwordDigest({"yangguo", "secret1"}), "e5e86212b9af265ceaa0d65f329d0f32");
}

TEST_F(AccountTest, RequestIsOneEncodedFieldAndOnlyStatZeroSucceeds) {
    std::string heard;
    // The expected body puts ActionId first, then the data in the order given here, not sorted,
    // then Sign. It is percent-encoded once as the value of d, with the space as + and the
    // underscore as %5F.
    const accountNet::Request request{.actionId = 1009,
                                      .data = {{"RetailId", 7}, {"Name", "a b_"}},
                                      .successListener = [&](const Value&) { heard += "success "; },
                                      .failListener = [&](const Value&) { heard += "refusal "; },
                                      .netErrorListener = [&] { heard += "lost "; }};
    // Six copies wait at once, and the answers below settle them one by one. Exactly one listener
    // may speak for each, so the string heard has six words.
    for (int sent = 0; sent < 6; ++sent) accountNet::networkRequest(request);
    EXPECT_EQ(answer(R"({"Stat": 0})").body, "d=ActionId%3D1009%26RetailId%3D7%26Name%3Da+b%5F%26Sign%3D");
    answer("{}");
    // A proxy's page and an empty body are failures of the network, which the player can try again.
    answer({.status = 502, .body = "<html>Bad Gateway</html>"});
    answer("");
    // A JSON list parses, but it is no reply object, so it counts as a lost connection and not as
    // a refusal; {} is an object without Stat 0 and is refused.
    answer("[1]");
    answer({.isError = true});
    EXPECT_EQ(heard, "success refusal lost lost lost lost ");
}

TEST_F(AccountTest, ServersAreFilteredAndOrdered) {
    // Priorities come as numbers or as text and must compare as numbers, highest first: B's "10"
    // stands before C's 5 and A's "2", whereas as text "10" would come last. R is marked random
    // and precedes them all without a priority.
    constexpr auto servers = R"({"servers": [
        {"id": "T", "state": 0, "priority": 9}, {"id": "A", "testShowVer": 6, "priority": "2"},
        {"id": "B", "testShowVer": 7, "priority": "10"}, {"id": "C", "priority": 5}, {"id": "R", "random": 1}]})";
    // A, marked 6, is missing at version 5 and listed from 6 on. B is listed at all three
    // versions. T, whose state is 0, is in none of them.
    for (const auto& [version, order] : {std::pair{"5", "RBC"}, {"6", "RBCA"}, {"8", "RBCA"}}) {
        sdkConfig().VERSION = version;
        route(servers);
        EXPECT_EQ(serverOrder(), order) << version;
    }
    // The switch lets in T, whose priority 9 puts it between B with 10 and C with 5. The version
    // is still the "8" of the last round.
    sdkConfig().OPENNEWTEST = true;
    route(servers);
    EXPECT_EQ(serverOrder(), "RBTCA");
}

TEST_F(AccountTest, ServerIsFoundThroughMergesOrElseIsTheLast) {
    route(
        R"({"servers": [{"id": "2", "mergeIds": "[7]"}, {"id": "3", "mergeIds": "[7, 8, 2]"}, {"id": "4", "mergeIds": "["}],
              "qq": "{"})");
    // A server's own id wins over a merge: 3 has taken in 2, yet asking for 2 gives 2 itself. Both
    // 2 and 3 have taken in 7, and the later one is given. Nobody has 9, so the last server stands
    // in, and its broken mergeIds text does no harm.
    EXPECT_EQ(sdkConfClass::getServerInfo("2").id, "2");
    EXPECT_EQ(sdkConfClass::getServerInfo("7").id, "3");
    EXPECT_EQ(sdkConfClass::getServerInfo("9").id, "4");
    // The contact data is JSON inside a text too; when it does not parse, the fields are empty and
    // nothing is thrown.
    EXPECT_EQ(sdkConfClass::getContactInfo().QQ, "");
}

TEST_F(AccountTest, UpdateStateFollowsTheAcceptedVersions) {
    route(R"({"version": "[3, 5]"})");
    // With 3 and 5 accepted, 5 and above give 0, from 3 up to below 5 gives 1, and anything below
    // 3 gives 2. Version 4 is not in the list but still falls between its ends.
    for (const auto& [version, state] : {std::pair{"3", 1}, {"5", 0}, {"4", 1}, {"2", 2}, {"6", 0}, {"0", 2}}) {
        sdkConfig().VERSION = version;
        EXPECT_EQ(sdkConfClass::versionUpdateState(), UpdateState(state)) << version;
    }
}

TEST_F(AccountTest, ClearPasswordsOfAnOlderFileAreSealedAtTheNextSave) {
    // An entry is name, password and kind. The second account has no password, and the first has
    // an empty text for its kind; both must come through the save unchanged.
    files::write(accountFile, R"({"accounts": [["ann", "secret1", ""], ["bob", "", 2]], "servers": {}, "order": []})");
    // Adding a server has nothing to do with the accounts, but any change rewrites the whole file,
    // and that is when the clear password gets sealed.
    localAccountFile::addServer("1");
    EXPECT_THAT(*files::read(accountFile), Not(HasSubstr("secret1")));
    EXPECT_THAT(*files::read(accountFile), HasSubstr(R"(,""],["bob","",2]])"));
    // Without this the password would come from memory, and the test would not show that the
    // sealed form can be opened again.
    localAccountFile::unload();
    EXPECT_EQ(localAccountFile::get().accounts.at(0).password, "secret1");
}

TEST_F(AccountTest, SavedListsKeepTheNewestTwenty) {
    for (int number = 1; number <= 21; ++number) localAccountFile::addServer(std::to_string(number));
    // After 21 additions the list runs from "21" down to "2", as "1" has dropped out. Adding "5"
    // again must move it to the front; were it added as a second entry, "2" would be pushed out
    // and the last would be "3".
    localAccountFile::addServer("5");
    const auto& servers = localAccountFile::get().servers;
    EXPECT_EQ(servers.size(), 20u);
    EXPECT_EQ(servers.front(), "5");
    EXPECT_EQ(servers.back(), "2");
}

TEST_F(AccountTest, AFileOfAHundredThousandEntriesIsReadAsTheNewestTwenty) {
    Value accounts = Value::list();
    Value servers = Value::list();
    Value orders;
    for (int number = 1; number <= 100'000; ++number) {
        accounts.push(Value::list({"a" + std::to_string(number), "pw" + std::to_string(number), 1}));
        servers.push(std::to_string(number));
    }
    // More orders than the limit for the other lists, to show that it does not touch them.
    for (int number = 1; number <= 30; ++number) orders["a" + std::to_string(number) + "_1"] = Value{{"orderId", "o"}};
    files::write(accountFile, json::encode({{"accounts", accounts}, {"servers", servers}, {"order", orders}}));

    const auto& file = localAccountFile::get();
    ASSERT_EQ(file.accounts.size(), 20u);
    // The file lists the newest first, so the entries kept are the first twenty, a1 to a20.
    EXPECT_EQ(file.accounts.front().name, "a1");
    EXPECT_EQ(file.accounts.back().password, "pw20");
    EXPECT_EQ(file.servers.size(), 20u);
    EXPECT_EQ(file.servers.back(), "20");
    // Pending orders are not cut to twenty: each stands for a payment still to be settled, and all
    // 30 stay.
    EXPECT_EQ(file.order.size(), 30u);
    // The next change writes what is kept, in the same form.
    localAccountFile::addServer("7");
    localAccountFile::unload();
    EXPECT_EQ(localAccountFile::get().servers.front(), "7");
    EXPECT_EQ(localAccountFile::get().accounts.at(19).name, "a20");
    // The rewritten file holds only what was kept, so it shrinks from a hundred thousand entries
    // to under 10,000 bytes.
    EXPECT_LT(files::read(accountFile)->size(), 10'000u);
}

TEST_F(AccountTest, DamagedFileIsSetAsideNeverOverAnEarlierCopy) {
    // The name for the copy is taken already, so the new copy must go to .damaged.2 and leave this
    // one as it is.
    files::write(accountFile + ".damaged", "first");
    // The text breaks off inside a receipt. It cannot be parsed, but it may be the last trace of a
    // payment, which is why it is kept.
    files::write(accountFile, R"({"order": {"ann_7": {"receipt": "pai)");
    // A damaged file does not stop a new order: true means that it was written, and
    // hasWrittenReceipt confirms it below.
    EXPECT_TRUE(localAccountFile::addOrder({.receipt = "new"}));
    EXPECT_EQ(files::read(accountFile + ".damaged"), "first");
    EXPECT_THAT(files::read(accountFile + ".damaged.2").value_or(""), HasSubstr("pai"));
    EXPECT_TRUE(localAccountFile::hasWrittenReceipt("new"));
}

TEST_F(AccountTest, UnreadableFileIsLeftAsItIsAndThePlayerIsTold) {
    // There, but not a file that can be read.
    ASSERT_TRUE(files::createFolder(accountFile));
    // The alert is a hook shared by the whole program. It is put back before the checks, so later
    // tests do not call a lambda whose captured list is gone.
    const auto wired = accountView::alert;
    std::vector<std::string> alerts;
    accountView::alert = [&](const accountView::AlertOptions& options) { alerts.push_back(options.str); };
    // The order cannot be written, and the caller must learn that from the result; it is still
    // held in memory, as the last check shows.
    EXPECT_FALSE(localAccountFile::addOrder({.receipt = "paid"}));
    localAccountFile::addServer("1");
    accountView::alert = wired;

    // Two changes failed to reach the disk, but the player hears of it once.
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(files::isFolder(accountFile));
    // Only a file that was read and did not parse is set aside; one that cannot be read is not
    // moved.
    EXPECT_FALSE(files::exists(accountFile + ".damaged"));
    EXPECT_EQ(localAccountFile::getNocheckOrder().value().receipt, "paid");
}

TEST_F(AccountTest, PasswordSealedWithAKeyThatIsGoneIsAskedForAndKeptSealed) {
    files::write(accountFile, R"({"accounts": [["ann", "sealed AAAA", 1]]})");
    // A key file that is there but cannot be used. It must not be replaced, as the last check
    // shows, since a new key could not open passwords sealed with the old one.
    files::write(documents + "/device.key", "short");
    EXPECT_EQ(localAccountFile::get().accounts.at(0).password, "");
    localAccountFile::addServer("1");
    // In memory the password is empty, so writing that back would lose the sealed text. The save
    // keeps the text as it was read.
    EXPECT_THAT(*files::read(accountFile), HasSubstr(R"(["ann","sealed AAAA",1])"));
    EXPECT_EQ(files::read(documents + "/device.key"), "short");
}

TEST_F(AccountTest, PendingOrderBelongsToOneAccountAndZone) {
    // Orders are filed under account and zone joined by an underscore. The account in play here is
    // ann in zone 7, so ann_8 is another zone's order and must be neither returned nor deleted.
    files::write(accountFile,
                 R"({"order": {"ann_7": {"orderId": "o1", "payProductIndex": 0}, "ann_8": {"orderId": "o2"}}})");
    EXPECT_EQ(localAccountFile::getNocheckOrder().value().orderId, "o1");
    localAccountFile::deleteOrder();
    EXPECT_FALSE(localAccountFile::getNocheckOrder());
    EXPECT_EQ(localAccountFile::get().order.size(), 1u);

    // Each order keeps only the members its writer stores: a channel's its order id, a store's its receipt.
    localAccountFile::addOrder({.receipt = "r1", .signature = "s1", .payProductIndex = "2"});
    const auto order = json::decode(files::read(accountFile).value()).value()["order"];
    // The three are the receipt, the signature and the product index; an order id that was not set
    // is left out, not written as empty.
    EXPECT_EQ(order["ann_7"].fields().size(), 3u);
    EXPECT_FALSE(order["ann_7"].has("orderId"));
    EXPECT_EQ(order["ann_8"]["orderId"].asText(), "o2");
    EXPECT_FALSE(order["ann_8"].has("receipt"));
    EXPECT_FALSE(order["ann_8"].has("signature"));
}

TEST_F(AccountTest, BeaconIsSentFiveTimesAtMostAndOnlyByReleaseBuilds) {
    buildSettings().BUILDVER = true;  // as a release build is, whatever a test before left
    trackMod::sceneTrack(2000);
    int sends = 0;
    // Each failed answer makes the beacon queue its next try, so the loop ends by itself once the
    // tries are used up.
    for (; !posts.empty(); ++sends) {
        const auto request = answer({.isError = true});
        EXPECT_THAT(request.url, testing::EndsWith("/track/1001/1"));
        EXPECT_THAT(request.body,
                    testing::EndsWith("&trackId=2000&projectId=1&deviceOS=Android1.0&deviceType=Desktop"));
    }
    EXPECT_EQ(sends, 5);
    // Outside a release build nothing is queued at all, not even a first try.
    buildSettings().BUILDVER = false;
    trackMod::sceneTrack(2000);
    EXPECT_TRUE(posts.empty());
}

// The account, tracking and activation services are sent the bare body; only the payment service is told its form.
TEST_F(AccountTest, OnlyThePaymentServiceIsToldTheFormOfItsBody) {
    // The beacon row needs this: without a release build it would send nothing, and the check for
    // an empty queue would stop the test.
    buildSettings().BUILDVER = true;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"account service", [] { accountData::getServerList([] {}); }},
        {"beacon", [] { trackMod::sceneTrack(2000); }},
        {"activation", [] { accountData::applicationStartActive(); }},
        {"WeChat Pay order", [] { ownPay::wechatPay([](const ChannelResult&) {}); }},
        {"UnionPay order", [] { ownPay::yinlianPay([](const ChannelResult&) {}); }},
    };
    for (const auto& [road, send] : cases) {
        // Drops the request of the row before, which was never answered, so that the front of the
        // queue is this row's own.
        posts.clear();
        send();
        ASSERT_FALSE(posts.empty()) << road;
        // The row's name decides what is expected: a new payment row must end in "order", and no
        // other row may.
        const bool isOrder = std::string_view(road).ends_with("order");
        EXPECT_EQ(posts.front().request.headers, isOrder ? accountNet::formContent : http::Headers()) << road;
    }
    posts.clear();
}

TEST_F(AccountTest, ActivationIsRepeatedUntilItGetsThrough) {
    accountData::applicationStartActive();
    answer({.isError = true});
    // The failed first try left the activation open, so the next start sends it again.
    accountData::applicationStartActive();
    // Any reply closes the activation, even one that is not JSON; the third start then sends
    // nothing.
    EXPECT_EQ(answer("anything").body, "idfa=" + device::id());
    accountData::applicationStartActive();
    EXPECT_TRUE(posts.empty());
}

TEST_F(AccountTest, SpinnerNeverOutlivesItsRemovalOrItsTimer) {
    // The count is taken when the lambda is made, so shown() gives only what has been added to the
    // stage since.
    const auto shown = [before = display::stage()->numChildren()] { return display::stage()->numChildren() - before; };
    accountTools::createLoding();
    // A second call must not stack a second spinner, as one cancelLoading has to clear the screen.
    accountTools::createLoding();
    EXPECT_EQ(shown(), 1);
    accountTools::cancelLoading();
    EXPECT_EQ(shown(), 0);

    accountTools::createLoding();
    // This takes the spinner's own timer as well. A spinner left without it could block the screen
    // for good, so it must be gone one frame later.
    timer::cancelAll();
    engine::step();
    EXPECT_EQ(shown(), 0);
}

}  // namespace

TEST_F(AccountTest, AgreementStripRisesOverTheFormsButThePasswordChange) {
    accountUi::showUserProtocol();
    const auto strip = display::stage()->children().back();
    const std::pair<const char*, accountUi::Screen (*)()> builders[] = {
        {"registration", accountUi::registerView},
        {"forgotten password", accountUi::forgetPwdView},
        {"password change", [] { return accountUi::modifyPwdView(); }},
        {"binding", [] { return accountUi::bindingView(); }},
    };
    for (const auto& [name, build] : builders) {
        // The cover goes on top of the strip, and the form is destroyed as soon as it is built.
        // The strip can then be the last child only if building the form raised it; without the
        // cover it would be on top in every case.
        const auto cover = display::newGroup();
        build()->destroy();
        const bool rises = display::stage()->children().back() == strip;
        EXPECT_EQ(rises, std::string_view(name) != "password change") << name;
        cover->removeSelf();
    }
}

TEST_F(AccountTest, ToastAndBannerKeepTheirSizesWhateverTheirTexts) {
    // Three lines in a box meant for one: the height must stay 80 and not follow the text.
    accountTools::showStateInfo("一\n二\n三");
    const auto toast = display::stage()->children().back()->asGroup();
    ASSERT_NE(toast, nullptr);
    EXPECT_DOUBLE_EQ(toast->children().front()->height(), 80);

    // A text wider than the screen keeps its size, and the box grows to it.
    accountTools::showStateInfo(std::string(60, 'W'));
    const auto wide = display::stage()->children().back()->asGroup();
    ASSERT_NE(wide, nullptr);
    const auto& box = wide->children().front();
    const auto& label = wide->children().back();
    // Scale 1 shows that the text was not shrunk to fit, although it is wider than the screen.
    EXPECT_DOUBLE_EQ(label->xScale, 1);
    EXPECT_GT(label->width(), SCREEN_W);
    EXPECT_DOUBLE_EQ(box->width(), label->width() + 50);

    // Twenty characters, the longest plain account name that the format check lets through.
    const std::string name = "abcdefghijklmnopqrst";
    accountTools::welcomeIntoGame(
        name, [] {}, [] {}, 300ms);
    const auto* banner = display::stage()->children().back()->asGroup();
    ASSERT_NE(banner, nullptr);
    // The banner holds several objects, so the name is found by its text and not by its place
    // among them.
    const auto written = std::ranges::find_if(banner->children(), [&](const auto& child) {
        const auto* text = dynamic_cast<const display::TextObject*>(child.get());
        return text && text->text() == name;
    });
    ASSERT_NE(written, banner->children().end());
    EXPECT_DOUBLE_EQ((*written)->xScale, 1);
}

// Each helper darkens by its own shade: the black shapes of the group it puts on the stage, as width and darkness.
TEST_F(AccountTest, EachHelperDarkensByItsOwnShade) {
    using Shades = std::vector<std::pair<double, double>>;
    const auto shadesOfLast = [] {
        Shades shades;
        display::forEachLeaf(display::stage()->children().back(), [&](display::DisplayObject& object) {
            const auto* shape = dynamic_cast<const display::ShapeObject*>(&object);
            // Only pure black that is not fully clear counts as a shade. The darkness is the
            // fill's alpha times the object's own, so a shade may set either.
            if (shape && shape->fill.r == 0 && shape->fill.g == 0 && shape->fill.b == 0 && shape->fill.a > 0)
                shades.emplace_back(shape->width(), shape->fill.a * shape->alpha);
        });
        return shades;
    };
    const std::pair<const char*, std::function<void()>> helpers[] = {
        {"spinner", [] { accountTools::createLoding(); }},
        {"alert", [] { accountTools::showEnterAlert({.str = "?"}); }},
        {"toast", [] { accountTools::showStateInfo("好"); }},
        {"cancel-payment alert", [] { accountTools::showPayAlert([] {}); }},
        {"agreement strip", [] { accountUi::showUserProtocol(); }},
    };
    // In the order of the helpers above, paired by index. The toast has only its box of 180 and no
    // shade across the screen, while the spinner has both a faint one and a darker square of 100.
    const Shades expected[] = {
        {{SCREEN_W, 0.1}, {100, 0.6}}, {{SCREEN_W, 0.3}}, {{180, 0.6}}, {{SCREEN_W, 0.1}}, {{SCREEN_W, 0.7}}};
    for (std::size_t helper = 0; helper < std::size(helpers); ++helper) {
        helpers[helper].second();
        EXPECT_EQ(shadesOfLast(), expected[helper]) << helpers[helper].first;
    }
    // The spinner of the first row is still on the stage under the others.
    accountTools::cancelLoading();
}

TEST_F(AccountTest, TestSwitchLinesEndWithBreaksThatDrawNothing) {
    const SdkConfig saved = sdkConfig();
    sdkConfig().OPENNEWTEST = sdkConfig().PAYTEST = true;
    accountUi::addTestAlert();
    // Put back before the first ASSERT, which would leave the test at once and pass the switches
    // on to later ones.
    sdkConfig() = saved;
    const auto* toast = display::stage()->children().back()->asGroup();
    ASSERT_NE(toast, nullptr);
    const auto* text = dynamic_cast<const display::TextObject*>(toast->children().back().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "新区测试未关闭\r\n支付测试未关闭\r\n");
    // The same words with bare line feeds serve as the measure: equal width and height mean that
    // the carriage returns take up no room. Both texts end in a break, so the last, empty line
    // counts the same in each.
    const auto fed = display::newText({.text = "新区测试未关闭\n支付测试未关闭\n", .size = 28, .align = Align::center});
    EXPECT_DOUBLE_EQ(text->width(), fed->width());
    EXPECT_DOUBLE_EQ(text->height(), fed->height());
}

TEST_F(AccountTest, CancelPaymentAlertDrawsNoOutline) {
    accountTools::showPayAlert([] {});
    int outlined = 0;
    // A std::function, so that the lambda can call itself for nested groups; an outline at any
    // depth is counted.
    const std::function<void(const display::DisplayObject&)> visit = [&](const display::DisplayObject& object) {
        const auto* shape = dynamic_cast<const display::ShapeObject*>(&object);
        if (shape && shape->strokeWidth > 0) ++outlined;
        if (const auto* group = object.asGroup()) {
            for (const auto& child : group->children()) visit(*child);
        }
    };
    visit(*display::stage()->children().back());
    EXPECT_EQ(outlined, 0);
}

TEST_F(AccountTest, ChannelCentresTitleStandsFiftyPointsBelowTheOwnCentres) {
    const std::function<std::optional<double>(const display::DisplayObject&)> titleY =
        [&](const display::DisplayObject& object) -> std::optional<double> {
        const auto* image = dynamic_cast<const display::ImageObject*>(&object);
        // The place is taken in screen coordinates, because the two titles may lie in groups that
        // are themselves moved; their own y values could not be compared.
        if (image && image->frame().name.find("loginTitle") != std::string::npos) return object.localToContent().y;
        if (const auto* group = object.asGroup()) {
            for (const auto& child : group->children()) {
                if (const auto found = titleY(*child)) return found;
            }
        }
        return std::nullopt;
    };
    accountUi::userCenterView([] {}, [] {});
    // Read before the second centre is built, since that one then becomes the last child of the
    // stage.
    const auto own = titleY(*display::stage()->children().back());
    accountUi::thirdUsercenterView([] {}, [](LoginChoice) {});
    const auto channel = titleY(*display::stage()->children().back());
    ASSERT_TRUE(own && channel);
    EXPECT_DOUBLE_EQ(*channel - *own, 50);
}
