#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/account/channels/channelAdapter.h"
#include "game/account/model/entryMode.h"
#include "tests/game/account/accountTest.h"

namespace {

/// The channels answer only when the test does.
class ChannelStart : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        buildSettings().simulatesChannel = true;
    }

    static std::string operations() {
        std::string names;
        for (const auto& call : desktopChannel::takeCalls()) names += call.operation + " ";
        return names;
    }

    /// The channel's operations called within that time after its start, and within 20 ms more.
    static std::pair<std::string, std::string> around(const char* adapterName, Millis delay) {
        const auto adapter = createAdapter(fmt::format("sdks.sdkfunc.{}", adapterName));
        desktopChannel::takeCalls();
        adapter->init(EntryMode::loginScreen);
        engine::step(delay - 10ms);
        const auto before = operations();
        engine::step(20ms);
        return {before, operations()};
    }
};

// A timed start logs in once the configured wait is over; the Baidu channels always wait 4000 ms, and the
// yingyonghui channel logs in 500 ms after its start.
TEST_F(ChannelStart, EachChannelLogsInAfterItsOwnWait) {
    sdkConfig().INITTIME = 1234;
    for (const auto& [name, delay] : {std::pair{"sdk_360_android", 1234ms},
                                      {"sdk_baidu_android", 4000ms},
                                      {"sdk_baidu91", 4000ms},
                                      {"sdk_yingyonghui_android", 500ms}}) {
        SCOPED_TRACE(name);
        const auto [before, after] = around(name, delay);
        EXPECT_EQ(before.find("login"), std::string::npos) << before;
        EXPECT_NE(after.find("login"), std::string::npos) << after;
        engine::shutDown();
    }
}

}  // namespace

namespace {

// The channel's exit question: oppo ends the program 100 ms after a yes, uc on any answer, 360 only on a yes.
TEST_F(ChannelStart, EachChannelQuitsOnItsOwnAnswer) {
    struct Case {
        const char* name;
        int status;
        Millis after;
        bool quits;
    };
    for (const auto& one : {Case{"sdk_oppo_android", 0, 90ms, false}, Case{"sdk_oppo_android", 0, 110ms, true},
                            Case{"sdk_oppo_android", 1, 500ms, false}, Case{"sdk_uc_android", 3, 20ms, true},
                            Case{"sdk_360_android", 0, 20ms, true}, Case{"sdk_360_android", 1, 500ms, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", one.name, one.status, one.after.count()));
        const auto adapter = createAdapter(fmt::format("sdks.sdkfunc.{}", one.name));
        desktopChannel::takeCalls();
        adapter->appExit();
        const auto calls = desktopChannel::takeCalls();
        ASSERT_EQ(calls.size(), 1U);
        EXPECT_EQ(calls.front().operation, "exit");
        ASSERT_TRUE(calls.front().callback);
        calls.front().callback({.statusCode = one.status});
        for (Millis passed{}; passed < one.after; passed += 10ms) engine::step(10ms);
        EXPECT_EQ(engine::isQuitting(), one.quits);
        engine::shutDown();
    }
}

}  // namespace
