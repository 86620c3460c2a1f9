#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/dungeon/model/localDungeonView.h"
#include "game/world/model/mapDataMod.h"
#include "platform/timer.h"
#include "tests/support/requestTest.h"

namespace {

using namespace localDungeonMod;

class Prologue : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        localDungeonView::showMask = [this] { ++masks; };
        localDungeonView::removeMask = [] {};
        localDungeonView::showDialogRow = [this](DialogRow row) { lines.push_back(row.Content); };
        localDungeonView::removeSpeechBox = [] {};
        localDungeonView::forgetPortraits = [] {};
        localDungeonView::setIsShowTaskPanel = [](bool) {};
    }

    void TearDown() override {
        cleanCfg();
        hookWiring::wireAll();
        RequestTest::TearDown();
    }

    int masks = 0;
    std::vector<std::string> lines;
};

// A server's instance may carry the field that starts the script: without the tables it must lay no mask.
TEST_F(Prologue, NothingStartsWhileTheScriptIsNotLoaded) {
    afterDataInit(1);
    EXPECT_EQ(masks, 0);
    EXPECT_TRUE(lines.empty());
    bool answered = false;
    localDungeonMarch(1, [&](const auto&) { answered = true; });
    EXPECT_FALSE(answered);
}

TEST_F(Prologue, OpensWithItsDialogAndLeavesOnlyTheSpeechBoxToTouch) {
    enterLocalDungeon(1);
    EXPECT_TRUE(checkDungeonIsDoing());
    EXPECT_EQ(masks, 1);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0], "山道上怎么这般多的喽啰？看来锦胜城出事了。");
    tapSpeechBox();
    tapSpeechBox();
    EXPECT_NE(lines.back().find("少侠留步"), std::string::npos);
    EXPECT_EQ(lines.size(), 3U);
    cleanCfg();
    EXPECT_FALSE(checkDungeonIsDoing());
    EXPECT_FALSE(getScript().dialogCfg.contains(0));
}

// A name that looks like the placeholder is shown as it stands, and the dialog goes on.
TEST_F(Prologue, TheLinesNameTheRoleAsItIsNamed) {
    for (const std::string name : {"{role_name}", "{role_name}{role_name}", "", "月"}) {
        runtime::data::Role.NickName = name;
        lines.clear();
        enterLocalDungeon(1);
        tapSpeechBox();
        tapSpeechBox();
        ASSERT_EQ(lines.size(), 3U) << name;
        EXPECT_EQ(lines.back(), name + "少侠留步！黑风寨纠集群匪围了锦胜城，城中守军快撑不住了！");
        cleanCfg();
    }
}

// Up to three marches may be out at once, and the list tells its rows apart by their ids.
TEST_F(Prologue, EachMarchOnAStrongholdHasItsOwnId) {
    enterLocalDungeon(1);
    std::vector<std::string> ids;
    for (int march = 0; march < 3; ++march) {
        localDungeonMarch(1, [&](const dungeonData::AttackReply& reply) {
            ids.push_back(reply.FightId);
            EXPECT_EQ(reply.ResponseId, 1);
            EXPECT_EQ(reply.EndTime, common::secToDate(serverClock::now() + 15));
        });
    }
    ASSERT_EQ(ids.size(), 3U);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
}

TEST_F(Prologue, TheHeadquartersFallsAndTheWholeArmyWalksBack) {
    enterLocalDungeon(1);
    const auto reply = getScript().dungeonBaseCfg.at(1);
    dungeonMod::initDungeonRuntime(reply);
    mapDataMod::initDungeonMapData();
    mapDataMod::saveDungeonMapData(reply);
    auto march = makeRow<DungeonMarch>({});
    march->Id = "m";
    march->TargetX = 6;
    march->TargetY = 6;
    march->ResponseId = 2;
    march->EndTime = serverClock::nowText();
    march->ArmyTypeList = {1, 0, 0, 0, 0, 0};
    march->ArmyNumList = {10, 0, 0, 0, 0, 0};
    int releases = 0;
    handleAfterLocalDungeonFight(march, [&] { ++releases; });
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(march->Status, enums::fightStatus::DUNGEON_RETURN);
    EXPECT_EQ(march->EndTime, common::secToDate(serverClock::now() + 20));
    EXPECT_EQ(mapDataMod::getPoint(6, 6)->discipleNum, 0);
    EXPECT_EQ(mapDataMod::getPoint(7, 7)->discipleNum, 1);
    dungeonMod::cleanDungeonRuntime();
}

}  // namespace
