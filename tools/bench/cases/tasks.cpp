/*
 * Measures the achievements list as it opens and scrolls, the guide's spotlight under taps, and
 * the task hook's work on a reply. Each case logs a rig in first and only then puts its own rows
 * or guide in place. The scrolling and tapping cases post touches by frame number and then step
 * the engine, which makes the input the same in every run.
 */
#include <fmt/format.h>

#include "core/runtime/runtime.h"
#include "game/tasks/model/achievementRecords.h"
#include "game/tasks/model/achievementTables.h"
#include "game/tasks/model/guideMod.h"
#include "game/tasks/model/taskHook.h"
#include "game/tasks/model/taskRecords.h"
#include "game/tasks/model/taskTables.h"
#include "game/tasks/sceneNames.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr int framesPerFling = 40;
constexpr int tasksOfEachKind = 100;
constexpr int hookRuns = 2000;

// A fling lasts 40 frames: the finger goes down at y 620, moves 60 a frame and lifts in frame 6 at
// y 980. Frames 7 to 39 post nothing, leaving the list to itself. Frame 40 starts again at 620 the
// other way, and that finger lifts at 260.
void fling(int frame) {
    constexpr int fingerFrames = 6;
    const int step = frame % framesPerFling;
    const double way = frame / framesPerFling % 2 == 0 ? 1 : -1;
    const Point finger = Point{HALF_W, 620} + Point{0, 60} * (way * step);
    if (step == 0) input::postTouch(TouchPhase::began, finger);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

/// Every kind of achievement, half of them with a stage to claim.
void giveEveryAchievement() {
    runtime::data::TbAchievement.clear();
    for (const auto& type : getSetting::TcAchievementType) {
        // The remainders make the rows differ: TypeId 4 gets GetAward 1 and Get 0, TypeId 5 gets 2
        // and 1.
        runtime::data::TbAchievement[type.TypeId] = {.GetAward = type.TypeId % 3, .Get = type.TypeId % 2};
    }
}

void openAchievements() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    giveEveryAchievement();
    const auto opening = bench::timeOf([&] {
        taskScenes::mission.show({.showTabId = 3});
        engine::step();
    });
    rig.wait(2s);
    const auto frames = bench::measure(4 * framesPerFling, [](int frame) {
        fling(frame);
        engine::step();
    });
    bench::report(fmt::format("opening the achievements of {} kinds", runtime::data::TbAchievement.size()),
                  opening.count(), 16, "ms");
    bench::reportFrames("achievements of every kind, scrolled", frames, 2ms, 3);
}

/// The tutorial points at the training hall's plot; taps beside it flash the spotlight over the home map.
void flashSpotlight() {
    constexpr int framesPerFlash = 60;
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    guideMod::forceGuide(2);
    rig.wait(2s);
    // Four taps of 60 frames each: down in the first frame, up in the second, and 58 frames
    // without input after it.
    const auto frames = bench::measure(4 * framesPerFlash, [](int frame) {
        const Point beside{500, 300};
        if (frame % framesPerFlash == 0) input::postTouch(TouchPhase::began, beside);
        if (frame % framesPerFlash == 1) input::postTouch(TouchPhase::ended, beside);
        engine::step();
    });
    guideMod::clean();
    bench::reportFrames("the spotlight's flash over the home map", frames, 2ms, 3);
}

/// The table's rows in turn, again from the first when it has fewer.
Rows<TaskRecord> tasksOf(const DesignTable<TaskRow>& table, const std::string& prefix) {
    Rows<TaskRecord> tasks;
    // The outer loop starts the table over and the inner check stops in mid-pass at 100, so the
    // table needs at least one row. With 30 rows, tasks 0, 30, 60 and 90 share the first row's
    // TaskId but keep their own Ids.
    while (std::ssize(tasks) < tasksOfEachKind) {
        for (const auto& row : table) {
            if (std::ssize(tasks) == tasksOfEachKind) break;
            tasks.push_back(makeRow(TaskRecord{.Id = fmt::format("{}-{}", prefix, tasks.size()), .TaskId = row.Id}));
        }
    }
    return tasks;
}

/// The hook looks at nearly every reply: here a build's, with 200 tasks running.
void runTaskHook() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    runtime::data::TbHomeTask = tasksOf(getSetting::TcHomeTask, "home");
    runtime::data::TbDailyTask = tasksOf(getSetting::TcDailyTask, "daily");
    taskMod::init();
    const Value request{{"Position", 114}, {"BuildingType", 5}};
    const Value reply{{"Stat", 0}, {"UpgradeEndTime", "2024-05-15 10:01:00"}};
    // The 2000 runs are timed together and the sum divided: 200 ms in all gives 0.1 ms a run,
    // which just meets the limit.
    const auto work = bench::workOf([&] {
        for (int run = 0; run < hookRuns; ++run) {
            taskMod::activate({.actionId = 10101, .postData = request, .responseData = reply});
        }
    });
    bench::report(fmt::format("the task hook on a reply, {} tasks",
                              runtime::data::TbHomeTask.size() + runtime::data::TbDailyTask.size()),
                  work.count() / hookRuns, 0.1, "ms");
}

const bench::Case achievementsCase{"tasks.achievements", openAchievements};
const bench::Case spotlightCase{"tasks.spotlight", flashSpotlight};
const bench::Case hookCase{"tasks.hook", runTaskHook};

}  // namespace
