// A chest claimed already is not asked for again: the player is told so.
#include "game/alliance/model/allnMysteryMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using MysteryChest = RequestTest;

TEST_F(MysteryChest, AClaimedChestSaysSoAndSendsNothing) {
    TbAllianceMember = {.AllianceId = "a", .AuthLv = 5, .MysteryReward = {1}};
    allnMysteryMod::initMysteryData();
    EXPECT_TRUE(allnMysteryMod::getChapterRewards(1, {}));
    EXPECT_FALSE(hasSent());
    EXPECT_THAT(shown(), testing::Contains("奖励已领取。"));
    allnMysteryMod::cleanMysteryData();
}

}  // namespace
