#include <gmock/gmock.h>

#include "base/fault.h"
#include "core/hooks.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Hooks, AnUnwiredCallIsAFaultUnlessTheHookIsQuiet) {
    const Hook<int(int)> neverCalled;
    const Hook<int(int)> unanswered;
    const Hook<void()> quiet{hookWiring::Unwired::quiet};

    EXPECT_EQ(unanswered(4), 0);
    const auto faults = fault::take();
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_THAT(faults[0], HasSubstr("nothing wired"));
    EXPECT_THAT(faults[0], HasSubstr("hooksTest.cpp"));

    quiet();
    EXPECT_THAT(fault::take(), IsEmpty());

    Hook<int(int)> wired;
    wired = [](int value) { return value * 2; };
    EXPECT_EQ(wired(4), 8);
    EXPECT_TRUE(wired.isWired());
    EXPECT_FALSE(neverCalled.isWired());
    EXPECT_THAT(hookWiring::unwired(), ElementsAre(HasSubstr("hooksTest.cpp"), HasSubstr("hooksTest.cpp")));
}

// The screens' files are linked into the tests as into the game, and their answers are wired at the start.
TEST(Hooks, EveryHookThatAModelAsksIsAnswered) {
    EXPECT_THAT(hookWiring::unwired(), IsEmpty());
}

}  // namespace
