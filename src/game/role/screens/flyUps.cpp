/*
 * Shows gains as number banners that rise over the screen, and supplies the functions behind the
 * `celebrate` hooks. Experience and fight power each remember their latest banner, so a new one
 * replaces only its own kind, while alliance gains are shown without such a check.
 */
#include "game/role/screens/flyUps.h"

#include "core/hooks.h"
#include "game/common/gainEffects.h"
#include "game/common/model/celebrate.h"
#include "game/role/model/fightPowerMod.h"

namespace levelMod {
namespace {

constexpr auto starTag = "LevelStarEffect";

Owner expBanner;
Owner powerBanner;

// `hold` yields the old banner only if it still exists. That one is removed first, so two of a
// kind never overlap.
void replaceBanner(Owner& shown, const gameUiMod::NumberBannerOptions& options) {
    if (const auto banner = shown.hold()) banner->removeSelf();
    shown = gameUiMod::showNumberBanner(options);
}

}  // namespace

void showExpFlyUp(std::int64_t exp) {
    replaceBanner(expBanner, {.label = "role_exp",
                              .amount = exp,
                              .y = HALF_H - 260,
                              .delay = 1200ms,
                              .goal = Point{-30, 0},
                              .starTag = starTag});
}

// Stands 50 below the experience banner, so both can be seen at once.
void showPowerFlyUp(std::int64_t power) {
    replaceBanner(powerBanner, {.label = "fight_power",
                                .amount = power,
                                .y = HALF_H - 210,
                                .delay = 1300ms,
                                .goal = Point{HALF_W, -100},
                                .starTag = starTag,
                                .onGone = [] { fightPowerMod::setReudceFightPower(0); }});
}

// `setY` counts upwards from the middle of the screen: 100 puts the banner at `HALF_H - 100`.
Group reputationEffect(const ReputationEffectOptions& options) {
    return gameUiMod::showNumberBanner({.label = options.txt,
                                        .amount = options.num,
                                        .y = HALF_H - options.setY,
                                        .delay = options.delay,
                                        .starTag = starTag});
}

}  // namespace levelMod

const hookWiring::Answer answer{[] {
    celebrate::experience = levelMod::showExpFlyUp;
    celebrate::power = levelMod::showPowerFlyUp;
    // Wrapped in a lambda to drop the returned group, which the hook has no use for.
    celebrate::allianceGain = [](celebrate::AllianceGain gain) { levelMod::reputationEffect(gain); };
}};
