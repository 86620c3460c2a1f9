/*
 * Follows the app into the background and back. Suspending or closing stamps the end of play while
 * logged in; on return, the time since the suspension decides between a fresh login and a mere
 * resynchronisation.
 */
#include "game/login/model/systemEventMod.h"

#include "core/runtime/runtime.h"
#include "game/login/model/clockSync.h"
#include "game/login/model/loginMod.h"
#include "game/login/model/playTimeMod.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace systemEventMod {
namespace {

constexpr std::int64_t longAbsenceSeconds = 60;

std::int64_t suspendTime = 0;

void recordEndOfPlay() {
    if (runtime::alreadyLogin) playTimeMod::savePlayTime(playTimeMod::Stamp::end);
}

void resume() {
    // Suspended at 1000, a return at 1059 only resynchronises, while one at 1060 logs in again.
    if (deviceClock::now() - suspendTime >= longAbsenceSeconds) {
        if (runtime::alreadyLogin) loginMod::relogin();
        suspendTime = 0;
    } else if (runtime::alreadyLogin) {
        clockSync::resynchronise();
    }
}

void handle(AppEvent event) {
    if (event == AppEvent::suspend || event == AppEvent::exit) recordEndOfPlay();
    if (event == AppEvent::suspend) suspendTime = deviceClock::now();
    if (event == AppEvent::resume) resume();
}

}  // namespace

void start() {
    input::onAppEvent(noOwner, handle);
}

}  // namespace systemEventMod
