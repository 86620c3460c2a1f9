#pragma once

#include <cstdint>
#include <optional>

#include "base/value.h"

/// Fetches and celebrates the awards of the lord's new levels, and shows what finished buildings bring.
namespace levelMod {

/// Starts the check that runs every second of a login.
void init();

/// After the reply to an upgrade's end, finished with ingots or found over: notes the experience and fight power that
/// the building brings, for the next check to show.
void noteUpgradeEnded(const Value& reply, const Value& request);

/// While another full-screen award effect shows, no level-up sequence starts.
void setOtherEffectStatus(bool isShowing);

/// The level that this much more experience leads to. Nothing without experience, or at the end of the table.
std::optional<int> judgeRoleGainExp(std::int64_t exp);

}  // namespace levelMod
