/*
 * Supplies the hegemony's back end and changes the map to the inn town, after sliding away an
 * overlay that is in front.
 */
#include "game/contest/model/innMod.h"

#include "game/common/model/show.h"
#include "game/contest/model/contestBackEnd.h"
#include "platform/scene.h"
#include "platform/timer.h"

namespace innMod {
namespace {

constexpr Millis slideTime = 300ms;

void changeToTown() {
    show::changeMap(townSceneName, {});
}

}  // namespace

const ContestBackEnd& backEnd() {
    static const ContestBackEnd hegemony{.manors = getSetting::TcLongMenManorCfg,
                                         .actions = contestActions::hegemony,
                                         .raidBonusSetting = "LongMenRaidAddAttack",
                                         .pushes = contestPushes::hegemony};
    return hegemony;
}

void gotoHegemonyScene(const std::function<void()>& before) {
    // Runs ahead of either route, so it still finds the overlay in place.
    if (before) before();
    if (!scenes::overlay()) return changeToTown();
    scenes::hideOverlay(scenes::Effect::slideDown, slideTime);
    // Waits as long as the slide lasts, so that the map does not change under a moving overlay.
    timer::after(noOwner, slideTime, [] { changeToTown(); });
}

}  // namespace innMod
