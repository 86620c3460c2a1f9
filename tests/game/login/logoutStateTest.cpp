#include "core/globals.h"
#include "game/login/model/loginMod.h"
#include "game/mail/model/reportDetails.h"
#include "game/mail/model/reportRecords.h"
#include "platform/shapes.h"
#include "tests/core/coreTest.h"

namespace {

using namespace runtime::data;

class LogoutState : public CoreTest {
protected:
    void TearDown() override {
        loginMod::handleLogout();
        CoreTest::TearDown();
    }
};

// A logout forgets the session, the map's view, the screen flags and every counter of the mail and the reports, and
// leaves the cipher key, the unread counters that the next login reply sets and the loading screen's flag alone.
TEST_F(LogoutState, ForgetsTheSessionAndTheCountersButKeepsWhatTheNextLoginSets) {
    runtime::afterLoginSecond = 5000;
    runtime::alreadyLogin = true;
    runtime::sessionId = "session";
    runtime::httpUrl = "http://game";
    runtime::SK = "key";
    runtime::worldMap = {.curX = 4, .curY = 7, .initHorizonData = true};
    runtime::ui.reportListIsGet = true;
    runtime::ui.mailListIsGet = true;
    runtime::ui.hasLoadPlayerData = true;
    runtime::ui.unreadReportNum = 6;
    runtime::ui.unreadBattleMailNum = 2;
    runtime::ui.isSignInToday = 1;
    runtime::ui.hasLoadingImg = true;
    runtime::mail = {.unreadNum = 3, .mailNum = 8};
    runtime::report = {.unreadNum = 1, .reportNum = 9};
    TbSpyReport.push_back(makeRow<SpyReport>({}));
    TbBattleReport.push_back(makeRow<BattleReport>({}));
    TbReturnReport.push_back(makeRow<ReturnReport>({}));
    TbCollectReport.push_back(makeRow<CollectReport>({}));
    TbMonsterReport.push_back(makeRow<MonsterReport>({}));

    loginMod::handleLogout();

    EXPECT_EQ(runtime::afterLoginSecond, 0);
    EXPECT_FALSE(runtime::alreadyLogin);
    EXPECT_TRUE(runtime::sessionId.empty());
    EXPECT_TRUE(runtime::httpUrl.empty());
    EXPECT_EQ(runtime::SK, "key");
    EXPECT_EQ(runtime::worldMap.curX, -1);
    EXPECT_EQ(runtime::worldMap.curY, -1);
    EXPECT_FALSE(runtime::worldMap.initHorizonData);
    EXPECT_FALSE(runtime::ui.reportListIsGet);
    EXPECT_FALSE(runtime::ui.mailListIsGet);
    EXPECT_FALSE(runtime::ui.hasLoadPlayerData);
    EXPECT_EQ(runtime::mail.unreadNum, 0);
    EXPECT_EQ(runtime::mail.mailNum, 0);
    EXPECT_EQ(runtime::report.unreadNum, 0);
    EXPECT_EQ(runtime::report.reportNum, 0);
    EXPECT_TRUE(TbSpyReport.empty());
    EXPECT_TRUE(TbBattleReport.empty());
    EXPECT_TRUE(TbReturnReport.empty());
    EXPECT_TRUE(TbCollectReport.empty());
    EXPECT_TRUE(TbMonsterReport.empty());

    EXPECT_EQ(runtime::ui.unreadReportNum, 6);
    EXPECT_EQ(runtime::ui.unreadBattleMailNum, 2);
    EXPECT_EQ(runtime::ui.isSignInToday, 1);
    EXPECT_TRUE(runtime::ui.hasLoadingImg);
    runtime::ui = {};
    runtime::SK.clear();
}

// The shared layer is emptied of everything on it, itself kept, and a logout before any login does no harm.
TEST_F(LogoutState, EmptiesTheSharedLayerAndKeepsIt) {
    loginMod::handleLogout();
    const auto layer = globalGroup();
    const auto page = display::newGroup(layer);
    display::newRect(page, SCREEN_CENTER, {10, 10});
    display::newRect(layer, SCREEN_CENTER, {10, 10});

    loginMod::handleLogout();
    EXPECT_EQ(globalGroup(), layer);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(page->parent(), nullptr);
}

}  // namespace
