/*
 * Feeds routing replies, payment settings and device details to sdkConfClass and checks what its
 * getters make of them. The contact and server tests hand a JSON reply to route() first and then
 * read the result, the latter after choosing a server with setSID. The payment and device tests
 * change the settings in place and ask again, so the answers must follow the current values.
 */
#include <gtest/gtest.h>

#include "core/buildSettings.h"
#include "game/account/model/sdkConfClass.h"
#include "platform/device.h"
#include "tests/game/account/accountTest.h"

namespace {

using RouteDataRules = AccountTest;

// The qq field is JSON text held inside a JSON string, so it takes a second parse: the list of
// "100" and "200" gives the group, then the service contact. Broken text, an object instead of a
// list, and null each empty both contacts, which also shows that nothing stays from the round
// before.
TEST_F(RouteDataRules, TheContactsAreTheTwoTextsOfTheirListOrElseEmpty) {
    for (const auto& [qq, group, service] : {std::tuple{R"("[\"100\", \"200\"]")", "100", "200"},
                                             {R"("[")", "", ""},
                                             {R"("{}")", "", ""},
                                             {"null", "", ""}}) {
        route(std::string(R"({"servers": [{"id": "1", "ZoneId": 7}], "qq": )") + qq + "}");
        EXPECT_EQ(sdkConfClass::getContactInfo().QQGroup, group) << qq;
        EXPECT_EQ(sdkConfClass::getContactInfo().QQ, service) << qq;
    }
}

// Only maintenance closes the selected server.
TEST_F(RouteDataRules, OnlyMaintenanceClosesTheSelectedServer) {
    for (const auto& [state, open] : {std::pair{0, 1}, {1, 1}, {2, 1}, {3, 0}}) {
        route(R"({"servers": [{"id": "1", "state": )" + std::to_string(state) + R"(}]})");
        sdkConfClass::setSID("1");
        EXPECT_EQ(sdkConfClass::serverState(), open) << state;
    }
}

TEST_F(RouteDataRules, TheActivationAndTrackingAddressesEndInTheGameAndTheRetailId) {
    const auto ending = sdkConfig().GAMEID + "/" + sdkConfClass::getRetailId();
    EXPECT_EQ(sdkConfClass::getAppStartActiveUrl(), buildSettings().activationServer + "/appad/" + ending);
    // Nothing is put between trackServer and the ending, whereas the activation address gets
    // /appad/ there.
    EXPECT_EQ(sdkConfClass::getSceneTrackUrl(), buildSettings().trackServer + ending);
}

// While the payment test is on, the retail entry's test amount is charged; only a store called "appStore" sells the
// Apple products.
TEST_F(RouteDataRules, ThePaymentTestChargesTheTestAmount) {
    sdkConfClass::setRechargeInfo({.rmb = 30, .productName = "pack"});
    EXPECT_EQ(sdkConfClass::getRechargeInfo().rmb, 30);
    sdkConfig().PAYTEST = true;
    // Held by reference, so the edits below reach the configuration that getRechargeInfo reads: 30
    // becomes 0.01, then 30 again once the entry has no test amount, although PAYTEST is still on.
    auto& entry = sdkConfig().RETAILIDS[sdkConfClass::getRetailId()];
    entry.testAmount = 0.01;
    EXPECT_EQ(sdkConfClass::getRechargeInfo().rmb, 0.01);
    entry.testAmount.reset();
    EXPECT_EQ(sdkConfClass::getRechargeInfo().rmb, 30);

    // Comparing addresses requires the getter to return the configured list itself, not a copy.
    EXPECT_EQ(&sdkConfClass::getProductList("appStore"), &sdkConfig().APPLEPRODUCTLIST);
    EXPECT_EQ(&sdkConfClass::getProductList("apple"), &sdkConfig().GOOGLEPRODUCTLIST);
    EXPECT_EQ(&sdkConfClass::getProductList("google"), &sdkConfig().GOOGLEPRODUCTLIST);
}

// Android and Windows name the device by its own id; elsewhere the advertising id stands in while tracking allows it.
TEST_F(RouteDataRules, TheDeviceIsNamedByItsAdvertisingIdOnlyWhereTrackingAllowsIt) {
    for (const auto& [platform, advertising, usesAdvertising] : {std::tuple{"Android", true, false},
                                                                 {"Win", true, false},
                                                                 {"iPhone OS", true, true},
                                                                 {"iPhone OS", false, false},
                                                                 {"Mac OS X", true, true}}) {
        device::setInfo({.platformName = platform,
                         .advertisingId = advertising ? std::optional<std::string>("ad-1") : std::nullopt});
        EXPECT_EQ(sdkConfClass::getDeiceID(), usesAdvertising ? "ad-1" : device::id()) << platform << advertising;
    }
}

}  // namespace
