/*
 * Measures one fixed, long fight in two ways: played back on screen frame by frame, and decided by
 * the rules alone without drawing.
 */
#include "game/battle/screens/battleDialog.h"
#include "game/battle/screens/playback.h"
#include "platform/engine.h"
#include "tools/bench/bench.h"
#include "tools/drive/rig.h"

namespace {

/// Twelve armies of poisoners, who hit every enemy and are too hardy to fall in forty rounds.
FightInitData longestFight() {
    constexpr int poisoner = 28;
    SideSetup side{.buffs = {{.job = 4, .health = 20000, .dodge = 20, .strike = 40}}};
    for (int pos = 1; pos <= formationSlots; ++pos) side.armys.push_back({poisoner, 5000, pos});
    // Equal sides and a fixed seed give every run the same setup, so figures can be compared.
    return {.A = side, .B = side, .RandomSeed = 7};
}

void playback() {
    drive::Rig rig;
    rig.logIn("midgame");
    battleUiUtils::setPlayMultiple(20.0 / 11);
    battleDialog::create({.setup = longestFight()})->start();
    rig.wait(8s);
    const auto step = [](int) { engine::step(); };
    // These 100 frames are run and their figures dropped; only the 400 after them are reported.
    bench::measure(100, step);
    bench::reportFrames("Twelve armies in the poison cloud, at the fastest speed", bench::measure(400, step), 2ms, 3);
}

void rules() {
    drive::Rig rig;
    rig.logIn("midgame");
    const FightInitData setup = longestFight();
    bench::Samples samples;
    // Only the decision is timed, and the median of the 100 runs is reported.
    for (int run = 0; run < 100; ++run) samples.values.push_back(bench::workOf([&] { battle::decide(setup); }));
    bench::report("A fight of 40 rounds is decided", samples.percentile(0.5).count(), 1, "ms");
}

const bench::Case playbackCase{"battle.playback", playback};
const bench::Case rulesCase{"battle.rules", rules};

}  // namespace
