#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display.h"

struct AllianceCardReply;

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

/// Whose card it is, as the list, map or card that opened it names the alliance.
struct AllianceNames {
    std::string allianceId;
    std::string allianceName;
    std::string shortName;
};

/// The card with the figures of the alliance's answer to a look-up.
Group createAllianceInfo(const AllianceCardReply& card, const AllianceNames& names,
                         std::function<void()> closelistener = {});

}  // namespace gameUiMod
