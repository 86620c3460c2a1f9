#pragma once

#include <optional>

#include "platform/display.h"

/// Sun and rain over the home map, in turns, and the fires and cracks of a city in trouble.
namespace weatherMod {

enum class Kind { sun, rain_drizzle, rain_sideling, rain_middle, rain_heavy };

/// Where the weather draws.
struct Stage {
    Group mapView;
    Group crackGroup;
    /// Above the map and below the HUD's controls; absent, `globalGroup`.
    Group screenGroup;
};

/// Without a kind, one is drawn. A weather that was cut short and would still be going on resumes instead.
void open(const Stage& stage, std::optional<Kind> kind = {});
void close();

/// Nothing while it is closed.
std::optional<Kind> current();

/// Closes it and forgets the last weather, as at the start of a run.
void forget();

}  // namespace weatherMod
