/*
 * Keeps the texts of the role's timed buffs and works out from them when a kind ends and how large
 * a bonus still runs. Queries parse the stored text anew, so a text set by setBuffInfo counts from
 * the next call on. The war protection is a bare date, so getBuffLatestTime returns it before the
 * JSON parser is reached.
 */
#include "game/rules/roleBuffRtUtils.h"

#include <algorithm>

#include "base/jsonText.h"
#include "core/common/dates.h"
#include "core/runtime/roleData.h"
#include "core/runtime/serverClock.h"

namespace {

std::map<std::string, std::string> noBuffs() {
    std::map<std::string, std::string> buffs{{rtUtils::roleBuff::warProtect, "2015-1-1 00:00:00"}};
    // Gathering has no entry until a reply brings one.
    for (const char* kind : rtUtils::roleBuff::kinds) {
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses.
        if (std::string_view(kind) != "CollectImprove") buffs[kind] = "{}";
    }
    return buffs;
}

}  // namespace

namespace runtime::data {
ROLE_DATA(TbRoleBuff, noBuffs());
}

namespace rtUtils::roleBuff {

using runtime::data::TbRoleBuff;

void setBuffInfo(const std::string& kind, std::string text) {
    TbRoleBuff[kind] = std::move(text);
}

std::string getBuffIofo(const std::string& kind) {
    // A find, because operator[] would add an entry for an unknown kind.
    const auto found = TbRoleBuff.find(kind);
    return found == TbRoleBuff.end() ? "" : found->second;
}

EndTimes parseBuffString(const std::string& text) {
    return record::read<JsonText<EndTimes>>(text);
}

std::string getLatestTime(const std::vector<std::string>& times) {
    std::string latest;
    for (const auto& time : times) {
        // With >= the last of several equal times wins.
        if (common::dateToSec(time) >= common::dateToSec(latest)) latest = time;
    }
    return latest;
}

std::string getBuffLatestTime(const std::string& kind) {
    if (kind == warProtect) return getBuffIofo(kind);
    std::vector<std::string> times;
    for (const auto& [bonus, endTime] : parseBuffString(getBuffIofo(kind))) times.push_back(endTime);
    return getLatestTime(times);
}

std::int64_t getBuffLatestSeconds(const std::string& kind) {
    return common::dateToSec(getBuffLatestTime(kind));
}

double getBuffAddValues(const std::string& kind) {
    double largest = 0;
    for (const auto& [bonus, endTime] : parseBuffString(getBuffIofo(kind))) {
        // Bonuses do not add up: while "10" and "25" both run the result is 25, and once "25" has
        // ended it is 10.
        if (serverClock::secondsUntil(endTime) > 0) largest = std::max(largest, Value(bonus).asNumber());
    }
    return largest;
}

}  // namespace rtUtils::roleBuff
