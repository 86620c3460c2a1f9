/*
 * Adds an entry to a JSON log by reading the whole file, changing it in memory and writing it
 * back, so a call costs more as the log grows.
 */
#include "core/log/logManager.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/json.h"
#include "core/common/dates.h"
#include "core/common/localFiles.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/folders.h"
#include "platform/scene.h"

namespace logManager {

void add(const std::string& category, Value entry, bool withScreenshot) {
    constexpr auto logFile = "log.txt";
    const auto now = deviceClock::now();
    Value log = common::readJsonFile(logFile);
    log[category][common::secToDate(now)].push(std::move(entry));
    files::write(folders::document(logFile), json::encodeIndented(log));

    if (withScreenshot && device::platformName() == "Win") {
        const auto view = scenes::overlay() ? scenes::overlay() : scenes::current();
        // An open overlay is captured in place of the scene; the name carries the same `now` that
        // dated the entry.
        engine::saveCapture(folders::document(fmt::format("log_{}_{}.png", category, now)), view);
    }
}

}  // namespace logManager
