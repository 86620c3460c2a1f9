#pragma once

#include <cstdint>
#include <optional>

#include "game/rules/techRecords.h"

/// The changes of the research records, each followed by the event `techStudy`.
namespace models::tech {

/// Empty for a technique that was never studied.
Row<Tech> getTechInfo(int techId);

void studyTech(int techId, std::string endTime);

/// Ends the study; without a level the old one stays.
void techLevelUp(int techId, std::optional<int> level = {});

/// Moves the end earlier, and returns the new one in seconds of the server clock; 0 without a record.
std::int64_t updateTechTime(int techId, std::int64_t seconds);

}  // namespace models::tech
