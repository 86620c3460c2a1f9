/*
 * Times the frame that opens the research tree over the research hall, then measures 300 frames
 * with the tree left open. The hall is shown and settled first, so the tree's opening stands alone
 * in its figure.
 */
#include "game/services/sceneNames.h"
#include "game/services/screens/techNewResearchDialog.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

void researchTree() {
    constexpr int battleTree = 1;
    window::ensureContext();
    drive::Rig rig;
    rig.logIn("midgame");
    serviceScenes::researchHall.show({.position = 107, .buildingType = 2, .showTabId = 3});
    rig.wait(2s);
    bench::measure(1, [](int) { engine::step(); });

    const auto opening = bench::measure(1, [](int) {
        techNewResearchDialog::createTechTree({.parent = scenes::overlay(), .mainType = battleTree});
        engine::step();
    });
    // With one sample, percentile(1) picks index 0, which is that sample itself.
    bench::report("opening the largest research tree", opening.work.percentile(1).count(), 16, "ms");

    rig.wait(12s);
    bench::reportFrames("the open research tree", bench::measure(300, [](int) { engine::step(); }), 2ms, 3);
}

const bench::Case treeCase{"services.researchTree", researchTree};

}  // namespace
