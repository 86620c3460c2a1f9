#pragma once

#include <string>

#include "base/record.h"

/// A technique that has been studied at least once.
struct Tech {
    int TechId = 0;
    int TechLevel = 0;
    int IsDoingUpgrade = 0;  ///< 1 while the next level is being studied.
    std::string UpgradeEndTime;
    int IsAskHelp = 0;
};
RECORD(Tech, TechId, TechLevel, IsDoingUpgrade, UpgradeEndTime, IsAskHelp)

namespace runtime::data {
extern Rows<Tech> TbTechLevel;
}
