#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/record.h"

struct BuffAmount {
    double fixed = 0;
    double percent = 0;
};
RECORD(BuffAmount, fixed, percent)

struct TimedBuffAmount : BuffAmount {
    std::string endtime;
};
RECORD_EXTENDS(TimedBuffAmount, BuffAmount, endtime)

struct BuffEntry {
    BuffAmount AddValue;
    std::vector<TimedBuffAmount> Extra;
};
RECORD(BuffEntry, AddValue, Extra)

/// The lord's numeric bonuses by effect name.
using BuffMap = std::map<std::string, BuffEntry, std::less<>>;

/// The lord's timed statuses; any value but false means that one is active.
using StatusMap = std::map<std::string, Value, std::less<>>;

namespace runtime {
extern BuffMap tBuffCache;
extern StatusMap tStatusCache;
}  // namespace runtime
