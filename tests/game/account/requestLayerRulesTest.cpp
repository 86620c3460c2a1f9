#include <gtest/gtest.h>

#include "game/account/model/accountNet.h"
#include "platform/inspect.h"
#include "tests/game/account/accountTest.h"

namespace {

using RequestLayer = AccountTest;

std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
    return names;
}

bool isShown(std::string_view name) {
    const auto names = shownNames();
    return std::ranges::find(names, name) != names.end();
}

// An empty value still travels as its name and "="; a value's own "&" and "=" are escaped like the separators.
TEST_F(RequestLayer, EveryValueTravelsAndOnlyTheOuterFormEscapes) {
    accountNet::networkRequest({.actionId = 7, .data = {{"Empty", ""}, {"Odd", "a&b=c"}}});
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts.front().request.body, "d=ActionId%3D7%26Empty%3D%26Odd%3Da%26b%3Dc%26Sign%3D");
    posts.clear();
}

// With the standard alerts, a refusal shows its reason under one button, and a lost answer offers to try again, which
// sends the same request.
TEST_F(RequestLayer, TheStandardAlertsTellARefusalAndOfferARetry) {
    int refused = 0;
    int lost = 0;
    const accountNet::Request request{.actionId = 6,
                                      .data = {{"RetailId", 1}},
                                      .failListener = [&](const Value&) { ++refused; },
                                      .netErrorListener = [&] { ++lost; }};
    accountNet::networkRequest(request);
    answer(R"({"Stat": 3, "Info": "账号被封"})");
    EXPECT_TRUE(isShown("账号被封"));
    EXPECT_EQ(refused, 1);
    display::stage()->children().back()->removeSelf();

    accountNet::networkRequest(request);
    const auto first = answer({.isError = true});
    EXPECT_TRUE(isShown("网络连接失败, 请重新连接"));
    EXPECT_TRUE(isShown("sdks/accountSys/image/cancel.png"));
    EXPECT_EQ(lost, 1);
    tapOk();
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts.front().request.body, first.body);
    answer(R"({"Stat": 0})");
}

// A request that shows its own messages is silent on every failure but the spinner's going.
TEST_F(RequestLayer, ARequestWithItsOwnMessagesFailsSilently) {
    const auto before = display::stage()->numChildren();
    accountNet::networkRequest({.actionId = 6, .isDefErrAlert = true});
    answer(R"({"Stat": 3, "Info": "账号被封"})");
    accountNet::networkRequest({.actionId = 6, .isDefErrAlert = true});
    answer({.isError = true});
    engine::step();
    EXPECT_EQ(display::stage()->numChildren(), before);
}

}  // namespace
