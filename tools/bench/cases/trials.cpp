/*
 * Gives three stars to the sections of the first two chapters and to the first section of the
 * third, opens the map there and measures frames while it is dragged. The drag comes from the
 * frame number alone, so every run posts the same touches.
 */
#include "game/trials/model/trialsMod.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

constexpr int framesPerDrag = 50;

/// Drags the map right and left by turns.
void drag(int frame) {
    constexpr int fingerFrames = 10;
    const int step = frame % framesPerDrag;
    const double way = frame / framesPerDrag % 2 == 0 ? -1 : 1;
    // By step 10 the finger is 300 and 60 away from the centre, on one side or the other by turns;
    // the other 39 steps post nothing.
    const Point finger = SCREEN_CENTER + Point{30, 6} * (way * step);
    if (step == 0) input::postTouch(TouchPhase::began, finger);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

/// The third chapter has clouds, eagles and boats.
void chapterMap() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    for (int chapter = 1; chapter <= 2; ++chapter) {
        for (int section = 1; section <= trialsMod::sectionsPerChapter; ++section) {
            trialsMod::setTrialsSectionStar(chapter, section, 3);
        }
    }
    trialsMod::setTrialsSectionStar(3, 1, 3);
    trialsMod::scene.show({3, 2});
    rig.wait(40s);
    // The 400 frames hold eight drags, four each way.
    bench::reportFrames("a trials map dragged with its ambience",
                        bench::measure(8 * framesPerDrag,
                                       [](int frame) {
                                           drag(frame);
                                           engine::step();
                                       }),
                        2ms, 3);
}

const bench::Case mapCase{"trials.chapterMap", chapterMap};

}  // namespace
