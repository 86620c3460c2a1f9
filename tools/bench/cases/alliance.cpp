#include "game/alliance/model/allnMysteryMod.h"
#include "game/alliance/screens/mysteryViews.h"
#include "game/common/mapScenes.h"
#include "game/rules/allianceRecords.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"
#include "ui/widgets/sceneChange.h"

namespace {

constexpr int framesPerStroke = 40;
constexpr int fingerFrames = 8;

/// Strokes a finger from `from` by `way` over a few frames, then lets the view glide.
void stroke(int frame, Point from, Point way) {
    const int step = frame % framesPerStroke;
    const double sign = frame / framesPerStroke % 2 == 0 ? 1 : -1;
    const Point finger = from + way * (sign * step / fingerFrames);
    if (step == 0) input::postTouch(TouchPhase::began, from);
    if (step > 0 && step <= fingerFrames) input::postTouch(TouchPhase::moved, finger);
    if (step == fingerFrames) input::postTouch(TouchPhase::ended, finger);
}

std::optional<Point> place(const std::string& name) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) return item.bounds.center();
    }
    return {};
}

/// The join list, as a player without an alliance opens it from the HUD, paged on to more than a hundred alliances,
/// scrolled up and down while the flags in view move.
void measureList() {
    drive::Rig rig;
    rig.logIn("midgame");
    runtime::data::TbAllianceMember.AllianceId.clear();
    for (const char* way : {"btn_alliance", "申请加盟"}) {
        if (const auto door = place(way)) rig.tap(*door);
        rig.wait(1s);
    }
    for (int page = 0; page < 9; ++page) {
        for (int pull = 0; pull < 6; ++pull) rig.drag({320, 1000}, {320, 300});
        rig.wait(1s);
        if (const auto more = place("report_show_more")) rig.tap(*more);
        rig.wait(1s);
    }
    const auto frames = bench::measure(12 * framesPerStroke, [](int frame) {
        stroke(frame, {320, 700}, {0, -420});
        engine::step();
    });
    bench::reportFrames("alliance list, 110 alliances with moving flags", frames, 2ms, 3);
}

/// The headquarters map dragged to and fro.
void measureMap() {
    drive::Rig rig;
    rig.logIn("midgame");
    gameUiMod::changeEffect(mapScenes::alliance);
    rig.wait(3s);
    const auto frames = bench::measure(12 * framesPerStroke, [](int frame) {
        stroke(frame, {320, 260}, {-420, 0});
        engine::step();
    });
    bench::reportFrames("headquarters map dragged", frames, 2ms, 3);
}

/// The mystery section page swiped between the first two sections.
void measureSections() {
    drive::Rig rig;
    rig.logIn("midgame");
    allnMysteryMod::initMysteryData();
    allnMysteryMod::saveMysteryData({{.ChapterId = 1, .Final = {"燕归南", "2024-05-15 09:00:00"}},
                                     {.ChapterId = 5, .Final = {"燕归南", "2024-05-15 09:00:00"}},
                                     {.ChapterId = 6}});
    mysteryViews::openSection(1, {});
    rig.wait(1s);
    const auto frames = bench::measure(12 * framesPerStroke, [](int frame) {
        stroke(frame, {500, 700}, {-360, 0});
        engine::step();
    });
    bench::reportFrames("mystery sections swiped", frames, 2ms, 3);
}

const bench::Case listCase{"alliance.list", measureList};
const bench::Case mapCase{"alliance.map", measureMap};
const bench::Case sectionsCase{"alliance.mystery", measureSections};

}  // namespace
