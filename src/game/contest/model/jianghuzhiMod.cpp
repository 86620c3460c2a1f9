/*
 * Keeps the last calendar of the big events and the number of reminders drawn from it, both
 * replaced by each reply to `requestData` and cleared at logout. `sortActivity` orders a calendar
 * for display. `getCurActType` does not use the calendar: it picks its event from the start times
 * in `runtime::ui`.
 */
#include "game/contest/model/jianghuzhiMod.h"

#include <algorithm>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "game/common/model/loginData.h"
#include "game/contest/model/actions.h"

namespace jianghuzhiMod {
namespace {

/// A coming event's code lies this far above its code while in progress.
constexpr int comingOffset = 5;

Calendar lastCalendar;
int redNum = 0;
const loginMod::ClearsAtLogout clearsCalendar{[] {
    lastCalendar = {};
    redNum = 0;
}};

// The order of the names is the order of display, since `displayOrder` returns pairs that compare
// by phase first.
enum class Phase { running, upcoming, ended, notOpen };

/// The phase, and the event's place within it.
std::pair<Phase, std::int64_t> displayOrder(const std::optional<Occurrence>& event, int index) {
    // The negated index puts events that are not open in reverse: 3, 2, 1 when all are absent.
    if (!event) return {Phase::notOpen, -index};
    const auto wait = common::dateToSec(event->StartTime) - serverClock::now();
    // Among upcoming events the soonest comes first; running and ended ones go by index.
    if (wait > 0) return {Phase::upcoming, wait};
    return {serverClock::now() <= common::dateToSec(event->EndTime) ? Phase::running : Phase::ended, index};
}

/// The events that have a start time, by priority, each with the seconds until then.
std::vector<AdvertisedEvent> scheduledEvents() {
    std::vector<AdvertisedEvent> events;
    const auto add = [&](const char* name, int code, const std::string& startTime) {
        const auto start = common::dateToSec(startTime);
        // A start that converts to 0 counts as unset, and the event is left out.
        if (start != 0) events.push_back({name, code, start - serverClock::now()});
    };
    const auto& ui = runtime::ui;
    add("yuanzheng", 1, ui.LongMenCrossStartTime);
    add("longmen", 2, ui.LongMenStartTime);
    add("boss", 3, ui.WorldBossStartTime);
    // Both competitions share one start time, and the flag picks the code; any other flag value
    // adds neither.
    if (ui.IsTargetActivity == 0) add("competition", 4, ui.recentCompeteTime);
    if (ui.IsTargetActivity == 1) add("competition", 5, ui.recentCompeteTime);
    return events;
}

}  // namespace

std::array<std::optional<Occurrence>, 3> Calendar::occurrences() const {
    // Index n is element n - 1 here, which `sortActivity` relies on, and `getActivityType` lists
    // its keys in the same order.
    return {LongMenCrossActivity, LongMenActivity, BossActivity};
}

void requestData(netProtocol::Callback<Calendar> callback, Visit type) {
    contestActions::calendar.send({.Type = type}, [callback](const Calendar& reply) {
        // Both values are stored before the callback runs, so it can already read them through
        // `getCalendar` and `getRedNum`.
        lastCalendar = reply;
        const auto reminds = [](const auto& event) { return event && event->Remind == 1; };
        redNum = static_cast<int>(std::ranges::count_if(reply.occurrences(), reminds));
        if (callback) callback(reply);
    });
}

const Calendar& getCalendar() {
    return lastCalendar;
}

std::array<std::string_view, 3> getActivityType() {
    return {"LongMenCrossActivity", "LongMenActivity", "BossActivity"};
}

std::array<int, 3> sortActivity(const Calendar& calendar) {
    const auto events = calendar.occurrences();
    std::array indexes{1, 2, 3};
    std::ranges::stable_sort(indexes, {}, [&](int index) { return displayOrder(events[index - 1], index); });
    return indexes;
}

int getRedNum() {
    return redNum;
}

void setRedNum(int number) {
    redNum = number;
}

std::optional<AdvertisedEvent> getCurActType() {
    const auto events = scheduledEvents();
    for (const auto& event : events) {
        if (event.seconds < 0) return AdvertisedEvent{.name = event.name, .code = event.code};
    }
    for (const auto& event : events) {
        // Priority decides, not the shortest wait: a hegemony 3000 seconds away is chosen over a
        // world boss 60 seconds away, and gives code 2 + 5 = 7.
        if (event.seconds > 0) return AdvertisedEvent{.code = event.code + comingOffset, .seconds = event.seconds};
    }
    return {};
}

}  // namespace jianghuzhiMod
