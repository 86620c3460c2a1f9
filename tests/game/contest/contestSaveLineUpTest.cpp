#include "game/contest/model/pvpMod.h"
#include "game/contest/screens/contestScene.h"
#include "tests/support/requestTest.h"

namespace {

class ContestSaveLineUp : public RequestTest {
protected:
    void TearDown() override {
        pvpMod::cleanSave();
        RequestTest::TearDown();
    }
};

// Saving without confirmation: the saved line-up again sends nothing and says so; another one goes out unconfirmed,
// becomes the saved one and is toasted, and the step's close runs.
TEST_F(ContestSaveLineUp, TheSavedLineUpSendsNothingAndAnotherGoesOutUnconfirmed) {
    pvpMod::setPvpType(ContestKind::hegemony);
    pvpMod::setActivityId("77");
    const Formation saved{{.type = 2, .num = 30, .pos = 1}};
    pvpMod::setDisciple(saved);
    bool closed = false;
    pvpApplyDialog::saveLineUp(saved, [&closed] { closed = true; });
    EXPECT_FALSE(hasSent());
    EXPECT_THAT(shown(), testing::Contains("与之前阵容一致！"));
    EXPECT_FALSE(closed);

    const Formation other{{.type = 1, .num = 10, .pos = 1}, {.type = 2, .num = 30, .pos = 2}};
    pvpApplyDialog::saveLineUp(other, [&closed] { closed = true; });
    answer(R"({"actionId": 12203, "IsAffirm": 0})");
    EXPECT_THAT(shown(), testing::Contains("成功设置阵容！"));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(pvpMod::ifSameDisciple(other));
}

}  // namespace
