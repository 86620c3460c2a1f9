#include "core/event/listening.h"

#include <gtest/gtest.h>

#include "game/pets/model/events.h"
#include "platform/engine.h"

namespace {

class Listening : public testing::Test {
protected:
    void TearDown() override {
        eventManager::clean();
        engine::shutDown();
    }

    /// Adds a listener under a fresh owner.
    void listen() {
        eventManager::addEventListener(events::petLevelUp, listening.start(screen), [this] { ++heard; });
    }

    static void dispatch() { eventManager::dispatchEvent(events::petLevelUp, {.beastId = "1"}); }

    Group screen = display::newGroup();
    eventManager::Listening listening;
    int heard = 0;
};

TEST_F(Listening, ListenersEndWhenStoppedAndAStartReplacesTheLastOnes) {
    listen();
    dispatch();
    EXPECT_EQ(heard, 1);

    listening.stop();
    dispatch();
    EXPECT_EQ(heard, 1);

    listen();
    listen();  // a second start without a stop leaves one listener, not two
    dispatch();
    EXPECT_EQ(heard, 2);

    // The screen's own removal ends them too, and a stop afterwards is harmless.
    display::remove(Object(screen));
    dispatch();
    listening.stop();
    EXPECT_EQ(heard, 2);
}

}  // namespace
