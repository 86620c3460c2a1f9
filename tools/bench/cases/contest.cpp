/*
 * Measures a running contest on the map and its closing ceremony. Both cases first write the
 * contest into the game state of the rig's server, then enter it and wait until the map exists.
 * The map case also keeps march lines coming while the map is flung.
 */
#include "base/value.h"
#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/contest/model/pvpMod.h"
#include "game/contest/sceneNames.h"
#include "game/contest/screens/contestEffects.h"
#include "game/contest/screens/contestScene.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr int manorCount = 25;
constexpr int lineCount = 10;
constexpr int framesPerFling = 50;
/// A march line walks for three seconds.
constexpr int framesPerWave = 180;

/// A running hegemony in which rivals hold every manor.
void holdEveryManor(drive::Rig& rig) {
    Value& state = rig.server().game().hidden["Contests"]["Hegemony"];
    // Started a minute ago and ending in half an hour, the contest counts as running while it is
    // entered and measured.
    state["StartTime"] = common::secToDate(serverClock::now() - 60);
    state["EndTime"] = common::secToDate(serverClock::now() + 1800);
    state["Affirmed"] = 1;
    Value manors = Value::list();
    for (int id = 1; id <= manorCount; ++id) {
        manors.editItems().push_back(Value{
            {"ManorId", id},
            {"Status", 2},
            {"Extra", {{"Owner", "rival-" + std::to_string(id % 3)}, {"NickName", "萧不凡"}, {"ShortName", "青龙"}}},
            {"BeOccupyTime", common::secToDate(serverClock::now() - 5)},
            {"ManorNum", 600},
            {"HomeNum", 200},
            {"Buff", {{"Score", 2}, {"ScoreEndTime", common::secToDate(serverClock::now() + 900)}}}});
    }
    state["Manors"] = manors;
}

ContestMap shownMap() {
    const auto scene = pvpMod::getPvpScene().as<ContestScene>();
    // Null as long as the contest scene is not the one shown, which is what the waits below test
    // for.
    return scene ? scene->map() : nullptr;
}

/// Ten attacks under way, from all over the map.
void sendLines(const ContestMap& map) {
    for (int line = 0; line < lineCount; ++line) {
        // As 7 and 25 share no factor, the ten targets differ: 1, 8, 15, 22, 4, 11, 18, 25, 7, 14.
        const int target = 1 + (line * 7) % manorCount;
        ManorAttack attack;
        attack.ManorId = target;
        attack.Status = ManorStatus::held;
        attack.RoleGuid = "rival-1";
        if (line % 2 == 0) attack.LeaveManor = 1 + (line * 3 + 5) % manorCount;
        map->createMapLine(target, attack);
    }
}

void fling(int frame) {
    constexpr int fingerFrames = 6;
    const int step = frame % framesPerFling;
    const double way = frame / framesPerFling % 2 == 0 ? -1 : 1;
    // By step 6 the finger is 240 across and 300 down from the centre, or as far the opposite way;
    // later steps post nothing.
    const Point finger = SCREEN_CENTER + Point{40, 50} * (way * step);
    if (step == 0) input::postTouch(TouchPhase::began, finger);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

void measureMap() {
    drive::Rig rig;
    rig.logIn("midgame");
    holdEveryManor(rig);
    // The timing takes in the frames stepped until the map exists, not just the call that enters.
    const auto entering = bench::workOf([&] {
        contestScenes::enterContest(ContestKind::hegemony);
        rig.waitUntil([] { return bool(shownMap()); });
    });
    rig.wait(2s);
    const auto map = shownMap();
    sendLines(map);
    rig.wait(200ms);
    const auto frames = bench::measure(12 * framesPerFling, [&map](int frame) {
        // Frame 0 is left out because a wave was sent just before measuring; over 600 frames new
        // ones follow at 180, 360 and 540.
        if (frame > 0 && frame % framesPerWave == 0) sendLines(map);
        fling(frame);
        engine::step();
    });
    bench::report("entering the running contest", double(entering.count()), 300, "ms");
    bench::reportFrames("contest map flung, 25 manors held, ten march lines", frames, 2ms, 3);
}

void measureCeremony() {
    drive::Rig rig;
    rig.logIn("midgame");
    holdEveryManor(rig);
    contestScenes::enterContest(ContestKind::hegemony);
    rig.waitUntil([] { return bool(shownMap()); });
    rig.wait(2s);
    // The closing reply is built here and handed straight to the effect, so the ceremony does not
    // wait for the contest to run out.
    ContestReply ended;
    ended.ActivityStatus = ContestStatus::ended;
    ended.RoleRank = 3;
    ended.AllianceRank = 2;
    ended.AllianceFirst = "青龙会";
    ended.RoleFirst = "萧不凡";
    ended.RoleFirstHead = 3;
    pvpUi::showHegemonyEndEffect(ended);
    rig.wait(3s);
    const auto frames = bench::measure(300, [](int) { engine::step(); });
    bench::reportFrames("contest end ceremony, 18 stars and three masks", frames, 2ms, 3);
}

const bench::Case mapCase{"contest.map", measureMap};
const bench::Case ceremonyCase{"contest.ceremony", measureCeremony};

}  // namespace
