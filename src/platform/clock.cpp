/*
 * Keeps the running time and the date as stored values that change only through advance, skip and
 * useVirtual, so that readings between those calls agree; the processor time is read live.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>
#include <optional>

namespace deviceClock {
namespace {

Millis running{};
std::optional<Millis> virtualDate;

Millis readSystemDate() {
    return std::chrono::system_clock::now().time_since_epoch();
}

Millis systemDate = readSystemDate();

}  // namespace

Millis uptime() {
    return running;
}

Millis processorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::int64_t now() {
    // Rounds down rather than towards zero: half a second before 1970 gives -1, not 0.
    return static_cast<std::int64_t>(std::floor(preciseNow()));
}

double preciseNow() {
    return virtualDate.value_or(systemDate) / 1s;
}

void useVirtual(double secondsSince1970) {
    virtualDate = secondsSince1970 * 1s;
}

void skip(Millis span) {
    if (virtualDate) *virtualDate += span;
    systemDate = readSystemDate();
}

void advance(Millis elapsed) {
    running += elapsed;
    skip(elapsed);
}

}  // namespace deviceClock
