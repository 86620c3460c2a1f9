/*
 * Runs a tick each second that adds the elapsed time to the login counter, refreshes the screen
 * elements that are due, and then asks the server for a synchronisation if one is due. Elements
 * stay registered until they are removed by id or object, their display object goes, or the whole
 * list is dropped. start sets the base for the first tick's elapsed time.
 */
#include "core/groupUpdateTask.h"

#include <algorithm>
#include <cmath>

#include "base/fault.h"
#include "core/hooks.h"
#include "core/net/netProtocol.h"
#include "core/runtime/runtime.h"
#include "core/runtime/serverClock.h"
#include "platform/clock.h"
#include "platform/timer.h"

namespace groupUpdateTask {
namespace {

constexpr std::int64_t syncPeriodSeconds = 60;

struct Registration {
    UiElement element;
    // Empty until the first refresh, which makes a new element due at the next tick.
    std::optional<Millis> lastUpdateTime;
};

Rows<Registration> registrations;
timer::Handle ticker;
std::int64_t lastTickMillis = 0;
bool isSyncInFlight = false;
std::optional<std::int64_t> lastSyncRequest;

Row<Registration> find(const std::function<bool(const UiElement&)>& test) {
    const auto found = std::ranges::find_if(registrations, [&](const auto& entry) { return test(entry->element); });
    return found == registrations.end() ? nullptr : *found;
}

// An empty id matches nothing, so elements registered without one are not found by it.
Row<Registration> find(std::string_view id) {
    return find([id](const UiElement& element) { return !id.empty() && element.id == id; });
}

Row<Registration> find(const Object& ui) {
    return find([&ui](const UiElement& element) { return element.ui == ui; });
}

std::optional<UiElement> elementOf(const Row<Registration>& registration) {
    return registration ? std::optional(registration->element) : std::nullopt;
}

void refreshElements(Millis now) {
    // Ticks fall on frames, a second or a hair more apart. Without this allowance an element with the default interval
    // would be refreshed only every other tick whenever the frames come exactly on time.
    constexpr Millis allowance = 1ms;
    // Walks a copy, since an update may register or remove elements. One removed during the pass
    // fails the count below and is skipped; one added waits for the next tick.
    for (const auto& registration : Rows<Registration>(registrations)) {
        auto& [element, lastUpdateTime] = *registration;
        // With an interval of 1 s and a last refresh at 5000 ms, a tick at 6000 ms is due, as 6001
        // > 6000.
        const bool isDue = !lastUpdateTime || now + allowance > *lastUpdateTime + element.interval;
        if (!isDue || !element.updateElement || std::ranges::count(registrations, registration) == 0) continue;
        // Set before the call, so an update that fails still waits out its interval.
        lastUpdateTime = now;
        fault::guard("updateElement", element.updateElement);
    }
}

void synchronise() {
    if (isSyncInFlight || runtime::afterLoginSecond == 0) return;
    const auto now = serverClock::now();
    // Strictly more than the period must pass: after a request at second 1000 the next goes out at
    // 1061 or later.
    if (lastSyncRequest && now <= *lastSyncRequest + syncPeriodSeconds) return;
    lastSyncRequest = now;
    // Set before the exchange, so that a reply that came at once would not have its reset
    // overwritten.
    isSyncInFlight = true;

    const auto onReply = [](const Value& reply) {
        // Comes first, so a refused reply also lets the next request go out.
        resetSyncAskStatus();
        const Reply status = readStatus(reply);
        status.ok() ? hooks.applySync(reply) : netProtocol::showRefusal(status);
    };
    // A dropped or stale reply leaves the flag set: the clock runs on, unsynchronised, until the next login clears it.
    periodicSync.exchange({}, onReply);
}

void tick() {
    const Millis now = deviceClock::uptime();
    // Differences of rounded uptimes add up without drift: 1000.4 and 2000.8 become 1000 and 2001,
    // which adds 1001 milliseconds.
    const auto millis = std::llround(now.count());
    if (runtime::alreadyLogin) runtime::afterLoginSecond += millis - lastTickMillis;
    // Moves on while logged out too, so that the first tick after a login does not add the whole
    // time before it.
    lastTickMillis = millis;
    refreshElements(now);
    synchronise();
}

}  // namespace

// May be called again: the old ticker is cancelled first, so that two never run together.
void start() {
    timer::cancel(ticker);
    lastTickMillis = std::llround(deviceClock::uptime().count());
    lastSyncRequest.reset();
    ticker = timer::exempt(timer::every(noOwner, 1s, tick));
}

void registerNewUiElement(UiElement element) {
    if (!display::exists(element.ui)) return;
    // Must precede the move below, which empties the element. The raw pointer keeps the object
    // from holding itself alive through its own callback.
    element.ui->onRemove([object = element.ui.get()] { removeUiElement(object); });
    registrations.push_back(makeRow<Registration>({std::move(element)}));
}

void removeUiElement(std::string_view id) {
    // Without a match find gives null, which equals no registration, so nothing is erased.
    std::erase(registrations, find(id));
}

void removeUiElement(const Object& ui) {
    std::erase(registrations, find(ui));
}

std::optional<UiElement> getUiElement(std::string_view id) {
    return elementOf(find(id));
}

std::optional<UiElement> getUiElement(const Object& ui) {
    return elementOf(find(ui));
}

void removeAllUiElement() {
    const auto removed = std::exchange(registrations, {});
}

void resetSyncAskStatus() {
    isSyncInFlight = false;
}

}  // namespace groupUpdateTask
