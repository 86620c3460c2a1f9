#include <gtest/gtest.h>

#include "app/wiring.h"
#include "base/fault.h"

namespace {

// A test that provokes a fault on purpose collects it with fault::take().
class FailOnFaults : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& message : fault::take()) ADD_FAILURE() << "fault: " << message;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The models' requests reach the real screens, as in the game.
    app::wireScreens();
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnFaults);
    return RUN_ALL_TESTS();
}
