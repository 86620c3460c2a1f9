/*
 * Measures two long lists while a simulated finger scrolls them to and fro, and for the rank list
 * also the cost of opening it. Touches are posted as input before each engine step, so the lists
 * take the same path as for a player.
 */
#include <algorithm>
#include <string>

#include "game/activities/sceneNames.h"
#include "game/activities/screens/competePopups.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"
#include "ui/widgets/tabPanel.h"

namespace {

constexpr int framesPerPull = 40;

/// Pulls the content up by `reach` and lets it glide, then down again, by turns.
void pull(int frame, Point from, double reach) {
    constexpr int fingerFrames = 10;
    const int step = frame % framesPerPull;
    // The direction changes with each pull of 40 frames, so the list returns instead of stopping
    // at an end.
    const double direction = frame / framesPerPull % 2 == 0 ? -1 : 1;
    // With a start at y 800 and a reach of -420, step 5 of the first pull puts the finger at 800 +
    // 210 = 1010, and step 5 of the second at 590.
    const Point finger = from + Point{0, reach * direction * std::min(step, fingerFrames) / fingerFrames};
    if (step == 0) input::postTouch(TouchPhase::began, from);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    // Steps 11 to 39 post no touch, which leaves the list time to glide.
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

/// The alliance rank list: a hundred rows drawn at once, the flags in view moving, scrolled up and down.
void allianceRanks() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    activityScenes::rank.show();
    rig.wait(1s);
    const Point tab = tabPanel::tabPlace(3) + Point{70, 0};
    const auto isDrawn = [] {
        return std::ranges::any_of(inspect::visibleItems(),
                                   [](const auto& item) { return item.name.find("盟主") != std::string::npos; });
    };
    input::postTouch(TouchPhase::began, tab);
    input::postTouch(TouchPhase::ended, tab);
    // The slowest frame until the reply has been drawn: the one that draws it.
    Millis opening{};
    // The check comes before each step, so the frame that first draws the list is still timed
    // before the loop ends. The limit of 5000 frames keeps a list that never appears from hanging
    // the run.
    for (int frame = 0; frame < 5000 && !isDrawn(); ++frame) {
        opening = std::max(opening, bench::workOf([&] { rig.step(); }));
    }
    bench::report("opening the alliance rank list", opening.count(), 16, "ms");
    // The figure is above its limit on purpose, so a list that was not drawn fails the run instead
    // of passing with a low opening time.
    if (!isDrawn()) bench::report("frames until the alliance rank list is drawn", 5000, 4999, "");
    rig.wait(1s);
    const auto frames = bench::measure(12 * framesPerPull, [](int frame) {
        pull(frame, {320, 800}, -420);
        engine::step();
    });
    bench::reportFrames("alliance rank list of 100 with moving flags, scrolled", frames, 2ms, 3);
}

/// The point rules of every behaviour and attribute: 93 lines, scrolled.
void pointRules() {
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    std::string tiers;
    // Gives 1,2,3 and so on up to 49, with a comma before each number but the first.
    for (int tier = 1; tier <= 49; ++tier) tiers += (tier > 1 ? "," : "") + std::to_string(tier);
    competePopups::showPointRules({{"101", "0"},
                                   {"102", "0"},
                                   {"201", tiers},
                                   {"406", "2,3,4,5,6"},
                                   {"407", tiers},
                                   {"408", tiers},
                                   {"409", tiers},
                                   {"601", "0"}});
    rig.wait(1s);
    const auto frames = bench::measure(12 * framesPerPull, [](int frame) {
        pull(frame, {320, 800}, -420);
        engine::step();
    });
    bench::reportFrames("point rules of 93 lines, scrolled", frames, 2ms, 3);
}

const bench::Case allianceRanksCase{"ranks.alliance", allianceRanks};
const bench::Case pointRulesCase{"compete.pointRules", pointRules};

}  // namespace
