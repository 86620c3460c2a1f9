/*
 * Pins down the second at which each timed job first asks the server. A starter fills its job's
 * table with an end time relative to now and returns a fresh poller; the loop runs that poller
 * once and looks for a request. Requests left over are then dropped, so that they don't count for
 * the next case.
 */
#include "game/hud/model/timedJobs.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/techRecords.h"
#include "game/world/model/watchTowerMod.h"
#include "tests/support/requestTest.h"

namespace {

using namespace runtime::data;

using TimedJobs = RequestTest;

// A study is over when its end time has come; a cure and a tower only once it has passed.
TEST_F(TimedJobs, AStudyIsAskedAtItsEndTimeACureAndATowerOnlyAfter) {
    const auto study = [](std::int64_t left) {
        TbTechLevel = {makeRow<Tech>({.TechId = 3, .TechLevel = 2, .IsDoingUpgrade = 1, .UpgradeEndTime = in(left)})};
        return timedJobs::newTechQueueItem();
    };
    const auto cure = [](std::int64_t left) {
        TbDiscipleCureQueue = {.Id = "cure-1", .EndTime = in(left)};
        return timedJobs::newDiscipleCureQueue();
    };
    const auto tower = [](std::int64_t left) {
        TbWatchTower = {makeRow<WatchTower>({.Id = "t1", .CompleteTime = in(left)})};
        return timedJobs::newTowerQueue();
    };
    struct Case {
        const char* job;
        std::function<timedJobs::Poller(std::int64_t)> start;
        std::int64_t secondsLeft;
        bool isAsked;
    };
    // The cases at 0 tell the two rules apart: at the very end time the study asks, while the cure
    // and the tower wait until -1.
    const Case cases[] = {{"study", study, 1, false}, {"study", study, 0, true},  {"cure", cure, 0, false},
                          {"cure", cure, -1, true},   {"tower", tower, 0, false}, {"tower", tower, -1, true}};
    for (const auto& [job, start, secondsLeft, isAsked] : cases) {
        start(secondsLeft)();
        EXPECT_EQ(hasSent(), isAsked) << job << " with " << secondsLeft << " s left";
        while (hasSent()) lose();
    }
}

}  // namespace
