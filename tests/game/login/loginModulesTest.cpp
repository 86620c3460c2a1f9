#include "game/login/model/loginMod.h"
#include "game/world/model/cfgTransMod.h"
#include "tests/core/coreTest.h"

namespace {

class LoginModules : public CoreTest {
protected:
    void TearDown() override {
        loginMod::handleLogout();
        CoreTest::TearDown();
    }
};

// Applying a login starts the feature modules, the index of the world's bandit forts by tile among them.
TEST_F(LoginModules, ALoginIndexesTheWorldsForts) {
    loginMod::handleLogin({{"Rid", "role-1"}, {"RoleData", parse("{}")}});
    const auto& forts = cfgTransMod::getMapDungeonFort();
    ASSERT_FALSE(forts.empty());
    for (const auto& [tile, fort] : forts) EXPECT_EQ(tile, (MapTile{fort.X, fort.Y})) << fort.Name;
}

}  // namespace
