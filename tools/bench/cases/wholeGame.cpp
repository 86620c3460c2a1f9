/*
 * Plays rounds of world map, battle and login, and reports what they cost and leave behind:
 * changes in the census, growth of memory, processor time of the start and peak memory. A round
 * begins in the city and ends there after a fresh login, so the censuses before and after a
 * stretch of play are taken at the same point. The steps of a round depend on their order, since
 * each one starts from the screen the one before it left.
 */
#include <GLES2/gl2.h>

#include "base/random.h"
#include "game/common/battleDoors.h"
#include "game/common/mapScenes.h"
#include "game/common/weatherMod.h"
#include "game/login/model/loginMod.h"
#include "game/services/sceneNames.h"
#include "platform/engine.h"
#include "platform/render/batch.h"
#include "platform/scene.h"
#include "platform/window.h"
#include "tools/bench/bench.h"
#include "tools/drive/census.h"
#include "tools/drive/rig.h"
#include "tools/drive/screen.h"

namespace {

using drive::Rig;

/// Draws only in the cases that have opened a context.
void look(Rig& rig, Millis span) {
    rig.wait(span);
    if (!render::isReady()) return;
    engine::draw();
    glFinish();
}

void tapImage(Rig& rig, const std::string& name) {
    const drive::Sought sought{.isImage = true, .name = name, .mustBeUncovered = true};
    if (!rig.waitUntil([&] { return drive::locate(sought).has_value(); })) {
        throw std::runtime_error(name + " is not on screen\n" + drive::describeScreen(false));
    }
    // The wait tells only whether the image was found, so its place is looked up again for the
    // tap.
    rig.tap(*drive::locate(sought));
}

void visitWorld(Rig& rig) {
    tapImage(rig, "btn_main_world");
    if (!rig.waitUntil([] { return drive::isShowing(mapScenes::world); })) throw std::runtime_error("no world map");
    look(rig, 1500ms);
    rig.drag({500, 700}, {150, 400});
    look(rig, 100ms);
}

void watchBattle(Rig& rig) {
    SideSetup side;
    // Both sides get the same armies, one in each slot from 1 to formationSlots, and the seed is
    // fixed, so each round asks for the same battle.
    for (int pos = 1; pos <= formationSlots; ++pos) side.armys.push_back({pos, 500, pos});
    gameUiMod::playBatlle({.A = side, .B = side, .RandomSeed = 7});
    look(rig, 7s);
    tapImage(rig, "btn_ignore_clicked");
    look(rig, 1s);
}

void showOverlay(Rig& rig, const std::string& name) {
    scenes::showOverlay("scene." + name);
    look(rig, 1s);
    scenes::hideOverlay();
}

void openOverlays(Rig& rig) {
    using namespace serviceScenes;
    struct Panel {
        const HallDoor* door;
        int position;
        int buildingType;
    };
    const Panel panels[] = {{&mainHall, 105, 1},     {&store, 102, 14},       {&hospital, 103, 15},
                            {&allianceHall, 106, 9}, {&researchHall, 107, 2}, {&drillHall, 108, 11},
                            {&recruitHall, 114, 12}, {&academy, 118, 19}};
    for (const auto& [door, position, buildingType] : panels) {
        // Eight halls with three tabs each make 24 openings, each hidden before the next.
        for (int tab = 1; tab <= 3; ++tab) {
            door->show({.position = position, .buildingType = buildingType, .showTabId = tab});
            look(rig, 1s);
            scenes::hideOverlay();
        }
    }
    for (const char* name : {"bagShop.bagShopScene", "recharge.rechargeScene", "mainUi.vip.vipScene",
                             "mainUi.roleInfo.roleInfoScene", "mainUi.resourceInfoScene", "mainUi.curseSkillScene",
                             "disciple.discipleScene", "homeMap.gateBuilding.gateScene"}) {
        showOverlay(rig, name);
    }
}

using drive::Census;
using drive::takeCensus;

// Each round makes the same cosmetic draws. The weather goes on from login to login and changes with the time of day,
// so it is closed for the count.
Census logInAgain(Rig& rig) {
    // The seed is set before the login, so that the draws made on the way to the city start from
    // the same state each round.
    rng::seed(1);
    loginMod::relogin();
    if (!rig.reachGame()) throw std::runtime_error("the city was not reached\n" + drive::describeScreen(false));
    look(rig, 1s);
    weatherMod::close();
    // Gives the engine a step after the weather is closed and before the count is taken.
    rig.step();
    return takeCensus();
}

Census playRound(Rig& rig) {
    visitWorld(rig);
    watchBattle(rig);
    return logInAgain(rig);
}

void reportChange(const std::string& what, const Census& before, const Census& after) {
    // The limit is 0 and the change loses its sign, so one more misses it just as one fewer does.
    // Each kind counted before must be in the later census too, for at() throws otherwise.
    for (const auto& [kind, count] : before.counts) {
        const auto later = static_cast<double>(after.counts.at(kind));
        bench::report(fmt::format("{}: change in {} (from {})", what, kind, count),
                      std::abs(later - static_cast<double>(count)), 0, "");
    }
}

void manyRounds() {
    constexpr int warmingRounds = 5;
    constexpr int rounds = 200;
    window::ensureContext();
    Rig rig;
    rig.logIn("midgame");
    Census before;
    // Only the last warming round's census is kept, so what the first rounds load once is already
    // in the count.
    for (int round = 0; round < warmingRounds; ++round) before = playRound(rig);
    const double memoryBefore = bench::residentMegabytes();

    Census after;
    for (int round = 0; round < rounds; ++round) after = playRound(rig);
    const auto what = fmt::format("{} rounds of city, world, battle and login", rounds);
    reportChange(what, before, after);
    // From 200 MB to 208 MB is a growth of 4 %, within the limit; 212 MB would be 6 % and miss it.
    bench::report(fmt::format("{}: growth of memory (from {:.0f} MB)", what, memoryBefore),
                  100 * (bench::residentMegabytes() / memoryBefore - 1), 5, "%");
}

void roundWithOverlays() {
    // No context is opened here, so look() waits without drawing.
    Rig rig;
    rig.logIn("midgame");
    const Census before = playRound(rig);
    openOverlays(rig);
    reportChange("A round with the main overlays", before, playRound(rig));
}

// The stand-in shares the process, so both figures include it.
void startAndPeak() {
    window::ensureContext();
    Rig rig;
    rig.logIn("midgame");
    look(rig, 0ms);
    bench::report("Processor time from the start to the drawn city", bench::processorTime() / 1s, 1, "s");
    playRound(rig);
    bench::report("Peak memory over city, world and battle", bench::peakMegabytes(), 400, "MB");
}

const bench::Case startCase{"game.start", startAndPeak};
const bench::Case overlaysCase{"growth.overlays", roundWithOverlays};
const bench::Case roundsCase{"growth.rounds", manyRounds};

}  // namespace
