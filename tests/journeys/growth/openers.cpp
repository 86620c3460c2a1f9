#include "tools/drive/openers.h"
#include "base/random.h"
#include "game/common/weatherMod.h"

namespace {

/// Clears the sky over the city: the weather comes and goes by the time of day, so a count of what the screens hold
/// is taken without it.
const drive::Opener clearSky{"clearSky", [](const Value&) { weatherMod::close(); }};

/// Makes the next cosmetic draws the same as in every other round.
const drive::Opener sameLuck{"sameLuck", [](const Value& params) { rng::seed(params["seed"].asInt(1)); }};

}  // namespace
