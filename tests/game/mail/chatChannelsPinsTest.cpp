/*
 * Checks what the chat sends for each channel and how it takes the replies. A test calls a chatMod
 * function, then names the request it expects and the reply to give, or loses the request.
 * Refusals made before sending show up as texts on screen with nothing sent, while a server's
 * refusal shows up in the prompts. The fixture counts the loading views and the offers to
 * reconnect, which is how quiet requests are told from ordinary ones.
 */
#include <gmock/gmock.h>

#include "game/alliance/model/allianceMod.h"
#include "game/mail/model/chatMod.h"
#include "game/rules/buildingRecords.h"
#include "tests/support/requestTest.h"

namespace {

using namespace chatMod;
using namespace testing;

class ChatChannels : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        runtime::data::Role.RoleGuid = "me";
        // The hook is called for hiding as well, so only the showing is counted.
        hooks.setLoadingView = [this](bool shown) { loadingViews += shown ? 1 : 0; };
        // The retry is dropped, so a lost request is counted but not sent again.
        hooks.offerReconnect = [this](const std::function<void()>&) { ++reconnects; };
    }

    static void hallAt(int level) {
        load(runtime::data::TbHomeBuilding,
             R"([{"Position": 105, "BuildingType": 1, "Level": )" + std::to_string(level) + "}]");
    }

    int loadingViews = 0;
    int reconnects = 0;
};

// Level 4 is refused and level 5 passes, so the bound itself is allowed.
TEST_F(ChatChannels, TheWorldTakesLinesFromTheHallsLevelOn) {
    hallAt(4);
    EXPECT_FALSE(sendMessage(ChatChannel::world, "好", 0, {}));
    EXPECT_THAT(shown(), Contains("正殿5级才能发言"));
    EXPECT_FALSE(hasSent());
    // The level comes before the other checks.
    EXPECT_FALSE(sendMessage(ChatChannel::world, "", 0, {}));
    EXPECT_FALSE(hasSent());

    hallAt(5);
    // The third argument goes out as LastMsg, here 3.
    EXPECT_TRUE(sendMessage(ChatChannel::world, "好", 3, {}));
    answer(R"({"actionId": 20101, "Rid": "me", "Channel": 1, "Content": "好", "LastMsg": 3})");
}

TEST_F(ChatChannels, AllianceLinesAreCheckedLastForTheMembership) {
    // With the hall at level 1 the complaints below are about the text, so the world's level rule
    // does not hold for the alliance.
    hallAt(1);
    std::string longLine;
    // These 101 characters are refused for their length although no alliance is loaded yet, which
    // shows that the membership is looked at later.
    for (int i = 0; i < 101; ++i) longLine += "字";
    EXPECT_FALSE(sendMessage(ChatChannel::alliance, longLine, 0, {}));
    EXPECT_THAT(shown(), Contains("字数超出上限"));
    EXPECT_FALSE(sendMessage(ChatChannel::alliance, " ", 0, {}));
    EXPECT_THAT(shown(), Contains("输入内容不能全为空格"));
    EXPECT_FALSE(hasSent());

    load(runtime::data::TbAlliance, R"({"Id": "a", "AllianceId": "a"})");
    load(runtime::data::TbAllianceMember, R"({"AllianceId": "a"})");
    // A full-width blank is content.
    EXPECT_TRUE(sendMessage(ChatChannel::alliance, "　", 8, {}));
    // sendMessage has already returned true by now: that means the line was sent, not that the
    // server took it. The refusal arrives afterwards as a prompt.
    answer(R"({"actionId": 20101, "Channel": 2, "Content": "　", "LastMsg": 8})", R"({"Stat": 1, "Info": "发送太快"})");
    EXPECT_THAT(prompts, ElementsAre("发送太快"));
}

TEST_F(ChatChannels, EachReadingAsksWithItsCursor) {
    int pages = 0;
    const auto count = [&](const auto&) { ++pages; };
    getNewestMessage(ChatChannel::world, 12, count);
    answer(R"({"actionId": 20107, "Rid": "me", "Channel": 1, "LastMsg": 12})");
    getNewestMessage(ChatChannel::alliance, 0, count);
    // A reply with Stat 1 does not reach the callback, and for these readings its Info is not
    // prompted either.
    answer(R"({"actionId": 20107, "Channel": 2, "LastMsg": 0})", R"({"Stat": 1, "Info": "silent"})");
    getPreMessage(ChatChannel::alliance, 40, count);
    answer(R"({"actionId": 20106, "Channel": 2, "FirstMsg": 40})");
    getNewestMessage(ChatChannel::expedition, 77, count);
    answer(R"({"actionId": 12611, "LastMsg": 77, "Count": 20})");
    getMessage(ChatChannel::alliance, count);
    answer(R"({"actionId": 20105, "Channel": 2})");
    getNewShowMessage(count);
    answer(R"({"actionId": 20104, "Rid": "me", "Channel": null, "LastMsg": null})", R"({"Stat": 1, "Info": "silent"})");
    // Six readings were made and two of them were refused, which leaves four calls.
    EXPECT_EQ(pages, 4);
    EXPECT_TRUE(prompts.empty());

    sendReport(ChatChannel::alliance, 91, enums::reportType::SPY_REPORT, count);
    answer(R"({"actionId": 20103, "Channel": 2, "ReportId": 91, "ReportType": )" +
               std::to_string(static_cast<int>(enums::reportType::SPY_REPORT)) + R"(, "LastMsg": 0})",
           R"({"Stat": 1, "Info": "silent"})");
    // The refused report adds no call, so the count stays at four.
    EXPECT_EQ(pages, 4);
    EXPECT_TRUE(prompts.empty());
}

// The polls and the ticker go without the loading view, and a lost poll or ticker offers no reconnection.
TEST_F(ChatChannels, PollsGoQuietly) {
    getNewestMessage(ChatChannel::world, 1, {});
    getPreMessage(ChatChannel::world, 1, {});
    getNewShowMessage({});
    getNewestMessage(ChatChannel::expedition, 1, {});
    EXPECT_EQ(loadingViews, 0);
    lose();
    answer("{}");
    lose();
    answer("{}");
    EXPECT_EQ(reconnects, 0);

    // An ordinary reading raises both counters, which proves that the zeros above do not come from
    // hooks that are never called.
    getMessage(ChatChannel::world, {});
    EXPECT_EQ(loadingViews, 1);
    lose();
    EXPECT_EQ(reconnects, 1);
}

}  // namespace
