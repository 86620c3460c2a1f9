// The dungeon's map with the marches of a full instance, the prologue at its busiest, and the world boss's panel.
#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/dungeonRecords.h"
#include "game/dungeon/model/localDungeonMod.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/dungeon/sceneNames.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/window.h"
#include "standin/game.h"
#include "standin/server.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

// Counts the strongholds, the marches against them and the raids from them alike. The places
// worked out in busyDungeon are distinct for up to ten; an eleventh would fall on a place already
// taken.
constexpr int marchCount = 10;
constexpr int framesPerDrag = 40;

std::string inSeconds(int seconds) {
    // Counted from the server's clock, so a negative offset gives a moment already past: -60 is a
    // minute ago.
    return common::secToDate(serverClock::now() + seconds);
}

/// A dungeon whose own stronghold has ten marches out and whose enemies are on their way.
DungeonReply busyDungeon() {
    DungeonReply reply;
    reply.DungeonId = "bench";
    reply.MapStyle = 1;
    reply.FriendArmyTotalNum = 5000;
    reply.EnemyArmyTotalNum = 5000;
    reply.OutArmyNum = marchCount;
    reply.DungeonStartTime = inSeconds(-60);
    reply.DungeonEndTime = inSeconds(1800);
    reply.SelfNpcData = {.Id = "own", .X = 10, .Y = 10, .Level = 5, .ImageType = 1, .ImageId = 12, .Leadership = 500};
    reply.SelfNpcData.DiscipleData = {{1, 1000}};
    for (int number = 0; number < marchCount; ++number) {
        // Two rows of five, above and below the own stronghold at 10, 10: number 7 gets x = 3 + 2
        // * 3 = 9 and y = 16.
        const int x = 3 + number % 5 * 3;
        const int y = number < 5 ? 4 : 16;
        reply.NpcData.push_back({.Id = "npc-" + std::to_string(number),
                                 .X = x,
                                 .Y = y,
                                 .Name = "黑风寨据点",
                                 .Level = 3,
                                 .ImageType = 1,
                                 .ImageId = 102,
                                 .DiscipleNum = 300});
        auto march = makeRow<DungeonMarch>({});
        march->Id = "march-" + std::to_string(number);
        march->Status = enums::fightStatus::DUNGEON_MARCH_NPC;
        march->TargetX = x;
        march->TargetY = y;
        // Started ten seconds ago and ending in ten minutes, so that no march arrives while frames
        // are being measured.
        march->StartTime = inSeconds(-10);
        march->EndTime = inSeconds(600);
        march->ArmyTypeList = {1, 0, 0, 0, 0, 0};
        march->ArmyNumList = {50, 0, 0, 0, 0, 0};
        reply.FightRecordList.push_back(march);
        auto raid = makeRow<DungeonNpcMarch>({});
        raid->Id = "raid-" + std::to_string(number);
        // A raid runs the other way: from the stronghold that the march above targets to the own
        // one at 10, 10. Together that makes twenty movements on the map.
        raid->SX = x;
        raid->SY = y;
        raid->EX = 10;
        raid->EY = 10;
        raid->ST = inSeconds(-10);
        raid->ET = inSeconds(600);
        reply.DungeonEnemyFightRecord.push_back(raid);
    }
    return reply;
}

/// Drags the map to and fro.
void drag(int frame) {
    // The finger is down from step 0 to step 8; the other 31 frames of a drag post no touch.
    constexpr int fingerFrames = 8;
    const int step = frame % framesPerDrag;
    // The division comes first, so the direction turns with each drag of 40 frames. Frame 5 puts
    // the finger at the centre less 100, 150, and frame 45 at the centre plus as much.
    const double way = frame / framesPerDrag % 2 == 0 ? -1 : 1;
    const Point finger = SCREEN_CENTER + Point{20, 30} * (way * step);
    if (step == 0) input::postTouch(TouchPhase::began, finger);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    // Step 8 posts its last move before the lift, both at the same point, so the order of these
    // two lines matters.
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

void measureDrag() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    dungeonScenes::dungeon.go(busyDungeon());
    // Lets the scene open and settle, so that its building is not counted among the drag's frames.
    rig.wait(2s);
    // Ten whole drags, five each way. Each touch is posted before the step, so that the frame
    // being timed can take it up.
    const auto frames = bench::measure(10 * framesPerDrag, [](int frame) {
        drag(frame);
        engine::step();
    });
    bench::reportFrames("dungeon map dragged, ten marches", frames, 2ms, 3);
}

/// All of the script's attacks loop, and its fifteen spies are out.
void measurePrologue() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    localDungeonMod::enterLocalDungeon(1);
    // Ten taps in all take the script forward: seven in quick succession, a pause, then three with
    // more time between them. The counter only counts taps. All of them come before the
    // measurement, which plays on without input.
    for (int row = 0; row < 7; ++row) {
        localDungeonMod::tapSpeechBox();
        rig.wait(100ms);
    }
    rig.wait(3s);
    for (int row = 0; row < 3; ++row) {
        localDungeonMod::tapSpeechBox();
        rig.wait(1500ms);
    }
    const auto frames = bench::measure(400, [](int) { engine::step(); });
    bench::reportFrames("prologue, thirty attacks and fifteen spies", frames, 2ms, 3);
}

/// The panel of a boss that the player's army attacks, with its rivals and the boss striking back.
void measureBossPanel() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    rig.server().game().schedule(0, "worldBossOpens", {});
    rig.wait(1100ms);
    const auto boss = worldBossMod::getBossList().at(0);
    worldBossMod::worldBossAtk({.embattle = {{.type = 1, .num = 800, .pos = 1}}, .boss = boss});
    // Over a minute passes between sending the army and opening the panel, so the attack is well
    // under way when the frames are measured.
    rig.wait(62s);
    worldBossMod::enterBossFightScene(boss->Id.text());
    rig.wait(2s);
    const auto frames = bench::measure(600, [](int) { engine::step(); });
    bench::reportFrames("world boss panel", frames, 2ms, 3);
}

// Nothing else here calls the three measuring functions: these constants hand them to the bench
// under their names.
const bench::Case dungeonDrag{"dungeon.drag", measureDrag};
const bench::Case prologueBusiest{"dungeon.prologue", measurePrologue};
const bench::Case bossPanel{"dungeon.bossPanel", measureBossPanel};

}  // namespace
