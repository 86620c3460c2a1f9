#include "core/runtime/serverClock.h"

#include <algorithm>
#include <cmath>

#include "core/common/dates.h"
#include "core/runtime/runtime.h"
#include "core/updater/loaderMod.h"

namespace serverClock {

std::int64_t now() {
    // Every countdown asks, and converting a date is slow.
    static std::string convertedText;
    static std::int64_t convertedSeconds = 0;
    if (convertedText != runtime::SysTime) {
        convertedText = runtime::SysTime;
        convertedSeconds = common::dateToSec(convertedText);
    }
    return convertedSeconds + runtime::afterLoginSecond / 1000;
}

std::string nowText() {
    return common::secToDate(now());
}

std::int64_t secondsUntil(std::string_view date) {
    return std::max<std::int64_t>(common::dateToSec(date) - now(), 0);
}

}  // namespace serverClock

namespace rtUtils {

void syncServerTime(std::string_view serverTime) {
    const auto seconds = common::dateToSec(serverTime);
    if (seconds == 0) return;

    // Running a little behind keeps the client from asking for an outcome before the server has it.
    const auto settings = loaderMod::require("config.clientSetting");
    const int lagMillis = settings ? settings->get("time")["addServerMicroSec"].asInt() : 0;
    runtime::SysTime = common::secToDate(seconds - static_cast<std::int64_t>(std::ceil(lagMillis / 1000.0)));
    runtime::afterLoginSecond = 0;
}

}  // namespace rtUtils
