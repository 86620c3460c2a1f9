#include <gtest/gtest.h>

#include "game/common/model/show.h"
#include "game/hud/model/marchPushes.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;
using enum enums::fightStatus;

class HudGarrisonPush : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        wiredMessage_ = show::message;
        show::message = [this](std::string text) { messages.push_back(std::move(text)); };
        role.RoleGuid = "role-1";
    }

    void TearDown() override {
        show::message = wiredMessage_;
        ModelTest::TearDown();
    }

    std::vector<std::string> messages;

private:
    decltype(show::message) wiredMessage_;
};

// The own garrison sent back by its host turns home now, until the time pushed, and the toast names its tile with no
// blanks; an ally who withdraws his garrison is named in the toast, and his march turns home the same way.
TEST_F(HudGarrisonPush, AGarrisonSentBackTurnsHomeAndIsToldOf) {
    TbFightRecord = {makeRow<FightRecord>(
        {.Id = "own", .Status = DEFEND, .TargetX = 120, .TargetY = 45, .StartTime = in(-600), .EndTime = in(-300)})};
    marchPushes::onGarrisonLeft({.OwnerId = "role-1", .FightId = "own", .ReturnTime = in(90)});
    EXPECT_EQ(TbFightRecord[0]->Status, RETURN);
    EXPECT_EQ(TbFightRecord[0]->StartTime, in(0));
    EXPECT_EQ(TbFightRecord[0]->EndTime, in(90));

    TbFriendFight = {makeRow<IncomingMarch>({.Id = "ally", .Status = DEFEND, .Name = "燕归南", .ET = in(-300)})};
    marchPushes::onGarrisonLeft({.OwnerId = "neighbour-1", .FightId = "ally", .ReturnTime = in(60)});
    EXPECT_EQ(TbFriendFight[0]->Status, RETURN);
    EXPECT_EQ(TbFriendFight[0]->ST, in(0));
    EXPECT_EQ(TbFriendFight[0]->ET, in(60));
    EXPECT_EQ(messages, (std::vector<std::string>{"(120,45)的驻军被遣返", "燕归南的驻军被撤回"}));
}

}  // namespace
