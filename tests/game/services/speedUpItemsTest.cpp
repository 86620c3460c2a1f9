#include <gmock/gmock.h>

#include "game/role/model/buffRecords.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/tech.h"
#include "game/services/model/techMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;
using testing::Contains;
using testing::Not;

using SpeedUpItems = RequestTest;

// An item without a row of its own takes 300 s off. Items that reach the end finish the job with the reply's
// figures and say so; items that fall short only move the end, and say "加速成功".
TEST_F(SpeedUpItems, AStudyEndsAtTheRepliedLevelOnlyWhenTheItemsReachItsEnd) {
    table("TcTechnology", R"([{"TechId": 4, "MainType": 1, "TechName": "轻身术"}])");
    const struct {
        std::int64_t secondsLeft;
        std::int64_t items;
        int levelAfter;
        bool isStudying;
        const char* message;
    } cases[] = {
        {600, 2, 2, false, "轻身术升级到Lv.2"},
        {600, 1, 1, true, "加速成功"},
        {300, 1, 2, false, "轻身术升级到Lv.2"},
    };
    for (const auto& [secondsLeft, items, levelAfter, isStudying, message] : cases) {
        SCOPED_TRACE(secondsLeft * 10 + items);
        load(TbTechLevel, R"([{"TechId": 4, "TechLevel": 1}])");
        models::tech::studyTech(4, in(secondsLeft));
        bool isCalled = false;
        techMod::techStudySpeedUseItem(4, 999999, items, [&isCalled] { isCalled = true; });
        answer(R"({"ItemId": 999999, "Num": )" + std::to_string(items) + R"(, "TechId": 4})",
               R"({"Stat": 0, "NowLevel": 2, "BuffCache": {"MoveSpeed": {"AddValue": {"fixed": 0, "percent": 5}}}})");
        const auto study = techMod::getTechInfo(4);
        EXPECT_EQ(study->TechLevel, levelAfter);
        EXPECT_EQ(techMod::isStudying(4), isStudying);
        EXPECT_EQ(study->UpgradeEndTime, in(secondsLeft - 300 * items));
        EXPECT_EQ(runtime::tBuffCache.contains("MoveSpeed"), !isStudying);
        EXPECT_TRUE(isCalled);
        EXPECT_THAT(shown(), Contains(message));
        engine::shutDown();
        runtime::tBuffCache.clear();
    }
}

// Ingots finish the study; the ingots left are the reply's when it names them and stay as they were otherwise.
TEST_F(SpeedUpItems, IngotsFinishAStudyAndTakeTheRepliedBalanceOnly) {
    const struct {
        const char* reply;
        std::int64_t ingots;
    } cases[] = {{R"({"Stat": 0, "NowLevel": 3, "GameGold": 40})", 40}, {R"({"Stat": 0, "NowLevel": 3})", 100}};
    for (const auto& [reply, ingots] : cases) {
        SCOPED_TRACE(reply);
        Role.GameGold = 100;
        load(TbTechLevel, R"([{"TechId": 4, "TechLevel": 2}])");
        models::tech::studyTech(4, in(600));
        techMod::techStudySpeedUseGold(4, {});
        answer(R"({"TechId": 4})", reply);
        EXPECT_EQ(Role.GameGold, ingots);
        EXPECT_EQ(techMod::getTechInfo(4)->TechLevel, 3);
        EXPECT_FALSE(techMod::isStudying(4));
    }
}

// The start of a study appends its record at level 0 and takes what it needs, never below nothing.
TEST_F(SpeedUpItems, AStudyStartAppendsItsRecordAndPaysWithoutGoingBelowNothing) {
    Role.Gold = 50;
    Role.Wood = 500;
    techMod::techStudy(7, {100, 0, 200, 0, 0}, {});
    answer(R"({"TechId": 7})", R"({"Stat": 0, "UpgradeEndTime": ")" + in(90) + R"("})");
    const auto study = techMod::getTechInfo(7);
    ASSERT_TRUE(study);
    EXPECT_EQ(study->TechLevel, 0);
    EXPECT_TRUE(techMod::isStudying(7));
    EXPECT_EQ(study->UpgradeEndTime, in(90));
    EXPECT_EQ(Role.Gold, 0);
    EXPECT_EQ(Role.Wood, 300);

    // With the one place of the queue taken, a second start asks nothing of the server.
    techMod::techStudy(8, {}, {});
    EXPECT_FALSE(hasSent());
    EXPECT_THAT(shown(), Contains("当前研究队列已满。"));
}

// The cure is the same: items that reach its end cure the guards that the reply names.
TEST_F(SpeedUpItems, ACureEndsWithTheRepliedGuardsOnlyWhenTheItemsReachItsEnd) {
    const struct {
        std::int64_t secondsLeft;
        std::int64_t healthy;
        bool isRunning;
        const char* message;
    } cases[] = {{200, 6, false, "侍卫治疗完成!"}, {900, 0, true, "加速成功"}};
    for (const auto& [secondsLeft, healthy, isRunning, message] : cases) {
        SCOPED_TRACE(secondsLeft);
        load(TbDisciple, R"([{"DiscipleType": 2, "Count": 0, "RepairCount": 6, "Total": 0}])");
        load(TbDiscipleCureQueue,
             R"({"Id": "c1", "CureTypeList": [2], "CureNumList": [6], "EndTime": ")" + in(secondsLeft) + R"("})");
        discipleMod::discipleCureSpeedUseItem(999999, 1, {});
        answer(R"({"ItemId": 999999, "Num": 1})", R"({"Stat": 0, "CureDisciple": {"2": 6}})");
        EXPECT_EQ(logicMod::getDiscipleInfo(2)->Count, healthy);
        EXPECT_EQ(TbDiscipleCureQueue.isRunning(), isRunning);
        if (isRunning) {
            EXPECT_EQ(TbDiscipleCureQueue.EndTime, in(secondsLeft - 300));
        }
        EXPECT_THAT(shown(), Contains(message));
        engine::shutDown();
    }
}

}  // namespace
