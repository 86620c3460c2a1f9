#pragma once

#include "core/tables/dataModule.h"

/// The portraits that a lord may choose besides the sect's; both ends are included.
struct HeadIdRange {
    int beginId = 100;
    int endId = 122;
};
RECORD(HeadIdRange, beginId, endId)

/// The client's switches and limits, config/controlSetting.lua.
struct ControlSetting {
    int maxRegionId = 7;  ///< The number of sects.
    int maxFlagId = 15;   ///< The number of flags that the alliance's chooser lays out.
    bool changeHead = false;
    HeadIdRange headIdRange;
    bool closeCrossRealm = false;
};
RECORD(ControlSetting, maxRegionId, maxFlagId, changeHead, headIdRange, closeCrossRealm)

extern DataModule<ControlSetting> controlSetting;
