/*
 * Sends 50 marches across one spot of the world map and measures frames while the map is flung
 * over them. The map is opened and given time first, then come the horizon and the marches, and
 * one more second passes before measuring. The slowest single frame is reported beside the usual
 * figures.
 */
#include "core/common/dates.h"
#include "core/runtime/serverClock.h"
#include "game/common/mapScenes.h"
#include "game/world/model/marchRoad.h"
#include "game/world/model/worldMapLogicMod.h"
#include "game/world/screens/worldMapScene.h"
#include "platform/engine.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

/// Four blocks of the fixed layers meet at this tile's lower corner.
constexpr MapTile corner{240, 240};
constexpr int marchCount = 50;
constexpr int framesPerFling = 50;

/// Long roads through the corner, whose armies are passing it now.
void sendMarches() {
    for (int number = 0; number < marchCount; ++number) {
        // The passing tile walks a 5 by 5 square round the corner, from 238 to 242 each way, and
        // starts over at number 25.
        const MapTile passing{corner.x + number % 5 - 2, corner.y + number / 5 % 5 - 2};
        // Even numbers reach 20 along x and odd ones 20 along y. Number 7 passes 240, 239 with a
        // reach of 3, 20, so its road runs from 237, 219 to 243, 259.
        const MapTile reach{number % 2 == 0 ? 20 : number % 9 - 4, number % 2 == 0 ? number % 9 - 4 : 20};
        // Start and end lie 600 seconds either side of now, so each march is at half its time.
        worldMapLogicMod::addNewOtherMarchData(MarchRoad{.Id = "march-" + std::to_string(number),
                                                         .SX = passing.x - reach.x,
                                                         .SY = passing.y - reach.y,
                                                         .EX = passing.x + reach.x,
                                                         .EY = passing.y + reach.y,
                                                         .ST = common::secToDate(serverClock::now() - 600),
                                                         .ET = common::secToDate(serverClock::now() + 600),
                                                         .Status = enums::fightStatus::MARCH});
    }
}

/// Flings the map up and down by turns.
void fling(int frame) {
    constexpr int fingerFrames = 6;
    const int step = frame % framesPerFling;
    const double way = frame / framesPerFling % 2 == 0 ? -1 : 1;
    // Six steps carry the finger 48 and 360 from the centre; the next 43 post nothing.
    const Point finger = SCREEN_CENTER + Point{8, 60} * (way * step);
    if (step == 0) input::postTouch(TouchPhase::began, finger);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

void measureFling() {
    drive::Rig rig;
    rig.logIn("midgame");
    mapScenes::worldScene.go({corner.x - 3, corner.y - 3});
    rig.wait(2s);
    worldMapLogicMod::openHorizon(corner.x - 5, corner.y - 5, 6, true);
    sendMarches();
    rig.wait(1s);

    const auto frames = bench::measure(12 * framesPerFling, [](int frame) {
        fling(frame);
        engine::step();
    });
    bench::reportFrames("world fling, 50 marches", frames, 3ms, 3);
    bench::report("world fling, slowest frame", frames.total.percentile(1).count(), 33, "ms");
}

const bench::Case worldFling{"world.fling", measureFling};

}  // namespace
