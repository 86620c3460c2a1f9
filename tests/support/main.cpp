#include <gtest/gtest.h>

#include <utility>

#include "app/wiring.h"
#include "base/fault.h"
#include "core/event/eventManager.h"
#include "core/event/listenerCount.h"
#include "core/net/pushMod.h"
#include "game/account/model/sdkConfig.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace {

// A test that provokes a fault on purpose collects it with fault::take().
class FailOnFaults : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& message : fault::take()) ADD_FAILURE() << "fault: " << message;
    }
};

// All the tests share one process: what one leaves running would run on in the next, so its fixture must stop it.
// The test that leaves it fails, and it is stopped here so that the next one starts clean.
class FailOnLeftovers : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const std::pair<const char*, std::size_t> left[] = {
            {"timers", timer::count()},
            {"tweens", tween::count()},
            {"input listeners", input::listenerCount()},
            {"event listeners", eventManager::listenerCount()},
            {"push listeners", pushMod::listenerCount()},
            {"requests awaiting a reply", http::pending()},
        };
        bool leftSome = false;
        for (const auto& [what, count] : left) {
            if (count == 0) continue;
            ADD_FAILURE() << "left behind: " << count << " " << what;
            leftSome = true;
        }
        if (!leftSome) return;
        engine::shutDown();
        eventManager::clean();
        pushMod::clean();
    }
};

// The account configuration is one for the process, and what it switches on (the scene tracking, a test payment) acts
// in every later test: a fixture that lets the game change it puts the shipped one back.
class FailOnChangedConfig : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        if (sdkConfig() == shipped_) return;
        ADD_FAILURE() << "left behind: a changed account configuration";
        sdkConfig() = shipped_;
    }

    const SdkConfig shipped_ = sdkConfig();
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The models' requests reach the real screens, as in the game.
    app::wireScreens();
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FailOnFaults);
    listeners.Append(new FailOnLeftovers);
    listeners.Append(new FailOnChangedConfig);
    return RUN_ALL_TESTS();
}
