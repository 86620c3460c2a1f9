#include "game/world/model/actions.h"
#include "platform/clock.h"
#include "tests/support/requestTest.h"

namespace {

using AreaFetch = RequestTest;

void fetch(int x) {
    worldActions::fetchArea.exchange({.X = x, .Y = 1}, [](const Value&) {});
}

void pass(Millis span) {
    for (Millis passed{}; passed < span; passed += 100ms) engine::step(100ms);
}

// While a fetch of the last 4 s is unanswered the next waits 3 s, and a newer one takes the waiting one's place; an
// answer opens the way again at once.
TEST_F(AreaFetch, IsHeldBackWhileTheLastOneIsUnanswered) {
    deviceClock::useVirtual(1'800'000'000);
    fetch(1);
    fetch(2);
    pass(1s);
    fetch(3);
    answer(R"({"actionId": 10701, "X": 1})");
    pass(2900ms);
    EXPECT_FALSE(hasSent()) << "a held fetch waits 3 s from its own call";
    pass(200ms);
    answer(R"({"X": 3})");
    pass(5s);
    EXPECT_FALSE(hasSent()) << "the newer call took the place of the held one";

    fetch(4);
    answer(R"({"X": 4})");
    fetch(5);
    answer(R"({"X": 5})");
}

}  // namespace
