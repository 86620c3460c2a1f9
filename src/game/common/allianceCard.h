#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display.h"

namespace gameUiMod {

struct AllianceInfoOptions {
    std::string allianceId;
    std::string allianceName;
    std::string shortName;
    int flagId = 1;
    std::string outNotice;
    std::string leaderName;
    int memberCount = 0;
    int memberCountLimit = 0;
    std::int64_t fightPower = 0;
    std::function<void()> closelistener;
};

/// An alliance's card, from which a lord without an alliance applies to it.
Group createAllianceInfo(const AllianceInfoOptions& options);

}  // namespace gameUiMod
